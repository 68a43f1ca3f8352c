// Slicer timings on one core: a cut through the middle of closed meshes, dicing and shattering. Each runs
// five times and reports the median (with mean and spread). Aims: a 20k-triangle cut well under 1 ms, the
// 8 x 8 dicing of a 20k-triangle toy within one 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/platform/slicer/TestMeshes.h"
#include "platform/slicer/MeshSlicer.h"

namespace bw {
namespace {

// Subdivision levels 3..6: 1280, 5120, 20480 and 81920 triangles.
Mesh Shape(bool toy, int subdivisions) { return toy ? test::Blob(subdivisions) : test::Icosphere(subdivisions); }

void Medians(benchmark::internal::Benchmark* b) { b->Repetitions(5)->ReportAggregatesOnly(true); }

void Label(benchmark::State& state, const Mesh& mesh, const std::string& what) {
    state.SetLabel(what + " " + std::to_string(mesh.TriangleCount()) + " triangles");
}

void BM_SliceMiddle(benchmark::State& state) {
    const bool toy = state.range(0) != 0;
    const Mesh mesh = Shape(toy, static_cast<int>(state.range(1)));
    const Plane plane = Plane::FromPointNormal(mesh.ComputeBounds().Center(), {0.3f, 1.0f, 0.2f});
    MeshSlicer slicer;
    for (auto _ : state) {
        SliceResult result = slicer.Slice(mesh, plane);
        benchmark::DoNotOptimize(result.upper.get());
    }
    Label(state, mesh, toy ? "toy" : "icosphere");
}
BENCHMARK(BM_SliceMiddle)->ArgsProduct({{0, 1}, {3, 4, 5, 6}})->Unit(benchmark::kMicrosecond)->Apply(Medians);

void BM_Dice8x8(benchmark::State& state) {
    const bool toy = state.range(0) != 0;
    const Mesh mesh = Shape(toy, 5);
    MeshSlicer slicer;
    std::vector<DiceCell> cells;
    for (auto _ : state) {
        cells = slicer.Dice(mesh, 8, 8);
        benchmark::DoNotOptimize(cells.data());
    }
    // What the cells are: how many, how many not closed, and their triangles all together.
    double open = 0.0, triangles = 0.0;
    for (const DiceCell& cell : cells) {
        open += test::WatertightFault(*cell.mesh).empty() ? 0.0 : 1.0;
        triangles += static_cast<double>(cell.mesh->TriangleCount());
    }
    state.counters["cells"] = static_cast<double>(cells.size());
    state.counters["open_cells"] = open;
    state.counters["cell_triangles"] = triangles;
    Label(state, mesh, toy ? "toy" : "icosphere");
}
BENCHMARK(BM_Dice8x8)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Apply(Medians);

void BM_Shatter12(benchmark::State& state) {
    const bool toy = state.range(0) != 0;
    const Mesh mesh = Shape(toy, 4);
    MeshSlicer slicer;
    uint32_t seed = 1;
    for (auto _ : state) {
        std::vector<Shard> shards = slicer.Shatter(mesh, 12, seed++ % 16);
        benchmark::DoNotOptimize(shards.data());
    }
    Label(state, mesh, toy ? "toy" : "icosphere");
}
BENCHMARK(BM_Shatter12)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Apply(Medians);

}  // namespace
}  // namespace bw

BENCHMARK_MAIN();
