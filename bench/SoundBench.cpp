// Time to synthesise each effect (a clip, or every member of a set) and each music track, in ms, and
// what start-up pays: the whole bank prepared from a cold or a warm music cache, and the first tap
// asked for while the bank is being prepared.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "content/sounds/Mastering.h"
#include "content/sounds/SoundBank.h"
#include "content/sounds/music/MusicRenderer.h"
#include "content/sounds/music/TrackStyle.h"

namespace {

void BM_EffectSet(benchmark::State& state, const std::string& name, bool isSet) {
    for (auto _ : state) {
        bw::SoundBank bank;
        if (isSet) {
            benchmark::DoNotOptimize(bank.Set(name));
        } else {
            benchmark::DoNotOptimize(bank.Clip(name));
        }
    }
}

void BM_AllEffects(benchmark::State& state) {
    for (auto _ : state) {
        bw::SoundBank bank;
        for (const std::string& name : bw::SoundBank::ClipNames()) benchmark::DoNotOptimize(bank.Clip(name));
        for (const std::string& name : bw::SoundBank::SetNames()) {
            if (name != "MusicClips") benchmark::DoNotOptimize(bank.Set(name));
        }
    }
}

// Renders one track without a cache: the worst case at first start.
void BM_MusicTrack(benchmark::State& state) {
    const bw::sounds::TrackStyle& style = bw::sounds::MusicTrackStyle(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bw::synth::Signal track = bw::sounds::RenderTrack(style);
        bw::sounds::FinishMusic(track);
        benchmark::DoNotOptimize(track.data());
    }
}

std::filesystem::path BenchCacheDir() { return std::filesystem::temp_directory_path() / "bw-sound-bench-cache"; }

// Whole bank on the worker, wall time; `warm` keeps the music cache of the previous run.
void BM_PrepareAll(benchmark::State& state) {
    bool warm = state.range(0) != 0;
    if (warm) bw::SoundBank(BenchCacheDir()).Set("MusicClips");
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            std::filesystem::remove_all(BenchCacheDir());
            state.ResumeTiming();
        }
        bw::SoundBank bank(BenchCacheDir());
        bank.PrepareInBackground();
        bank.WaitUntilPrepared();
    }
    std::filesystem::remove_all(BenchCacheDir());
}

// What the menu's first tap waits for while the worker is busy filling the bank.
void BM_FirstTapWhilePreparing(benchmark::State& state) {
    for (auto _ : state) {
        bw::SoundBank bank;
        bank.PrepareInBackground();
        benchmark::DoNotOptimize(bank.Clip("Tap"));
        state.PauseTiming();
        bank.WaitUntilPrepared();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const std::string& name : bw::SoundBank::ClipNames()) {
        benchmark::RegisterBenchmark(("Effect/" + name).c_str(), BM_EffectSet, name, false)
            ->Unit(benchmark::kMillisecond);
    }
    for (const std::string& name : bw::SoundBank::SetNames()) {
        if (name == "MusicClips") continue;
        benchmark::RegisterBenchmark(("EffectSet/" + name).c_str(), BM_EffectSet, name, true)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("AllEffects", BM_AllEffects)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MusicTrack", BM_MusicTrack)
        ->DenseRange(0, bw::sounds::kMusicTrackCount - 1)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
    benchmark::RegisterBenchmark("PrepareAll/cold", BM_PrepareAll)
        ->Arg(0)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(2);
    benchmark::RegisterBenchmark("PrepareAll/warm", BM_PrepareAll)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
    benchmark::RegisterBenchmark("FirstTapWhilePreparing", BM_FirstTapWhilePreparing)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
