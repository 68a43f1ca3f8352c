// Figures for the models: loading the generated file (what start-up pays) and building from shapes.
#include <benchmark/benchmark.h>

#include "content/models/ToyCatalogue.h"
#include "content/models/ToyModelBuilder.h"

namespace {

void BM_LoadAllModels(benchmark::State& state) {
    const std::string path = bw::ToyCatalogue::DefaultPath();
    size_t triangles = 0;
    for (auto _ : state) {
        auto catalogue = bw::ToyCatalogue::Load(path);
        if (!catalogue) {
            state.SkipWithError("model file missing: build the bw_model_assets target");
            return;
        }
        // The count starts over on each pass, so toy_triangles is the total of one load however
        // many passes the library runs. The walk over the meshes is timed along with the load, and
        // so is freeing the catalogue at the end of the pass.
        triangles = 0;
        for (int m = 0; m < bw::kGameModeCount; ++m)
            for (const auto& toy : catalogue->Toys(static_cast<bw::GameModes>(m)))
                triangles += toy.mesh->TriangleCount();
        benchmark::DoNotOptimize(triangles);
    }
    state.counters["toy_triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_LoadAllModels)->Unit(benchmark::kMillisecond);

void BM_BuildOneToy(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bw::BuildToyModel(static_cast<bw::GameModes>(state.range(0)), 0));
}
// DenseRange includes both ends, so this runs modes 0, 1, 2, 3 and 4 as separate figures, each for
// the mode's toy 0.
BENCHMARK(BM_BuildOneToy)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_BuildAllModels(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bw::ToyCatalogue::Build());
}
BENCHMARK(BM_BuildAllModels)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
