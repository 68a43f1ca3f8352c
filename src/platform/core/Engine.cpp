#include "platform/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/time/Time.h"

namespace bw {
namespace {
Engine* gCurrent = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;  // a slow frame must not snowball into ever more steps
}  // namespace

Engine::Engine() : scene_(std::make_unique<Scene>()) {
    gCurrent = this;
    RoutineScheduler::SetCurrent(&scene_->routines());
}

Engine::~Engine() {
    scene_.reset();
    if (gCurrent == this) gCurrent = nullptr;
    RoutineScheduler::SetCurrent(nullptr);
}

Engine* Engine::Current() { return gCurrent; }

Scene& Engine::LoadScene(std::unique_ptr<Scene> scene) {
    scene_.reset();
    scene_ = std::move(scene);
    RoutineScheduler::SetCurrent(&scene_->routines());
    Time::timeSinceLevelLoad = 0.0;
    scene_->ReleaseHeldRoots();
    if (sceneLoaded_) sceneLoaded_(*scene_);
    return *scene_;
}

std::shared_ptr<AsyncSceneLoad> Engine::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size()) || !buildScenes_[buildIndex]) {
        log::Error("no scene with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    pending_ = PendingScene{buildScenes_[buildIndex](), std::make_shared<AsyncSceneLoad>()};
    return pending_->operation;
}

void Engine::ActivatePendingScene() {
    if (!pending_ || !pending_->complete || !pending_->operation->allowSceneActivation) return;
    PendingScene done = std::move(*pending_);
    pending_.reset();
    LoadScene(done.build->TakeScene());
    done.operation->progress_ = 1.0f;
    done.operation->done_ = true;
}

void Engine::StepPendingScene() {
    if (!pending_ || pending_->complete) return;
    const auto started = std::chrono::steady_clock::now();
    do {
        pending_->complete = pending_->build->Step();
    } while (!pending_->complete &&
             std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() < buildBudgetSeconds_);
    pending_->operation->progress_ = pending_->build->Progress() * AsyncSceneLoad::kHeldProgress;
}

void Engine::AddSystem(EngineSystem* system) { systems_.push_back(system); }
void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

void Engine::AdvanceClock(float realSeconds) {
    Time::unscaledDeltaTime = realSeconds;
    Time::deltaTime = std::min(realSeconds, Time::maximumDeltaTime) * Time::timeScale;
    Time::unscaledTime += realSeconds;
    Time::time += Time::deltaTime;
    Time::timeSinceLevelLoad += Time::deltaTime;
    ++Time::frameCount;
}

void Engine::TakeActive() {
    active_ = scene_->ActiveComponents();
    activeVersion_ = scene_->treeVersion();
}

template <class Call>
void Engine::ForEachActive(const Call& call) {
    // While nothing changed the tree since the list was taken, every component on it is active and enabled.
    for (Component* c : active_) {
        if (scene_->treeVersion() == activeVersion_ || c->IsActiveAndEnabled()) call(*c);
    }
}

void Engine::RunFixedSteps() {
    fixedAccumulator_ += Time::deltaTime;
    int steps = 0;
    while (fixedAccumulator_ >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        TakeActive();
        ForEachActive([](Component& c) { c.FixedUpdate(); });
        for (EngineSystem* s : systems_) s->FixedStep(Time::fixedDeltaTime);
    }
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.0;
}

// One frame, in this order (and nothing else changes the order):
//   0. a scene loaded in the background that is complete and allowed replaces the current one
//   1. input: systems poll their devices (touches, keys, window events)
//   2. fixed steps due by the accumulated scaled time: FixedUpdate of every component, then one physics
//      step with its contact and trigger calls
//   3. Start of components that are active and enabled and have not started
//   4. Update, objects in scene order (depth first), components in order
//   5. routines whose waits are over, in the order they were started
//   6. LateUpdate
//   7. the main-thread queue: completions of saves, loads, slices and icon writes
//   8. deferred destroys (OnDisable already ran at Destroy; OnDestroy runs here)
//   9. render
//  10. one step of a scene being loaded in the background
// Objects created during a step get their Start in the next frame. Destroyed objects are skipped from
// the moment Destroy is called but their memory lives until step 8, so pointers held within a frame are
// safe; across frames hold a Ref.
void Engine::Frame(float realSeconds) {
    ActivatePendingScene();
    AdvanceClock(realSeconds);
    for (EngineSystem* s : systems_) s->PollInput();
    RunFixedSteps();

    TakeActive();
    ForEachActive([](Component& c) {
        if (c.started_) return;
        c.started_ = true;
        c.Start();
    });
    ForEachActive([](Component& c) { c.Update(); });
    RoutineScheduler::SetCurrent(&scene_->routines());
    scene_->routines().ResumeDue();
    TakeActive();
    ForEachActive([](Component& c) { c.LateUpdate(); });
    MainThreadQueue::Main().Drain();
    scene_->FlushDestroyed();
    for (EngineSystem* s : systems_) s->Render(*scene_);
    StepPendingScene();
}

void Engine::SetPaused(bool paused) {
    Application::isPaused = paused;
    TakeActive();
    ForEachActive([paused](Component& c) { c.OnApplicationPause(paused); });
}

}  // namespace bw
