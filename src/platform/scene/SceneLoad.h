#pragma once
#include <memory>

namespace bw {

class Scene;

// A scene put together a step at a time, so that the scene on screen keeps running while it is built.
class SceneBuild {
public:
    virtual ~SceneBuild() = default;
    // Runs the next step; true once the scene is complete. Each step should take a few frames' time at most.
    virtual bool Step() = 0;
    // The share of the build done, 0..1.
    virtual float Progress() const = 0;
    // The complete scene, once Step returned true; its roots are still held (Scene::HoldRoot).
    virtual std::unique_ptr<Scene> TakeScene() = 0;
};

// A scene that Engine::LoadSceneAsync builds between frames, as its caller follows it.
class AsyncSceneLoad {
public:
    // While false, a complete scene waits at a progress of kHeldProgress and the running scene stays.
    bool allowSceneActivation = true;

    static constexpr float kHeldProgress = 0.9f;

    // 0 up to kHeldProgress while building and held; 1 once the scene has replaced the running one.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class Engine;
    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace bw
