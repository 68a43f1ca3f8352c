#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Scene.h"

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

    Scene& scene() { return *scene_; }
    // Replaces the current scene (the old one is destroyed first) and restarts the scene clock.
    Scene& LoadScene(std::unique_ptr<Scene> scene);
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
    void CallStarts(const std::vector<Component*>& active);

    std::unique_ptr<Scene> scene_;
    std::vector<EngineSystem*> systems_;
    double fixedAccumulator_ = 0.0;
};

}  // namespace bw
