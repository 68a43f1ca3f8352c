// From nothing to a gallery that takes a tap: the game is made and started headless, and frames run until
// the toy menu's button can be pressed (and is). Every start is a new process (forked), so nothing painted
// or loaded by an earlier one is still in memory: "first" starts in a new data folder, "again" in the
// folder a first start has left. wall_ms is the wall clock, cpu_ms the CPU of every thread of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameApp.h"
#include "platform/ui/EventSystem.h"
#include "support/BenchGame.h"

namespace bw {
namespace {

constexpr int kMostFrames = 600;

struct Start {
    double wallMs = 0.0;
    double cpuMs = 0.0;
    double frames = 0.0;
};

// In the child: the start itself, written to fd; true when the tap was taken.
bool StartAndTap(const std::filesystem::path& folder, int fd) {
    const auto start = bench::Clock::now();
    AppOptions options;
    options.headless = true;
    // The loading scene holds a new start for its bar's 3.3 s by design; this is the game scene's build.
    options.skipIntro = true;
    options.dataDir = (folder / "").string();
    options.frameSeconds = bench::kFrame;
    GameApp app(options);
    app.Start();
    std::string error;
    int frames = 0;
    while (frames < kMostFrames && !app.Tap("NewToyButton", error)) {
        app.Frame(bench::kFrame);
        ++frames;
    }
    const double wallMs = bench::MsSince(start);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec * 1e-3; };
    const Start result{wallMs, ms(usage.ru_utime) + ms(usage.ru_stime), static_cast<double>(frames)};
    return frames < kMostFrames && write(fd, &result, sizeof result) == sizeof result;
}

bool StartInChild(const std::filesystem::path& folder, Start& result) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        const bool ok = StartAndTap(folder, pipeFds[1]);
        _exit(ok ? 0 : 1);  // no exit handlers: the parent's state is the parent's
    }
    close(pipeFds[1]);
    const bool read_ = read(pipeFds[0], &result, sizeof result) == sizeof result;
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartUpToAWorkingTap(benchmark::State& state) {
    const bool again = state.range(0) != 0;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bw-start-bench-" + std::to_string(getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        bench::SeedReturningPlayer(folder);
        Start start;
        if (again && !StartInChild(folder, start)) state.SkipWithError("the first start failed");
        state.ResumeTiming();
        if (!StartInChild(folder, start)) {
            state.SkipWithError("the gallery never took the tap");
            break;
        }
        state.counters["wall_ms"] = start.wallMs;
        state.counters["cpu_ms"] = start.cpuMs;
        state.counters["frames"] = start.frames;
    }
    std::filesystem::remove_all(folder);
    state.SetLabel(again ? "again" : "first");
}

}  // namespace
}  // namespace bw

// One start per repetition; the aggregates give the median of each figure.
BENCHMARK(bw::BM_StartUpToAWorkingTap)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
