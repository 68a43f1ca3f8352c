// Drawing a level off-screen at 720 x 1280 with the game's renderer (Mesa's software rasteriser here): a
// soap level with 400 loose cells on the table, and a glass level after a shatter, its shards at rest.
// Prints the draw calls of a frame (all passes, and of them the shadow pass) and the median and 95th
// percentile of a drawn frame, read back included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/GameRenderer.h"
#include "platform/core/Application.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Texture.h"
#include "support/BenchGame.h"

namespace bw {
namespace {

using bench::BenchGame;

void DrawFrames(benchmark::State& state, BenchGame& game) {
    std::unique_ptr<GameRenderer> renderer = GameRenderer::Offscreen(game.app().engine());
    if (!renderer) {
        state.SkipWithError("no off-screen OpenGL ES 3 context");
        return;
    }
    Texture frame;
    frame.Resize(Application::screenSize.x, Application::screenSize.y);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = bench::Clock::now();
        renderer->backend().RenderToTexture(game.scene(), frame);
        ms.push_back(bench::MsSince(start));
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    const RenderStats stats = renderer->backend().stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["shadow_draw_calls"] = stats.shadowDrawCalls;
}

void BM_SoapLevelWith400CellsDrawn(benchmark::State& state) {
    BenchGame game(false, false);
    game.StartLevel(GameModes::Soap);
    game.DropLooseCells(400);
    game.Advance(4.0);  // landed, frozen
    DrawFrames(state, game);
}

void BM_GlassLevelAfterAShatterDrawn(benchmark::State& state) {
    BenchGame game(false, false);
    game.StartLevel(GameModes::GlassCeramic);
    game.BreakToyOnTable();
    game.Advance(3.0);
    DrawFrames(state, game);
}

}  // namespace
}  // namespace bw

BENCHMARK(bw::BM_SoapLevelWith400CellsDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(bw::BM_GlassLevelAfterAShatterDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_MAIN();
