/*
 * Times how long the interface's pictures and the material textures take to make, alone and in the
 * groups a screen asks for. The pictures come from one cache shared by the whole program, so each
 * benchmark but BM_CachedIcon empties it at the start of every pass; without that, only the first
 * pass would make anything and the rest would measure lookups. The clearing sits inside the timed
 * loop and is part of each figure. Results go through DoNotOptimize so that the compiler can't
 * drop the calls.
 */
#include <benchmark/benchmark.h>

#include "content/pictures/Pictures.h"

namespace bw {
namespace {

// What the menu asks for before the first frame: panel boxes, round buttons, the top bar's and the
// panels' icons and the name box's mascot. Figures are from an empty cache, as at start-up.
void BM_StartUpInterfacePictures(benchmark::State& state) {
    const IconId menuIcons[] = {IconId::Coin,  IconId::Star,  IconId::Gear,  IconId::Share, IconId::Trophy,
                                IconId::Cards, IconId::Wheel, IconId::Chest, IconId::Check, IconId::Back,
                                IconId::Close, IconId::Clock, IconId::Crown};
    for (auto _ : state) {
        Pictures::ClearCache();
        // Three radii with the flag on and off make six different boxes, so none of these requests
        // repeats an earlier one in the pass.
        for (const int radius : {24, 32, 48}) {
            benchmark::DoNotOptimize(Pictures::RoundedRect(radius, true));
            benchmark::DoNotOptimize(Pictures::RoundedRect(radius, false));
        }
        benchmark::DoNotOptimize(Pictures::Circle());
        benchmark::DoNotOptimize(Pictures::Pill());
        for (const IconId id : menuIcons) benchmark::DoNotOptimize(Pictures::Icon(id));
        benchmark::DoNotOptimize(Pictures::Mascot(MascotMood::Happy));
    }
}
BENCHMARK(BM_StartUpInterfacePictures)->Unit(benchmark::kMillisecond);

void BM_EveryIcon(benchmark::State& state) {
    for (auto _ : state) {
        Pictures::ClearCache();
        for (int i = 0; i < kIconCount; ++i) benchmark::DoNotOptimize(Pictures::Icon(static_cast<IconId>(i)));
    }
}
BENCHMARK(BM_EveryIcon)->Unit(benchmark::kMillisecond);

// The counterpart of the others: the price of asking again for a picture already made.
void BM_CachedIcon(benchmark::State& state) {
    // Fills the cache before timing starts, so the first pass is a lookup too, whichever benchmark
    // ran before and cleared it.
    Pictures::Icon(IconId::Coin);
    for (auto _ : state) benchmark::DoNotOptimize(Pictures::Icon(IconId::Coin));
}
// No unit is set, so this one reports in the library's default, nanoseconds, unlike the
// milliseconds of its neighbours.
BENCHMARK(BM_CachedIcon);

void BM_Mascot(benchmark::State& state) {
    for (auto _ : state) {
        Pictures::ClearCache();
        benchmark::DoNotOptimize(Pictures::Mascot(MascotMood::Cheer));
    }
}
BENCHMARK(BM_Mascot)->Unit(benchmark::kMillisecond);

void BM_LoadingBackground(benchmark::State& state) {
    for (auto _ : state) {
        Pictures::ClearCache();
        benchmark::DoNotOptimize(Pictures::LoadingBackground(0));
    }
}
BENCHMARK(BM_LoadingBackground)->Unit(benchmark::kMillisecond);

// A whole reward set, as a gallery or a reward panel fills its pictures.
void BM_ToySetCards(benchmark::State& state) {
    for (auto _ : state) {
        Pictures::ClearCache();
        // One clear serves the whole set, so the figure is the sum over kToysPerMode cards,
        // including whatever they share through the cache.
        for (int i = 0; i < kToysPerMode; ++i) benchmark::DoNotOptimize(Pictures::ToyCard(GameModes::Plastic, i));
    }
}
BENCHMARK(BM_ToySetCards)->Unit(benchmark::kMillisecond);

void BM_MaterialTextures(benchmark::State& state) {
    for (auto _ : state) {
        // Cleared once for all four textures; the figure is their total, not the cost of one.
        Pictures::ClearCache();
        benchmark::DoNotOptimize(Pictures::Glitter());
        benchmark::DoNotOptimize(Pictures::Fur());
        benchmark::DoNotOptimize(Pictures::SoapGrain());
        benchmark::DoNotOptimize(Pictures::SandGrain());
    }
}
BENCHMARK(BM_MaterialTextures)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bw

BENCHMARK_MAIN();
