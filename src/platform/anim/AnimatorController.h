#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace bw {

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
};

struct AnimatorCondition {
    enum class Kind { Trigger, BoolTrue, BoolFalse };
    Kind kind = Kind::Trigger;
    std::string parameter;
};

// Leaves `from` (empty: any state) for `to` when every condition holds and, with hasExitTime, the
// state's normalized time has reached exitTime. Triggers of the conditions are used up.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = false;  // only for any-state transitions
};

// The states, parameters and transitions an Animator plays, built in code and shared between animators.
class AnimatorController {
public:
    std::string defaultState;  // the first state added, unless set

    AnimatorState& AddState(std::string name, AnimationClip clip = {});
    void AddTrigger(std::string name) { triggers_.push_back(std::move(name)); }
    void AddBool(std::string name, bool initial = false) { bools_[std::move(name)] = initial; }
    // A transition without conditions or exit time would fire every frame: it gets exit time 1.
    void AddTransition(AnimatorTransition transition);

    // Index of the state, or -1.
    int FindState(std::string_view name) const;
    const AnimatorState& State(int index) const { return states_[static_cast<size_t>(index)]; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    bool HasTrigger(std::string_view name) const;
    bool HasBool(std::string_view name) const { return bools_.find(std::string(name)) != bools_.end(); }
    const std::map<std::string, bool>& Bools() const { return bools_; }

private:
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<std::string> triggers_;
    std::map<std::string, bool> bools_;
};

}  // namespace bw
