// Peak resident memory of the game as a player runs it: the bot playing a soap level in a window (SDL's
// off-screen video driver: the window's GL context, drawn every frame at 60 Hz) and a headless bot session
// of two levels. Each run is the real program in a child process with a fresh data folder; peak_mb is the
// child's maximum resident set.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double peakMb = 0.0;
    double seconds = 0.0;
    int exitCode = -1;
};

Run RunGame(std::vector<std::string> args, const std::vector<std::string>& extraEnvironment) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bw-memory-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    args.insert(args.begin(), {BW_GAME_BINARY, "--data-dir", folder.string()});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment(extraEnvironment);
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove_all(folder);
    return run;
}

void Report(benchmark::State& state, const Run& run) {
    if (run.exitCode != 0) state.SkipWithError("the game did not finish its run");
    state.counters["peak_mb"] = run.peakMb;
    state.counters["seconds"] = run.seconds;
}

void BM_SoapLevelInAWindow(benchmark::State& state) {
    for (auto _ : state) {
        Report(state, RunGame({"--autoplay", "--mode", "Soap", "--levels", "1"},
                              {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}));
    }
}

void BM_HeadlessBotSession(benchmark::State& state) {
    for (auto _ : state) Report(state, RunGame({"--headless", "--autoplay", "--levels", "2"}, {}));
}

}  // namespace

BENCHMARK(BM_SoapLevelInAWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_HeadlessBotSession)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_MAIN();
