// Memory over a long session: the bot plays 20 levels (the five modes in turn, two toys each) and the heap
// in use is taken a second into each level, when the gallery is out of view. Printed, in KB: the heap at
// level 5 and level 20, the growth per level as the median over levels 5 to 10 of the growth to the level
// ten later, which plays the same toy, and the growth from level 10 to 20. Each level's heap goes to stderr.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/Autoplay.h"
#include "app/GameApp.h"
#include "core/GameController.h"
#include "platform/core/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bw {
namespace {

constexpr int kLevels = 20;
constexpr int kFirstCounted = 5;
constexpr int kSameToyEvery = 10;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kIntoTheLevelSeconds = 1.0;

// What is allocated and not yet freed; freed chunks the allocator still holds in its fast bins would count
// as in use, so they are given back first.
double HeapInUseKb() {
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1024.0;
}

// The heap a second into each level the bot starts, until it has played them all.
std::vector<double> HeapPerLevel(GameApp& app, AutoplayBot& bot) {
    std::vector<double> heap;
    double inLevel = -1.0;  // seconds since the level began; negative between levels
    while (!bot.Done()) {
        app.Frame(static_cast<float>(kFrameSeconds));
        const bool playing = GameController::gameState == GameState::GAME;
        if (!playing) {
            inLevel = -1.0;
        } else if (inLevel < 0.0) {
            inLevel = 0.0;
        } else if ((inLevel += kFrameSeconds) >= kIntoTheLevelSeconds &&
                   inLevel < kIntoTheLevelSeconds + kFrameSeconds) {
            heap.push_back(HeapInUseKb());
            std::fprintf(stderr, "level %zu: heap %.0f KB\n", heap.size(), heap.back());
        }
    }
    return heap;
}

void BM_HeapOverTwentyLevels(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "brindlewick-memory-bench";
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        AppOptions options;
        options.headless = true;
        options.dataDir = data.string();
        options.seed = 1;
        GameApp app(options);
        app.Start();
        auto* bot = app.engine().scene().CreateObject("Autoplay")->AddComponent<AutoplayBot>();
        bot->Configure(app, *AutoplayBot::ModesNamed(""), kLevels);
        const std::vector<double> heap = HeapPerLevel(app, *bot);
        if (static_cast<int>(heap.size()) < kLevels || !bot->AllFinished()) {
            state.SkipWithError("the bot did not play every level");
            return;
        }
        std::vector<double> growth;
        for (int level = kFirstCounted; level + kSameToyEvery <= kLevels; ++level) {
            growth.push_back((heap[level + kSameToyEvery - 1] - heap[level - 1]) / kSameToyEvery);
        }
        std::sort(growth.begin(), growth.end());
        state.counters["heap_level5_kb"] = heap[kFirstCounted - 1];
        state.counters["heap_level20_kb"] = heap[kLevels - 1];
        state.counters["growth_per_level_kb"] = growth[growth.size() / 2];
        // The same toy ten levels apart, once the first levels have filled what caches the game keeps.
        state.counters["growth_level10_to_20_kb"] = heap[kLevels - 1] - heap[kSameToyEvery - 1];
    }
    std::filesystem::remove_all(data);
}

BENCHMARK(BM_HeapOverTwentyLevels)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace bw

BENCHMARK_MAIN();
