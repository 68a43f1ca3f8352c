/*
 * Runs the headless game for the benchmarks and turns per-frame timings into counters.
 * Constructing a BenchGame seeds a fresh data folder, starts the app on it and lets start-up work
 * settle; StartLevel then brings up a toy, which knife() and toy() reach through the SpawnManager
 * singleton. TimeFrames collects wall and CPU times frame by frame, and Report sorts them into
 * percentiles. The soap and glass helpers add load to a level that is already running.
 */
#include "support/BenchGame.h"

#include <time.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "app/DirectPlay.h"
#include "core/GameController.h"
#include "cutting/KnifeControl.h"
#include "cutting/Shatter.h"
#include "cutting/SoapCutter.h"
#include "cutting/SoapParticle.h"
#include "cutting/SpawnManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/Scene.h"

namespace bw::bench {

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void FrameTimes::Append(const FrameTimes& more) {
    wallMs.insert(wallMs.end(), more.wallMs.begin(), more.wallMs.end());
    cpuMs.insert(cpuMs.end(), more.cpuMs.begin(), more.cpuMs.end());
}

namespace {

// Takes the times by value, so sorting leaves the caller's frame order alone. An empty run sets no
// percentile counters. Indices are truncated: 20 frames give a median at index 10 and a p95 at
// index 19, the same frame as the maximum.
void Percentiles(benchmark::State& state, const std::string& prefix, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters[prefix + "median_ms"] = ms[ms.size() / 2];
    state.counters[prefix + "p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    state.counters[prefix + "max_ms"] = ms.back();
}

}  // namespace

void Report(benchmark::State& state, const FrameTimes& frames) {
    Percentiles(state, "", frames.wallMs);
    Percentiles(state, "cpu_", frames.cpuMs);
    state.counters["frames"] = static_cast<double>(frames.wallMs.size());
}

// The folder must already exist, as a stream that fails to open reports nothing here. Each
// temporary stream closes at the end of its statement, so both files are complete on return.
void SeedReturningPlayer(const std::filesystem::path& folder) {
    std::ofstream(folder / "StatData.json") << R"({"SET_NAME":true})";
    std::ofstream(folder / "Preferences.json") << R"({"Tips":0})";
}

BenchGame::BenchGame(bool windowLike, bool prepareRenderer) : windowLike_(windowLike) {
    folder_ = std::filesystem::temp_directory_path() /
              ("bw-bench-" + std::to_string(Clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder_);
    SeedReturningPlayer(folder_);
    AppOptions options;
    options.headless = true;
    options.skipIntro = true;
    options.dataDir = (folder_ / "").string();
    options.frameSeconds = kFrame;
    options.prepareOffscreenRenderer = prepareRenderer;
    app_ = std::make_unique<GameApp>(options);
    app_->Start();
    app_->Advance(4.0);
    // The toy cards are still being painted beside the first frames; a level measured on a busy core would
    // share it with them.
    GameController::Instance->ToyPictures->WaitForToyCards();
}

BenchGame::~BenchGame() {
    // The app goes first, so that it no longer runs on the folder being deleted; the error code
    // keeps a failed removal from throwing out of the destructor.
    app_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

Scene& BenchGame::scene() const { return app_->engine().scene(); }
KnifeControl& BenchGame::knife() const { return *SpawnManager::Instance->Knife; }
GameObject& BenchGame::toy() const { return *SpawnManager::Instance->CurrentToy(); }

void BenchGame::StartLevel(GameModes mode, int index) {
    StartToyLevel({mode, index});
    // Waits at most 600 frames, ten game seconds, then carries on whether or not the knife is
    // ready.
    for (int i = 0; i < 600 && !knife().canCut; ++i) app_->Frame(kFrame);
    app_->Advance(1.0);
}

void BenchGame::DropLooseCells(int count) {
    SoapCutter& cutter = *SoapCutter::Instance;
    const MeshPtr cell = MakeCube(glm::vec3(0.3f));
    for (int i = 0; i < count; ++i) {
        GameObject* o = scene().CreateObject("BenchCell", cutter.hitParticlesParent.Get());
        o->layer = kPiecesLayer;
        // Layers of 13 x 13 cells, with gaps since the spacing exceeds the 0.3 cube. Cell 200 is
        // column 5, row 2, layer 1: x -0.4, y 1.85, z -1.36.
        o->transform().SetPosition({-2.0f + 0.32f * static_cast<float>(i % 13),
                                    1.5f + 0.35f * static_cast<float>(i / 169),
                                    -2.0f + 0.32f * static_cast<float>((i / 13) % 13)});
        auto* renderer = o->AddComponent<MeshRenderer>();
        renderer->mesh = cell;
        renderer->materials = {cutter.crossSectionMat};
        o->AddComponent<BoxCollider>()->size = glm::vec3(0.3f);
        o->AddComponent<Rigidbody>()->mass = SoapCutter::kCellMass;
        o->AddComponent<SoapParticle>();
    }
}

void BenchGame::BreakToyOnTable() {
    GameObject& piece = toy().transform().GetChild(0)->gameObject();
    piece.AddComponent<Shatter>()->BreakOnTable(Shatter::kMaxIterations);
}

void BenchGame::Advance(double seconds) { app_->Advance(seconds); }

void BenchGame::Frame() {
    // The choice reaches only Frame and TimeFrames; StartLevel and Advance go through the app in
    // either mode.
    if (windowLike_) {
        app_->engine().Frame(kFrame);
    } else {
        app_->Frame(kFrame);
    }
}

FrameTimes BenchGame::TimeFrames(int count, bool paced) {
    FrameTimes times;
    auto next = Clock::now();
    for (int i = 0; i < count; ++i) {
        // The sleep comes before both clocks are read, so it is not measured. After an overrun the
        // deadline has passed and the next frame starts at once, until the schedule is caught up.
        if (paced) std::this_thread::sleep_until(next);
        next += std::chrono::microseconds(static_cast<int>(kFrame * 1e6f));
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuMs();
        Frame();
        times.cpuMs.push_back(ThreadCpuMs() - cpuStart);
        times.wallMs.push_back(MsSince(start));
    }
    return times;
}

}  // namespace bw::bench
