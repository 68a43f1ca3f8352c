#pragma once
// The real game, headless, for the benchmarks: a fresh data folder with a named player, a level started
// the way the gallery starts one, and frames timed on the wall clock and on the main thread's CPU clock.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameApp.h"
#include "core/GameModes.h"

namespace bw {

class GameObject;
class KnifeControl;
class Scene;

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start);
// A data folder of a player who has named themselves and turned the tips off: no welcome or tip over the
// menus the programs tap.
void SeedReturningPlayer(const std::filesystem::path& folder);
// Milliseconds of CPU the calling thread has used so far.
double ThreadCpuMs();

// Wall-clock and main-thread CPU milliseconds of each frame measured.
struct FrameTimes {
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    void Append(const FrameTimes& more);
};

// median_ms, p95_ms and max_ms of the wall clock, cpu_median_ms, cpu_p95_ms and cpu_max_ms of the main
// thread (the figure a busy shared machine disturbs least), and the frames measured.
void Report(benchmark::State& state, const FrameTimes& frames);

class BenchGame {
public:
    // A game past its start-up; window-like runs do not wait for the slicer or the save files each frame.
    // A game that draws with a renderer of its own prepares none for its pictures.
    explicit BenchGame(bool windowLike = false, bool prepareRenderer = true);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    GameApp& app() { return *app_; }
    Scene& scene() const;
    KnifeControl& knife() const;
    GameObject& toy() const;
    const std::filesystem::path& folder() const { return folder_; }

    // A level of a mode's toy, started as from the gallery, run until the knife takes input and a second more.
    void StartLevel(GameModes mode, int index = 0);
    void Advance(double seconds);
    // One game frame of kFrame.
    void Frame();
    // Times `count` frames; paced frames start a 60th of a second apart, as on a screen, so that the worker
    // threads have the time they would have in the game.
    FrameTimes TimeFrames(int count, bool paced = false);

    // Soap: `count` loose cells of one cube mesh in a block over the table, falling as knocked-off cells do.
    void DropLooseCells(int count);
    // Glass: the whole toy hits the table and breaks at the largest count (its shards arrive a few frames later).
    void BreakToyOnTable();

private:
    std::filesystem::path folder_;
    std::unique_ptr<GameApp> app_;
    bool windowLike_;
};

}  // namespace bench
}  // namespace bw
