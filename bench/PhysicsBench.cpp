// Milliseconds per physics step: 500 small boxes falling onto the table, and one soft body made from a
// 2k-triangle piece landing on it. The scene is rebuilt every kStepsPerDrop steps (untimed), so the
// figures cover falling, landing and settling, not a pile that has gone to sleep.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Primitives.h"
#include "platform/scene/Transform.h"
#include "platform/softbody/Softbody.h"
#include "platform/softbody/SoftbodyCollider.h"
#include "platform/softbody/SoftbodySkinner.h"
#include "platform/softbody/SoftbodySolver.h"
#include "platform/time/Time.h"

namespace bw {
namespace {

// At 60 steps a second, 200 steps are about 3.3 simulated seconds.
constexpr int kStepsPerDrop = 200;
constexpr float kStep = 1.0f / 60.0f;

// A world with the table; the scene is replaced for each drop.
struct Bench {
    // Time and Physics keep their settings globally, so they are reset before each run and one
    // benchmark's values don't carry into the next. The step length is set after Time::Reset so
    // that the reset can't replace it.
    Bench() {
        Time::Reset();
        Time::fixedDeltaTime = kStep;
        Physics::ResetSettings();
        engine = std::make_unique<Engine>();
        engine->AddSystem(&world);
    }
    // The engine was given a pointer to world, so it goes first, while world still exists.
    // Declaring world before engine gives the same order.
    ~Bench() { engine.reset(); }
    Scene& NewScene() {
        Scene& scene = engine->LoadScene(std::make_unique<Scene>());
        GameObject* table = scene.CreateObject("table");
        table->layer = kTableLayer;
        // The box is 1 high and centred at -0.5, which puts the table's top at y = 0; drop heights
        // are measured from there.
        table->transform().localPosition = {0.0f, -0.5f, 0.0f};
        table->AddComponent<BoxCollider>()->size = {40.0f, 1.0f, 40.0f};
        table->AddComponent<SoftbodyCollider>()->phase = 5;
        return scene;
    }
    PhysicsWorld world;
    std::unique_ptr<Engine> engine;
};

void DropBoxes(Bench& bench) {
    Scene& scene = bench.NewScene();
    for (int i = 0; i < 500; ++i) {
        GameObject* box = scene.CreateObject("cell");
        box->layer = kPiecesLayer;
        // Five layers of 10 by 10 boxes, 0.6 apart; with sides of 0.4 they start 0.2 clear of each
        // other. Box 237 is in column 7, row 3, layer 2, at (1.2, 2.2, -1.2). The lowest layer's
        // undersides start 0.8 above the table.
        box->transform().localPosition = {static_cast<float>(i % 10) * 0.6f - 3.0f,
                                          1.0f + static_cast<float>(i / 100) * 0.6f,
                                          static_cast<float>((i / 10) % 10) * 0.6f - 3.0f};
        box->AddComponent<BoxCollider>()->size = glm::vec3(0.4f);
        box->AddComponent<Rigidbody>()->mass = 10.0f;
    }
}

// Builds one soft piece under a solver in a fresh scene. The blueprint is generated once by the
// caller and reused for each drop, so a drop sets up only the objects around it.
void DropSoftbody(Bench& bench, const SoftbodySurfaceBlueprint& blueprint) {
    Scene& scene = bench.NewScene();
    auto* solver = scene.CreateObject("toy")->AddComponent<SoftbodySolver>();
    GameObject* piece = scene.CreateObject("piece", &solver->transform());
    piece->transform().localPosition = {0.0f, 3.0f, 0.0f};
    auto* body = piece->AddComponent<Softbody>();
    body->deformationResistance = 0.03f;
    body->plasticCreep = 1.0f;
    body->SetBlueprint(blueprint);
    piece->AddComponent<SoftbodyPhase>()->phase = 12;
    auto* skin = piece->AddComponent<SoftbodySkinner>();
    skin->source = body;
    // The skinner gets its own copy of the mesh, so deforming it leaves the blueprint's input mesh
    // in its rest shape for the next drop. Source and mesh are both set before Bind, which ties
    // one to the other.
    skin->mesh = std::make_shared<Mesh>(*blueprint.inputMesh());
    skin->Bind();
}

// Steps the engine once per iteration and calls drop before steps 0, 200, 400 and so on. Step 0
// counts as a drop, so a scene is loaded before the first frame is timed.
template <class Drop>
void RunDrops(benchmark::State& state, Bench& bench, Drop&& drop) {
    int step = 0;
    for (auto _ : state) {
        if (step++ % kStepsPerDrop == 0) {
            // Rebuilding the scene would otherwise land in the figure of every 200th step and
            // raise the average.
            state.PauseTiming();
            drop();
            state.ResumeTiming();
        }
        bench.engine->Frame(kStep);
    }
}

void BM_FiveHundredBoxesOnTheTable(benchmark::State& state) {
    Bench bench;
    RunDrops(state, bench, [&] { DropBoxes(bench); });
    state.counters["bodies"] = static_cast<double>(bench.world.BodyCount());
}
// 1000 iterations are exactly five drops of 200 steps, so falling, landing and settling weigh the
// same in each repetition. A count that isn't a multiple of kStepsPerDrop would cut the last drop
// short and favour the early steps.
BENCHMARK(BM_FiveHundredBoxesOnTheTable)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SoftbodyOfTwoThousandTriangles(benchmark::State& state) {
    // 2048 triangles, the piece size and settings of a slime cut at normal quality
    SoftbodySurfaceBlueprint::Settings settings;
    settings.particleRadius = 0.7f;
    settings.particleOverlap = 0.7f;
    settings.shapeSmoothing = 1.0f;
    settings.anisotropyNeighborhood = 0.5f;
    settings.maxAnisotropy = 7.0f;
    settings.softClusterRadius = 1.4f;
    // Generated before the loop, so its cost stays out of the step time;
    // BM_BlueprintOfTwoThousandTriangles measures that. It is declared before the bench and so
    // outlives the bodies built from it.
    SoftbodySurfaceBlueprint blueprint(MakeGeodesicSphere(2.0f, 4), settings);
    blueprint.Generate();
    Bench bench;
    RunDrops(state, bench, [&] { DropSoftbody(bench, blueprint); });
    state.counters["particles"] = static_cast<double>(blueprint.particles().size());
    state.counters["triangles"] = static_cast<double>(blueprint.inputMesh()->TriangleCount());
}
BENCHMARK(BM_SoftbodyOfTwoThousandTriangles)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BlueprintOfTwoThousandTriangles(benchmark::State& state) {
    SoftbodySurfaceBlueprint::Settings settings;
    settings.particleRadius = 0.7f;
    settings.particleOverlap = 0.7f;
    const MeshPtr mesh = MakeGeodesicSphere(2.0f, 4);
    // A new blueprint each pass makes Generate do its full work again; only the source mesh is
    // shared between passes.
    for (auto _ : state) {
        SoftbodySurfaceBlueprint blueprint(mesh, settings);
        blueprint.Generate();
        benchmark::DoNotOptimize(blueprint.particles().data());
    }
}
BENCHMARK(BM_BlueprintOfTwoThousandTriangles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace bw

BENCHMARK_MAIN();
