/*
 * Builds a three-state controller for showing and hiding a panel. Each clip comes from its own
 * function, AddTriggeredState registers it with a trigger of the same name, and one timed
 * transition leads from opening to idling. All tracks use the empty path, so they act on the
 * animator's own object.
 */
#include "platform/anim/PanelAnimations.h"

#include <utility>

namespace bw {
namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr float kOpenPeakSeconds = 0.18f;  // the overshoot peaks here
constexpr float kOpenFadeSeconds = 0.2f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kSmallScale = 0.85f;
constexpr float kOvershootScale = 1.05f;

Keyframe Key(float time, float value, Ease ease = Ease::Linear) { return {time, glm::vec4(value), ease}; }

AnimationClip OpenClip() {
    AnimationClip clip;
    // Halfway to the peak, at 0.09 s, OutQuad gives 0.75, so the scale is 0.85 + 0.2 * 0.75 = 1.
    clip.AddTrack(AnimatedProperty::LocalScale, "",
                  {Key(0.0f, kSmallScale, Ease::OutQuad), Key(kOpenPeakSeconds, kOvershootScale, Ease::InOutQuad),
                   Key(kOpenSeconds, 1.0f)});
    clip.AddTrack(AnimatedProperty::CanvasGroupAlpha, "",
                  {Key(0.0f, 0.0f, Ease::OutQuad), Key(kOpenFadeSeconds, 1.0f), Key(kOpenSeconds, 1.0f)});
    return clip;
}

// Single keys at time 0 make the clip's length 0, so it ends on its first Advance and stops
// writing.
AnimationClip IdleClip() {
    AnimationClip clip;
    clip.AddTrack(AnimatedProperty::LocalScale, "", {Key(0.0f, 1.0f)});
    clip.AddTrack(AnimatedProperty::CanvasGroupAlpha, "", {Key(0.0f, 1.0f)});
    return clip;
}

AnimationClip CloseClip() {
    AnimationClip clip;
    clip.AddTrack(AnimatedProperty::LocalScale, "", {Key(0.0f, 1.0f, Ease::InQuad), Key(kCloseSeconds, kSmallScale)});
    clip.AddTrack(AnimatedProperty::CanvasGroupAlpha, "", {Key(0.0f, 1.0f), Key(kCloseSeconds, 0.0f)});
    return clip;
}

void AddTriggeredState(AnimatorController& controller, const std::string& name, AnimationClip clip) {
    controller.AddState(name, std::move(clip));
    controller.AddTrigger(name);
    // Since canTransitionToSelf stays false, a trigger set while its own state plays is not used
    // up until another state has been entered.
    controller.AddTransition({.from = "", .to = name, .conditions = {{AnimatorCondition::Kind::Trigger, name}}});
}

}  // namespace

std::shared_ptr<AnimatorController> MakePanelAnimatorController(std::string open, std::string close, std::string idle) {
    auto controller = std::make_shared<AnimatorController>();
    // The order added is the priority: with several triggers set in one frame, open is tried
    // before idle and idle before close.
    AddTriggeredState(*controller, open, OpenClip());
    AddTriggeredState(*controller, idle, IdleClip());
    AddTriggeredState(*controller, close, CloseClip());
    controller->defaultState = open;
    controller->AddTransition({.from = open, .to = idle, .conditions = {}, .hasExitTime = true, .exitTime = 1.0f});
    return controller;
}

}  // namespace bw
