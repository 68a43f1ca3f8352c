/*
 * Builds animator controllers in code for a fade, a name box, a repeating pulse and the level-up
 * message. Helpers append tracks to a clip, and the public functions move the finished clips into
 * states of a new controller shared with the caller. Where a canvas group is passed in, clip
 * events switch its input at set times, so key times and event times have to change together.
 */
#include "content/scene/SceneAnimations.h"

#include "core/StringConstants.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace bw {
namespace {

constexpr float kFadeSeconds = 0.8f;
constexpr float kPopSeconds = 0.35f;
constexpr float kCloseSeconds = 0.25f;
constexpr float kLevelUpHoldSeconds = 3.6f;
constexpr float kLevelUpFadeSeconds = 0.5f;
constexpr float kPulseSeconds = 1.2f;

glm::vec4 Scalar(float v) { return {v, 0.0f, 0.0f, 0.0f}; }
glm::vec4 Uniform(float s) { return {s, s, s, 0.0f}; }

AnimationClip& Grow(AnimationClip& clip) {
    // Starts at 0.8 of full size; the OutBack ease overshoots 1.0 before settling at 0.35 s.
    clip.AddTrack(AnimatedProperty::LocalScale, "",
                  {{0.0f, Uniform(0.8f), Ease::OutBack}, {kPopSeconds, Uniform(1.0f)}});
    return clip;
}

AnimationClip& PopIn(AnimationClip& clip) {
    // Opacity is full at 0.35 * 0.6 = 0.21 s, so the box is already solid while its size is still
    // settling.
    clip.AddTrack(AnimatedProperty::CanvasGroupAlpha, "", {{0.0f, Scalar(0.0f)}, {kPopSeconds * 0.6f, Scalar(1.0f)}});
    return Grow(clip);
}

AnimationClip PopOut() {
    AnimationClip clip;
    clip.AddTrack(AnimatedProperty::CanvasGroupAlpha, "", {{0.0f, Scalar(1.0f)}, {kCloseSeconds, Scalar(0.0f)}});
    // InBack swells slightly past 1.0 before shrinking, over the same 0.25 s as the alpha track so
    // that both end together.
    clip.AddTrack(AnimatedProperty::LocalScale, "",
                  {{0.0f, Uniform(1.0f), Ease::InBack}, {kCloseSeconds, Uniform(0.85f)}});
    return clip;
}

// Input follows what the player sees: the group takes taps only once it is shown.
std::function<void(Animator&)> SetInput(Ref<CanvasGroup> group, bool on) {
    // The callback holds its own reference and flag because it runs long after this function has
    // returned; with an empty reference it does nothing.
    return [group, on](Animator&) {
        if (!group) return;
        group->interactable = on;
        group->blocksRaycasts = on;
    };
}

}  // namespace

std::shared_ptr<AnimatorController> MakeFadeInController(CanvasGroup* group) {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip fade;
    fade.AddTrack(AnimatedProperty::CanvasGroupAlpha, "",
                  {{0.0f, Scalar(1.0f), Ease::InOutQuad}, {kFadeSeconds, Scalar(0.0f)}});
    fade.AddEvent(kFadeSeconds, SetInput(Ref<CanvasGroup>(group), false));
    controller->AddState("FadeIn", std::move(fade));
    return controller;
}

std::shared_ptr<AnimatorController> MakeNameBoxController(CanvasGroup* group) {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip open;
    // PopIn returns the clip it was given, so the event lands on `open` itself, at the moment the
    // scaling ends.
    PopIn(open).AddEvent(kPopSeconds, SetInput(Ref<CanvasGroup>(group), true));
    controller->AddState(StringConstants::OpenAnimStr, std::move(open));
    AnimationClip close = PopOut();
    // Input goes off at time 0, not at the end, so a box that is already closing takes no second
    // tap.
    close.AddEvent(0.0f, SetInput(Ref<CanvasGroup>(group), false));
    controller->AddState(StringConstants::CloseAnimStr, std::move(close));
    controller->AddTrigger(StringConstants::CloseAnimStr);
    controller->AddTransition({.from = "",
                               .to = StringConstants::CloseAnimStr,
                               .conditions = {{AnimatorCondition::Kind::Trigger, StringConstants::CloseAnimStr}}});
    return controller;
}

std::shared_ptr<AnimatorController> MakePulseController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip pulse;
    pulse.loop = true;
    // First and last keys are both 1.0, so the loop restarts without a jump; the peak of 1.07
    // comes at 0.6 s.
    pulse.AddTrack(AnimatedProperty::LocalScale, "",
                   {{0.0f, Uniform(1.0f), Ease::InOutQuad},
                    {kPulseSeconds * 0.5f, Uniform(1.07f), Ease::InOutQuad},
                    {kPulseSeconds, Uniform(1.0f)}});
    controller->AddState("Pulse", std::move(pulse));
    return controller;
}

std::shared_ptr<AnimatorController> MakeLevelUpController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip show;
    // Grow rather than PopIn: the alpha track below covers both the appearing and the fading, and
    // PopIn would add a second track for the same property.
    Grow(show);
    // 0.35 + 3.6 = 3.95 s, and the message is gone 0.5 s later, at 4.45 s.
    const float fadeStart = kPopSeconds + kLevelUpHoldSeconds;
    show.AddTrack(AnimatedProperty::CanvasGroupAlpha, "",
                  {{0.0f, Scalar(0.0f)},
                   {kPopSeconds * 0.6f, Scalar(1.0f)},
                   {fadeStart, Scalar(1.0f)},
                   {fadeStart + kLevelUpFadeSeconds, Scalar(0.0f)}});
    controller->AddState("LevelUp", std::move(show));
    return controller;
}

}  // namespace bw
