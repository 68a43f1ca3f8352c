/*
 * Stores and looks up the named states, triggers and transitions of a controller. States are
 * searched in the order added, so of two with the same name only the first is found.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"

namespace bw {

AnimatorState& AnimatorController::AddState(std::string name, AnimationClip clip) {
    // Must precede the move below, which takes the contents of name.
    if (defaultState.empty()) defaultState = name;
    states_.push_back({std::move(name), std::move(clip), 1.0f});
    // The reference holds only until the next AddState, which may move the states in memory.
    return states_.back();
}

void AnimatorController::AddTransition(AnimatorTransition transition) {
    if (transition.conditions.empty() && !transition.hasExitTime) {
        log::Warning("animator transition to \"" + transition.to + "\" has no condition; it waits for exit time 1");
        transition.hasExitTime = true;
        transition.exitTime = 1.0f;
    }
    transitions_.push_back(std::move(transition));
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool AnimatorController::HasTrigger(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

}  // namespace bw
