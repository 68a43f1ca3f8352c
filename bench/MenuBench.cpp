// Frame time of the real menu: one game frame (logic and animations) plus the drawing of the scene and
// the interface off-screen at 720 x 1280, median and 95th percentile, with the draw calls of a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "app/GameApp.h"
#include "app/GameRenderer.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Texture.h"

namespace bw {
namespace {

void BM_MenuFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "brindlewick-menu-bench";
    std::filesystem::remove_all(data);
    AppOptions options;
    options.headless = true;
    options.skipIntro = true;
    options.dataDir = data.string();
    GameApp app(options);
    app.Start();
    app.Advance(3.0);  // past the start-up fade
    std::unique_ptr<GameRenderer> renderer = GameRenderer::Offscreen(app.engine());
    if (!renderer) {
        state.SkipWithError("no off-screen OpenGL ES 3 context");
        return;
    }
    Texture frame;
    frame.Resize(Application::screenSize.x, Application::screenSize.y);
    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app.Frame(1.0f / 60.0f);
        renderer->backend().RenderToTexture(app.engine().scene(), frame);  // waits for the picture
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    const auto at = [&](double q) { return seconds[static_cast<size_t>(q * static_cast<double>(seconds.size() - 1))]; };
    state.counters["median_ms"] = at(0.5) * 1000.0;
    state.counters["p95_ms"] = at(0.95) * 1000.0;
    state.counters["draw_calls"] = renderer->backend().stats().drawCalls;
    std::filesystem::remove_all(data);
}

BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
}  // namespace bw

BENCHMARK_MAIN();
