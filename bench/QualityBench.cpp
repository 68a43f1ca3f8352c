// Frame time of the real game at each graphics step the frame-rate sampler can take, drawn off-screen at
// 720 x 1280 by the GL ES renderer (Mesa's software rasteriser here): a glass level with the crystal
// phone, and the menu with the table behind it, as a first start measures it. Step 0 is everything on;
// step n has the sampler's first n lowerings. Prints the median and 95th percentile of a game frame and
// its drawing, and the size of the 3D picture; then, step by step, the ratio of the frame with the step to
// the frame without it, measured in turns within one run. BW_QUALITY_PICTURES=DIR also writes each step's
// frame as DIR/<scene>-step<n>.png.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DirectPlay.h"
#include "app/GameApp.h"
#include "app/GameRenderer.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/render/LowerResCameraRTX.h"
#include "platform/render/Png.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "presentation/FPSSampler.h"

namespace bw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSteps = 5;

struct Game {
    std::filesystem::path data;
    std::unique_ptr<GameApp> app;
    std::unique_ptr<GameRenderer> renderer;
};

// A player with a name, so that no name box covers the game, in the menu.
Game StartGame(const std::string& name) {
    Game game;
    game.data = std::filesystem::temp_directory_path() / ("brindlewick-quality-bench-" + name);
    std::filesystem::remove_all(game.data);
    QualitySettings::Reset();
    AppOptions options;
    options.headless = true;
    options.dataDir = game.data.string();
    options.skipIntro = true;
    game.app = std::make_unique<GameApp>(options);
    game.app->Start();
    game.app->Advance(1.0);
    std::string error;
    game.app->Tap("NameInput", error);
    game.app->Type("BENCH");
    game.app->Advance(0.1);
    game.app->Tap("NameDoneButton", error);
    game.app->Advance(2.0);  // past the start-up fade
    game.renderer = GameRenderer::Offscreen(game.app->engine());
    return game;
}

// The sampler's first `steps` lowerings, one after another as slow windows would take them.
void LowerTo(GameApp& app, int steps) {
    auto* sampler = app.engine().scene().FindObjectOfType<FPSSampler>(true);
    for (int step = 1; step <= steps; ++step) {
        sampler->StepsOfLoweringGraphics = step;
        sampler->LowerGraphics();
    }
    app.Advance(1.5);  // the themer's low-quality table and sky, the bar's routine
}

// The level is played after the measuring, as on a first start.
void StartLevel(GameApp& app, const std::string& toy) {
    if (toy.empty()) return;
    if (const std::optional<ToyLevelRequest> request = ParsePlayRequest(toy)) StartToyLevel(*request);
    app.Advance(3.0);
}

void WritePicture(const Texture& frame, const std::string& scene, int step) {
    const char* folder = std::getenv("BW_QUALITY_PICTURES");
    if (!folder) return;
    const std::filesystem::path file =
        std::filesystem::path(folder) / (scene + "-step" + std::to_string(step) + ".png");
    WritePng(frame, file.string());
}

// One game frame and its drawing, waited for; seconds.
double TimedFrame(Game& game, Texture& frame) {
    const auto start = std::chrono::steady_clock::now();
    game.app->Frame(kFrame);
    game.renderer->backend().RenderToTexture(game.app->engine().scene(), frame);  // waits for the picture
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Quantile(std::vector<double> seconds, double q) {
    std::sort(seconds.begin(), seconds.end());
    return seconds[static_cast<size_t>(q * static_cast<double>(seconds.size() - 1))];
}

// Step `step` on (lowered) or off again, without storing anything.
void SetStep(FPSSampler& sampler, int step, bool lowered) {
    switch (step) {
        case 1:
            sampler.Stage_1_Lowering(!lowered);
            break;
        case 2:
            sampler.Stage_2_Lowering(lowered);
            break;
        case 3:
            sampler.Stage_3_Lowering(!lowered);
            break;
        case 4:
            sampler.Stage_4_Lowering(lowered);
            sampler.RedressScene();
            break;
        default:
            sampler.LowerRes->factor = lowered ? sampler.LowestResFactor : FPSSampler::kDefaultResolutionFactor;
            sampler.Stage_5_Lowering(!lowered);
            break;
    }
}

void RunSteps(benchmark::State& state, const std::string& scene, const std::string& toy) {
    const int steps = static_cast<int>(state.range(0));
    Game game = StartGame(scene + std::to_string(steps));
    if (!game.renderer) {
        state.SkipWithError("no off-screen OpenGL ES 3 context");
        return;
    }
    LowerTo(*game.app, steps);
    StartLevel(*game.app, toy);
    RenderBackend& backend = game.renderer->backend();
    Texture frame;
    frame.Resize(Application::screenSize.x, Application::screenSize.y);
    std::vector<double> seconds;
    for (auto _ : state) seconds.push_back(TimedFrame(game, frame));
    WritePicture(frame, scene, steps);
    state.counters["median_ms"] = Quantile(seconds, 0.5) * 1000.0;
    state.counters["p95_ms"] = Quantile(seconds, 0.95) * 1000.0;
    state.counters["picture_px"] = backend.stats().pictureSize.x * backend.stats().pictureSize.y;
    state.counters["draw_calls"] = backend.stats().drawCalls;
    game.renderer.reset();
    game.app.reset();
    std::filesystem::remove_all(game.data);
}

// What step n saves against step n - 1, in one run: blocks of frames with and without it take turns, so
// that a busy machine slows both alike. Prints the ratio of the medians (below 1: the step is faster).
void RunSaving(benchmark::State& state, const std::string& scene, const std::string& toy) {
    constexpr int kBlock = 6;
    const int step = static_cast<int>(state.range(0));
    Game game = StartGame(scene + "-saving" + std::to_string(step));
    if (!game.renderer) {
        state.SkipWithError("no off-screen OpenGL ES 3 context");
        return;
    }
    LowerTo(*game.app, step - 1);
    StartLevel(*game.app, toy);
    FPSSampler& sampler = *game.app->engine().scene().FindObjectOfType<FPSSampler>(true);
    Texture frame;
    frame.Resize(Application::screenSize.x, Application::screenSize.y);
    std::vector<double> without, with;
    for (auto _ : state) {
        for (const bool lowered : {false, true}) {
            SetStep(sampler, step, lowered);
            TimedFrame(game, frame);  // the switch's own frame (new programs, a new picture size) is not counted
            for (int i = 0; i < kBlock; ++i) (lowered ? with : without).push_back(TimedFrame(game, frame));
        }
    }
    state.counters["before_ms"] = Quantile(without, 0.5) * 1000.0;
    state.counters["after_ms"] = Quantile(with, 0.5) * 1000.0;
    state.counters["ratio"] = Quantile(with, 0.5) / Quantile(without, 0.5);
    game.renderer.reset();
    game.app.reset();
    std::filesystem::remove_all(game.data);
}

void BM_LevelFrameAtStep(benchmark::State& state) { RunSteps(state, "level", "GlassCeramic:1"); }
void BM_MenuFrameAtStep(benchmark::State& state) { RunSteps(state, "menu", ""); }
void BM_LevelStepSaving(benchmark::State& state) { RunSaving(state, "level", "GlassCeramic:1"); }
void BM_MenuStepSaving(benchmark::State& state) { RunSaving(state, "menu", ""); }

}  // namespace

BENCHMARK(BM_LevelFrameAtStep)->DenseRange(0, kSteps)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_MenuFrameAtStep)->DenseRange(0, kSteps)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_LevelStepSaving)->DenseRange(1, kSteps)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(6.0);
BENCHMARK(BM_MenuStepSaving)->DenseRange(1, kSteps)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(6.0);

}  // namespace bw

BENCHMARK_MAIN();
