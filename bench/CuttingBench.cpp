// Milliseconds per frame of the headless game (physics plus game logic, no drawing) in the heaviest
// moments of a level: a soap level with 400 loose cells landing on the table, a glass level from the frame
// of a shatter on, a kinetic-sand level cut into seven pieces that part and slide, a slime and a plastic
// level with two soft bodies; and the time it takes to dice one soap layer (its strip cuts run on the
// slicer's worker, its cells over frames: layer_ms on the wall clock, layer_main_cpu_ms on the main thread's CPU
// clock); and the slime level again with coins and stars flying to their counters; and, from the gallery, the daily
// cards spinning on their hinges and the fortune wheel turning. Each figure reports the median, the 95th percentile and
// the slowest frame, on the wall clock and on the main thread's CPU clock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

#include "core/GameController.h"
#include "cutting/CuttingPlane.h"
#include "cutting/KnifeControl.h"
#include "cutting/ObjectSlicerSample.h"
#include "cutting/SoapCutter.h"
#include "cutting/SpawnManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/softbody/Softbody.h"
#include "rewards/DailyCardGame.h"
#include "rewards/FortuneWheelManager.h"
#include "support/BenchGame.h"

namespace bw {
namespace {

using bench::BenchGame;
using bench::FrameTimes;
using bench::kFrame;
using bench::Report;

// The toy's piece with the longest mesh bounds.
GameObject* LargestPiece(const BenchGame& game) {
    GameObject* largest = nullptr;
    float size = 0.0f;
    for (Transform* child : game.toy().transform().Children()) {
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

void RequestCut(BenchGame& game, GameObject& piece) {
    CuttingPlane& plane = *game.knife().Slicer;
    plane.PartToBeCut = &piece;
    plane.BeenSliced = false;
    plane.SliceStart();
    ObjectSlicerSample::WaitForPendingSlices();
}

// An upright cut through the middle of a piece, the blade turned by yawDegrees, as a new drag would ask.
void CutThroughMiddle(BenchGame& game, GameObject& piece, float yawDegrees) {
    KnifeControl& knife = game.knife();
    const Bounds bounds = piece.GetComponent<MeshRenderer>()->mesh->ComputeBounds();
    knife.VerticalSlideDirection = true;
    knife.Sliced_This_Plane = false;
    knife.CutObjNames.clear();
    knife.transform().SetPosition(glm::vec3(piece.transform().LocalToWorldMatrix() * glm::vec4(bounds.Center(), 1.0f)));
    knife.transform().SetRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
    RequestCut(game, piece);
}

// A horizontal cut of the toy's last sliceable piece at the knife's height, as the blade would ask for it.
void CutAt(BenchGame& game, float height) {
    GameObject* piece = &game.toy().transform().GetChild(0)->gameObject();
    for (Transform* child : game.toy().transform().Children()) {
        if (child->gameObject().GetComponent<ObjectSlicerSample>()) piece = &child->gameObject();
    }
    KnifeControl& knife = game.knife();
    knife.VerticalSlideDirection = false;
    knife.Sliced_This_Plane = false;
    knife.transform().SetPosition({0.0f, height, 0.0f});
    RequestCut(game, *piece);
    game.Frame();
}

void BM_SoapLevelWith400LooseCells(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game;
        game.StartLevel(GameModes::Soap);
        game.DropLooseCells(400);
        Report(state, game.TimeFrames(180));  // falling, landing and freezing
    }
}

// The whole toy is hit by the table, at the largest count, before the first frame measured. Its split runs
// on the slicer's worker while frames go on at 60 Hz, as in a window; a few frames later the shards
// replace it (max_ms: that frame, with any wait for a late worker).
void BM_GlassLevelRightAfterAShatter(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game(true);
        game.StartLevel(GameModes::GlassCeramic);
        game.BreakToyOnTable();
        const FrameTimes frames = game.TimeFrames(120, true);
        state.counters["shards"] = static_cast<double>(game.toy().transform().childCount());
        Report(state, frames);
    }
}

// Six upright cuts, each through the middle of the largest piece and turned a quarter from the last; the
// frames of the cuts and of the seven pieces parting and sliding to rest.
void BM_KineticSandLevelAfterSixCuts(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game;
        game.StartLevel(GameModes::KineticSand);
        FrameTimes frames;
        for (int cut = 0; cut < 6; ++cut) {
            if (GameObject* piece = LargestPiece(game)) CutThroughMiddle(game, *piece, cut % 2 == 0 ? 0.0f : 90.0f);
            frames.Append(game.TimeFrames(20));
        }
        frames.Append(game.TimeFrames(120));
        state.counters["pieces"] = static_cast<double>(GameController::KS_PIECES_CUT + 1);
        Report(state, frames);
    }
}

// Two horizontal cuts: the lower part of each falls and wobbles; the second takes the next slice off what stays.
void CutTwoSoftBodies(BenchGame& game, benchmark::State& state) {
    CutAt(game, 0.2f);
    game.Advance(0.5);
    CutAt(game, 0.7f);
    for (int i = 0; i < 300 && game.toy().GetComponentsInChildren<Softbody>().size() < 2; ++i) game.Frame();
    state.counters["soft_bodies"] = static_cast<double>(game.toy().GetComponentsInChildren<Softbody>().size());
}

void SoftLevelWithTwoSoftBodies(benchmark::State& state, GameModes mode) {
    for (auto _ : state) {
        BenchGame game;
        game.StartLevel(mode);
        CutTwoSoftBodies(game, state);
        Report(state, game.TimeFrames(180));
    }
}

// The slime level while a burst of coins and one of stars fly to their counters through the frames measured
// (they burst, hang a second and fly for another).
void BM_SlimeLevelWithCoinsAndStarsInFlight(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game;
        game.StartLevel(GameModes::Slime);
        CutTwoSoftBodies(game, state);
        GameController& gc = *GameController::Instance;
        gc.controlledCoins->PlayControlledParticles({0.0f, -2.0f, 0.0f}, gc.coinImage, false, false, false);
        gc.PlayStarParticles();
        Report(state, game.TimeFrames(180));
    }
}

void BM_SlimeLevelWithTwoSoftBodies(benchmark::State& state) { SoftLevelWithTwoSoftBodies(state, GameModes::Slime); }
void BM_PlasticLevelWithTwoSoftBodies(benchmark::State& state) {
    SoftLevelWithTwoSoftBodies(state, GameModes::Plastic);
}

void BM_DiceOneSoapLayer(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game;
        game.StartLevel(GameModes::Soap);
        SoapCutter& cutter = *SoapCutter::Instance;
        game.knife().canCut = false;
        cutter.first = true;
        const auto start = bench::Clock::now();
        FrameTimes frames;
        cutter.GetSlice(1);
        while (!game.knife().canCut && frames.wallMs.size() < 600) {
            ObjectSlicerSample::WaitForPendingSlices();
            frames.Append(game.TimeFrames(1));
        }
        state.counters["layer_ms"] = bench::MsSince(start);
        // The main thread's share (the cells); the worker and the game's other threads share layer_ms's wall time.
        state.counters["layer_main_cpu_ms"] = std::accumulate(frames.cpuMs.begin(), frames.cpuMs.end(), 0.0);
        state.counters["cells"] = static_cast<double>(cutter.finalPartsParent->childCount());
        Report(state, frames);
    }
}

// The daily games from the gallery: the five cards spinning on their hinge motors in front of the interface,
// and the wheel turning.
void BM_DailyCardsSpinning(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game;
        DailyCardGame& cards = *game.scene().FindObjectOfType<DailyCardGame>(true);
        cards.OpenCardsPanel();
        game.Advance(0.5);
        cards.SpinCards();
        game.Advance(0.2);
        Report(state, game.TimeFrames(120));
    }
}

void BM_FortuneWheelTurning(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game;
        FortuneWheelManager& wheel = *game.scene().FindObjectOfType<FortuneWheelManager>(true);
        wheel.OpenWheelPanel();
        game.Advance(0.5);
        wheel.TurnWheelAfterWatchingAd();
        Report(state, game.TimeFrames(180));
    }
}

BENCHMARK(BM_SoapLevelWith400LooseCells)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlassLevelRightAfterAShatter)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KineticSandLevelAfterSixCuts)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlimeLevelWithTwoSoftBodies)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlasticLevelWithTwoSoftBodies)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlimeLevelWithCoinsAndStarsInFlight)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiceOneSoapLayer)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyCardsSpinning)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FortuneWheelTurning)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bw

BENCHMARK_MAIN();
