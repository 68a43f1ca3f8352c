#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/anim/AnimatorController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Transform;

// Plays the states of a controller on its object and descendants. A looping state writes its values
// every frame; a non-looping one writes while it plays, writes its final values once when it ends and
// then writes nothing more, so code may set the same properties afterwards. Entering a state writes its
// first values at once when the animator is active and enabled. A disabled animator neither advances
// nor writes. Scaled time unless useUnscaledTime.
class Animator : public Cloneable<Animator> {
public:
    float speed = 1.0f;
    bool useUnscaledTime = false;

    Animator() = default;
    // A copy shares the controller and starts afresh on its own object (targets are looked up again).
    Animator(const Animator& other)
        : Cloneable(other),
          speed(other.speed),
          useUnscaledTime(other.useUnscaledTime),
          controller_(other.controller_) {}

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Shared, not copied; the animator starts again in its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Enters the state at time 0 (an unknown name logs and changes nothing).
    void Play(std::string_view state);
    // Enters the state at time 0 and blends its transform tracks (position, rotation, scale) from where
    // their objects are now over `seconds`.
    void CrossFade(std::string_view state, float seconds);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const { return triggers_.count(std::string(name)) != 0; }
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Back to the default state at time 0, triggers cleared, booleans at their defaults, targets looked up
    // again.
    void Rebind();

    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Seconds in the state divided by its clip length (past 1 for loops and ended states).
    float NormalizedTime() const;

protected:
    void Update() override;

private:
    const AnimatorState* Current() const;
    void EnsureStarted();
    void Enter(int state);
    void Advance(float dt);
    void FireEvents(const AnimationClip& clip, float from, float to);
    const AnimatorTransition* FindTransition() const;
    bool Holds(const AnimatorTransition& t) const;
    void Write(const AnimatorState& state, float time);
    // The track's value blended with where its object stood when a cross-fade began.
    glm::vec4 Blended(const PropertyTrack& track, glm::vec4 value) const;
    static glm::vec4 TransformValue(const Transform& transform, AnimatedProperty property);
    GameObject* Resolve(const std::string& path);
    template <class T>
    T* Need(GameObject& target, const char* what, const std::string& path);
    void WarnOnce(const std::string& key, const std::string& line);

    std::shared_ptr<const AnimatorController> controller_;
    int state_ = -1;
    float stateTime_ = 0.0f;
    float eventCursor_ = 0.0f;
    bool writing_ = true;
    bool started_ = false;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, Ref<GameObject>> targets_;
    std::set<std::string> warned_;
    // The cross-fade under way: where each blended track's object stood, and how far it has come.
    std::map<const PropertyTrack*, glm::vec4> fadeFrom_;
    float fadeSeconds_ = 0.0f;
    float fadeTime_ = 0.0f;
};

}  // namespace bw
