#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoad.h"

namespace bw {

// A backend or service that takes part in the frame: input, physics, rendering.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void PollInput() {}
    // One physics step of dt seconds, followed by its contact and trigger calls.
    virtual void FixedStep(float /*dt*/) {}
    virtual void Render(Scene& /*scene*/) {}
};

// Runs frames of the current scene. Owns the scene; systems are owned by the caller and must outlive it.
class Engine {
public:
    Engine();
    ~Engine();

    using SceneRecipe = std::function<std::unique_ptr<SceneBuild>()>;

    Scene& scene() { return *scene_; }
    // Replaces the current scene (the old one is destroyed first), restarts the scene clock, wakes the new
    // scene's held roots and tells the scene-loaded listener.
    Scene& LoadScene(std::unique_ptr<Scene> scene);
    // The program's scenes by build index, as LoadSceneAsync finds them.
    void SetBuildScenes(std::vector<SceneRecipe> recipes) { buildScenes_ = std::move(recipes); }
    // Builds scene `buildIndex` one step after each frame while the current scene runs; once it is complete
    // and its activation allowed, it replaces the current scene at the start of a frame. A second request
    // replaces a pending one. Null (logged) for an index without a scene.
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(int buildIndex);
    // How long the steps of a background build may take in one frame (real seconds): as many as fit, at
    // least one. 0, the default, is one step a frame, the same on every machine.
    void SetSceneBuildBudget(double seconds) { buildBudgetSeconds_ = seconds; }
    // Called after every LoadScene, once the new scene's roots are awake.
    void SetSceneLoadedListener(std::function<void(Scene&)> listener) { sceneLoaded_ = std::move(listener); }
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // Advances the clocks by realSeconds and runs one frame.
    void Frame(float realSeconds);
    // Tells every active component that the application paused or resumed.
    void SetPaused(bool paused);

    // The engine that runs the current scene.
    static Engine* Current();

private:
    void AdvanceClock(float realSeconds);
    void RunFixedSteps();
    void ActivatePendingScene();
    void StepPendingScene();
    // Takes the scene's active components as they are now; the calls below go through this list.
    void TakeActive();
    // `call` on each component of the list taken, skipping those a call before it deactivated, disabled
    // or destroyed.
    template <class Call>
    void ForEachActive(const Call& call);

    struct PendingScene {
        std::unique_ptr<SceneBuild> build;
        std::shared_ptr<AsyncSceneLoad> operation;
        bool complete = false;
    };

    std::unique_ptr<Scene> scene_;
    std::vector<Component*> active_;
    uint64_t activeVersion_ = 0;
    std::vector<SceneRecipe> buildScenes_;
    std::optional<PendingScene> pending_;
    std::function<void(Scene&)> sceneLoaded_;
    double buildBudgetSeconds_ = 0.0;
    std::vector<EngineSystem*> systems_;
    double fixedAccumulator_ = 0.0;
};

}  // namespace bw
