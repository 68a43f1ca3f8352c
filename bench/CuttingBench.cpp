// Milliseconds per frame of the headless game (physics plus game logic, no drawing) in the heaviest
// moments of a level: a soap level with 400 loose cells landing on the table, a glass level from the frame
// of a shatter on, a kinetic-sand level cut into seven pieces that part and slide, a slime level with two
// soft bodies; and the time it takes to dice one soap layer (its strip cuts run on the slicer's worker, its
// cells over frames); and the slime level again with coins and stars flying to their counters. Each figure
// reports the median and the 95th percentile of the frames measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "app/DirectPlay.h"
#include "app/GameApp.h"
#include "core/GameController.h"
#include "cutting/CuttingPlane.h"
#include "cutting/KnifeControl.h"
#include "cutting/ObjectSlicerSample.h"
#include "cutting/Shatter.h"
#include "cutting/SoapCutter.h"
#include "cutting/SoapParticle.h"
#include "cutting/SpawnManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/Scene.h"
#include "platform/softbody/Softbody.h"

namespace bw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A headless game in a fresh data folder, with a level of the first stand-in toy of a mode under way.
class Level {
public:
    explicit Level(GameModes mode) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("bw-cutting-bench-" + std::to_string(Clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "StatData.json") << R"({"SET_NAME":true})";
        AppOptions options;
        options.headless = true;
        options.skipIntro = true;
        options.dataDir = (folder_ / "").string();
        options.frameSeconds = kFrame;
        app_ = std::make_unique<GameApp>(options);
        app_->Start();
        app_->Advance(4.0);
        StartToyLevel({mode, 0});
        for (int i = 0; i < 600 && !knife().canCut; ++i) app_->Frame(kFrame);
        app_->Advance(1.0);
    }
    ~Level() {
        app_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    KnifeControl& knife() const { return *SpawnManager::Instance->Knife; }
    GameObject& toy() const { return *SpawnManager::Instance->CurrentToy(); }
    Scene& scene() const { return app_->engine().scene(); }
    void Advance(double seconds) { app_->Advance(seconds); }
    // Wall-clock milliseconds of each of `frames` frames; paced, each frame starts a 60th of a second after
    // the last, as on a screen (the slicer's worker then has the time it would have in the game).
    std::vector<double> TimeFrames(int frames, bool paced = false) {
        std::vector<double> ms;
        auto next = Clock::now();
        for (int i = 0; i < frames; ++i) {
            if (paced) std::this_thread::sleep_until(next);
            next += std::chrono::microseconds(static_cast<int>(kFrame * 1e6f));
            const auto start = Clock::now();
            app_->Frame(kFrame);
            ms.push_back(MsSince(start));
        }
        return ms;
    }
    // The toy's piece with the longest mesh bounds.
    GameObject* LargestPiece() const {
        GameObject* largest = nullptr;
        float size = 0.0f;
        for (Transform* child : toy().transform().Children()) {
            const auto* renderer = child->gameObject().GetComponent<MeshRenderer>();
            if (!renderer || !renderer->mesh || !child->gameObject().GetComponent<ObjectSlicerSample>()) continue;
            const float s = glm::length(renderer->mesh->ComputeBounds().Size());
            if (s > size) {
                size = s;
                largest = &child->gameObject();
            }
        }
        return largest;
    }
    // An upright cut through the middle of a piece, the blade turned by yawDegrees, as a new drag would ask.
    void CutThroughMiddle(GameObject& piece, float yawDegrees) {
        const Bounds bounds = piece.GetComponent<MeshRenderer>()->mesh->ComputeBounds();
        knife().VerticalSlideDirection = true;
        knife().Sliced_This_Plane = false;
        knife().CutObjNames.clear();
        knife().transform().SetPosition(
            glm::vec3(piece.transform().LocalToWorldMatrix() * glm::vec4(bounds.Center(), 1.0f)));
        knife().transform().SetRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
        RequestCut(piece);
    }
    // A horizontal cut of the toy's first piece at the knife's height, as the blade would ask for it.
    void CutAt(float height) {
        GameObject* piece = &toy().transform().GetChild(0)->gameObject();
        for (Transform* child : toy().transform().Children()) {
            if (child->gameObject().GetComponent<ObjectSlicerSample>()) piece = &child->gameObject();
        }
        knife().VerticalSlideDirection = false;
        knife().Sliced_This_Plane = false;
        knife().transform().SetPosition({0.0f, height, 0.0f});
        RequestCut(*piece);
        app_->Frame(kFrame);
    }

private:
    void RequestCut(GameObject& piece) {
        CuttingPlane& plane = *knife().Slicer;
        plane.PartToBeCut = &piece;
        plane.BeenSliced = false;
        plane.SliceStart();
        ObjectSlicerSample::WaitForPendingSlices();
    }

    std::filesystem::path folder_;
    std::unique_ptr<GameApp> app_;
};

void Report(benchmark::State& state, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    state.counters["frames"] = static_cast<double>(ms.size());
}

void BM_SoapLevelWith400LooseCells(benchmark::State& state) {
    for (auto _ : state) {
        Level level(GameModes::Soap);
        SoapCutter& cutter = *SoapCutter::Instance;
        const MeshPtr cell = MakeCube(glm::vec3(0.3f));
        for (int i = 0; i < 400; ++i) {
            GameObject* o = level.scene().CreateObject("BenchCell", cutter.hitParticlesParent.Get());
            o->layer = kPiecesLayer;
            o->transform().SetPosition({-2.0f + 0.32f * static_cast<float>(i % 13),
                                        1.5f + 0.35f * static_cast<float>(i / 169),
                                        -2.0f + 0.32f * static_cast<float>((i / 13) % 13)});
            o->AddComponent<MeshRenderer>()->mesh = cell;
            o->AddComponent<BoxCollider>()->size = glm::vec3(0.3f);
            o->AddComponent<Rigidbody>()->mass = SoapCutter::kCellMass;
            o->AddComponent<SoapParticle>();
        }
        Report(state, level.TimeFrames(180));  // falling, landing and freezing
    }
}

// The whole toy is hit by the table, at the largest count, inside the first frame measured. Its split runs
// on the slicer's worker while frames go on at 60 Hz; a few frames later the shards replace it. worst_ms is
// the slowest frame (the shards' arrival, with any wait for a late worker).
void BM_GlassLevelRightAfterAShatter(benchmark::State& state) {
    for (auto _ : state) {
        Level level(GameModes::GlassCeramic);
        GameObject& piece = level.toy().transform().GetChild(0)->gameObject();
        auto* shatter = piece.AddComponent<Shatter>();
        const auto hit = Clock::now();
        shatter->BreakOnTable(Shatter::kMaxIterations);
        level.TimeFrames(1);
        std::vector<double> ms{MsSince(hit)};
        const std::vector<double> after = level.TimeFrames(119, true);
        ms.insert(ms.end(), after.begin(), after.end());
        state.counters["shards"] = static_cast<double>(level.toy().transform().childCount());
        state.counters["worst_ms"] = *std::max_element(ms.begin(), ms.end());
        Report(state, ms);
    }
}

// Six upright cuts, each through the middle of the largest piece and turned a quarter from the last; the
// frames of the cuts and of the seven pieces parting and sliding to rest.
void BM_KineticSandLevelAfterSixCuts(benchmark::State& state) {
    for (auto _ : state) {
        Level level(GameModes::KineticSand);
        std::vector<double> ms;
        for (int cut = 0; cut < 6; ++cut) {
            if (GameObject* piece = level.LargestPiece()) level.CutThroughMiddle(*piece, cut % 2 == 0 ? 0.0f : 90.0f);
            const std::vector<double> frames = level.TimeFrames(20);
            ms.insert(ms.end(), frames.begin(), frames.end());
        }
        const std::vector<double> frames = level.TimeFrames(120);
        ms.insert(ms.end(), frames.begin(), frames.end());
        state.counters["pieces"] = static_cast<double>(GameController::KS_PIECES_CUT + 1);
        Report(state, ms);
    }
}

// The lower part of each cut falls; the second cut takes the next slice off what stays.
void CutTwoSoftBodies(Level& level, benchmark::State& state) {
    level.CutAt(0.2f);
    level.Advance(0.5);
    level.CutAt(0.7f);
    for (int i = 0; i < 300 && level.toy().GetComponentsInChildren<Softbody>().size() < 2; ++i) level.Advance(kFrame);
    state.counters["soft_bodies"] = static_cast<double>(level.toy().GetComponentsInChildren<Softbody>().size());
}

void BM_SlimeLevelWithTwoSoftBodies(benchmark::State& state) {
    for (auto _ : state) {
        Level level(GameModes::Slime);
        CutTwoSoftBodies(level, state);
        Report(state, level.TimeFrames(180));
    }
}

// The same level while a burst of coins and one of stars fly to their counters through the frames measured
// (they burst, hang a second and fly for another).
void BM_SlimeLevelWithCoinsAndStarsInFlight(benchmark::State& state) {
    for (auto _ : state) {
        Level level(GameModes::Slime);
        CutTwoSoftBodies(level, state);
        GameController& gc = *GameController::Instance;
        gc.controlledCoins->PlayControlledParticles({0.0f, -2.0f, 0.0f}, gc.coinImage, false, false, false);
        gc.PlayStarParticles();
        Report(state, level.TimeFrames(180));
    }
}

void BM_DiceOneSoapLayer(benchmark::State& state) {
    for (auto _ : state) {
        Level level(GameModes::Soap);
        SoapCutter& cutter = *SoapCutter::Instance;
        level.knife().canCut = false;
        cutter.first = true;
        const auto start = Clock::now();
        std::vector<double> ms;
        cutter.GetSlice(1);
        while (!level.knife().canCut && ms.size() < 600) {
            ObjectSlicerSample::WaitForPendingSlices();
            ms.push_back(level.TimeFrames(1)[0]);
        }
        state.counters["layer_ms"] = MsSince(start);
        state.counters["cells"] = static_cast<double>(cutter.finalPartsParent->childCount());
        Report(state, ms);
    }
}

BENCHMARK(BM_SoapLevelWith400LooseCells)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlassLevelRightAfterAShatter)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KineticSandLevelAfterSixCuts)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlimeLevelWithTwoSoftBodies)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlimeLevelWithCoinsAndStarsInFlight)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiceOneSoapLayer)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bw

BENCHMARK_MAIN();
