/*
 * Builds in code the animator controllers of the found star, the star chest and the present box.
 * Tracks address a child by name, or the animated object itself when the name is empty, so "Gift",
 * "LidHinge", "GiftSparkles" and "Lid" must match the objects in the hierarchy. Events placed on
 * the clips call back into the game at set times, which keeps sounds, particles and logic in step
 * with the movement. The star and the chest move between states by parameters and transitions,
 * while the present's controller has none and its states are entered by name.
 */
#include "content/scene/RewardAnimations.h"

#include <vector>

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "rewards/PresentAnimator.h"
#include "rewards/StarChestPrefab.h"
#include "rewards/WoodChestAnimTriggers.h"

namespace bw {
namespace {

constexpr float kStarSwellSeconds = 0.3f;
// Seconds from the start of the collect clip. They must keep rising: the swell ends at 0.3, the
// middle key falls at 0.75, the burst comes at 1.25 and the star is gone at 1.5.
constexpr float kStarBurstAt = 1.25f;
constexpr float kStarGoneAt = 1.5f;
constexpr float kStarSwell = 2.6f;
constexpr float kChestShowSeconds = 0.55f;
constexpr float kChestAppearSeconds = 0.9f;
constexpr float kChestRattleSeconds = 0.5f;
constexpr float kLidOpenSeconds = 0.5f;
constexpr float kLidOpenAngle = 112.0f;
constexpr float kGiftRiseSeconds = 0.6f;
constexpr float kPresentPopSeconds = 0.45f;
constexpr float kPresentCloseSeconds = 0.4f;
constexpr float kPresentBobSeconds = 1.6f;
constexpr float kPresentOpenSeconds = 0.6f;
constexpr float kPresentLidRise = 1.5f;

// A keyframe holds four numbers whatever it animates. Scales, points and angles use the first
// three; an alpha or an on/off flag uses only the first.
glm::vec4 Uniform(float s) { return {s, s, s, 0.0f}; }
glm::vec4 Scalar(float v) { return {v, 0.0f, 0.0f, 0.0f}; }
glm::vec4 Point(glm::vec3 p) { return {p, 0.0f}; }

// Starts at a tenth of the size, and the OutBack ease carries it a little past full size before it
// settles at 1.
AnimationClip PopIn(float seconds) {
    AnimationClip clip;
    clip.AddTrack(AnimatedProperty::LocalScale, "", {{0.0f, Uniform(0.1f), Ease::OutBack}, {seconds, Uniform(1.0f)}});
    return clip;
}

// InBack swells slightly before shrinking. The clip ends at scale zero and does not switch the
// object off; that is left to the code that asked for the close.
AnimationClip ShrinkAway(float seconds) {
    AnimationClip clip;
    clip.AddTrack(AnimatedProperty::LocalScale, "", {{0.0f, Uniform(1.0f), Ease::InBack}, {seconds, Uniform(0.0f)}});
    return clip;
}

// A container that pops in and shrinks away on "close".
std::shared_ptr<AnimatorController> ShowAndClose(float showSeconds, float closeSeconds) {
    auto controller = std::make_shared<AnimatorController>();
    // No transition leads to "Show", so it has to be the state the animator begins in; it is added
    // first.
    controller->AddState("Show", PopIn(showSeconds));
    controller->AddState(StringConstants::CloseAnimStr, ShrinkAway(closeSeconds));
    controller->AddTrigger(StringConstants::CloseAnimStr);
    // The empty `from` ties the transition to no particular state, so a close asked for during the
    // pop-in is also taken.
    controller->AddTransition({.from = "",
                               .to = StringConstants::CloseAnimStr,
                               .conditions = {{AnimatorCondition::Kind::Trigger, StringConstants::CloseAnimStr}}});
    return controller;
}

}  // namespace

std::shared_ptr<AnimatorController> StarCollectController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Hidden");
    AnimationClip collect;
    // The scale runs 1, 2.6 at 0.3 s, 2.34 at 0.75 s, 2.86 at 1.25 s and 0 at 1.5 s: a swell, a
    // slow wobble, then a quick collapse. The ease on a key shapes the stretch that follows it.
    collect.AddTrack(AnimatedProperty::LocalScale, "",
                     {{0.0f, Uniform(1.0f), Ease::OutBack},
                      {kStarSwellSeconds, Uniform(kStarSwell), Ease::InOutQuad},
                      {kStarSwellSeconds + 0.45f, Uniform(kStarSwell * 0.9f), Ease::InOutQuad},
                      {kStarBurstAt, Uniform(kStarSwell * 1.1f), Ease::InBack},
                      {kStarGoneAt, Uniform(0.0f)}});
    // Fired at the key where the collapse begins, so the particles seem to come out of the
    // shrinking star. The controller is looked up when the event fires and skipped if there is
    // none.
    collect.AddEvent(kStarBurstAt, [](Animator&) {
        if (GameController* gc = GameController::Instance.Get()) gc->PlayStarParticles();
    });
    controller->AddState("Collect", std::move(collect));
    controller->AddTrigger(StringConstants::CollectAnimStr);
    controller->AddTransition({.from = "Hidden",
                               .to = "Collect",
                               .conditions = {{AnimatorCondition::Kind::Trigger, StringConstants::CollectAnimStr}}});
    return controller;
}

std::shared_ptr<AnimatorController> ChestParentController() {
    // The closing time comes from the chest's own constant, so changing it there keeps the shrink
    // and the chest's timing equal.
    return ShowAndClose(kChestShowSeconds, StarChestPrefab::kClosingSeconds);
}

std::shared_ptr<AnimatorController> ChestController(StarChestPrefab& chest) {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip appear;
    // A small turn, 8 degrees at 0.45 s and back to straight at 0.9 s, so that the rattle can
    // begin from rest.
    appear.AddTrack(AnimatedProperty::LocalEulerAngles, "",
                    {{0.0f, Point({0, 0, 0}), Ease::InOutQuad},
                     {kChestAppearSeconds * 0.5f, Point({0, 8, 0}), Ease::InOutQuad},
                     {kChestAppearSeconds, Point({0, 0, 0})}});
    // A single key holds the gift invisible for the whole state.
    appear.AddTrack(AnimatedProperty::CanvasGroupAlpha, "Gift", {{0.0f, Scalar(0.0f)}});
    // The chest is captured here, unlike in the rattle's event, which finds its component on the
    // animator's own object. AnimTrigger runs only when the appearance has finished.
    appear.AddEvent(kChestAppearSeconds, [chest = Ref<StarChestPrefab>(&chest)](Animator&) {
        if (chest) chest->AnimTrigger();
    });
    controller->AddState("Appear", std::move(appear));

    // Two shakes while the lid's delayed opening, started as the rattle begins, comes.
    AnimationClip rattle;
    std::vector<Keyframe> shakes;
    // The factors come to 0.25 s a step: keys at 0, 0.25, 0.5, 0.75 and 1 s with angles 0, 4, 0,
    // -4 and 0. The clip therefore lasts one second, and kChestRattleSeconds is the length of one
    // of the two shakes.
    for (int i = 0; i <= 4; ++i) {
        const float z = i % 2 == 0 ? 0.0f : (i == 1 ? 4.0f : -4.0f);
        shakes.push_back(
            {kChestRattleSeconds * 0.25f * static_cast<float>(i) * 2.0f, Point({0, 0, z}), Ease::InOutQuad});
    }
    rattle.AddTrack(AnimatedProperty::LocalEulerAngles, "", std::move(shakes));
    rattle.AddEvent(0.0f, [](Animator& animator) {
        if (auto* triggers = animator.GetComponent<WoodChestAnimTriggers>()) triggers->TriggerMoveChest();
    });
    controller->AddState("Rattle", std::move(rattle));

    AnimationClip open;
    // The bool can end the rattle in mid-shake, so the chest is set upright again before the lid
    // moves.
    open.AddTrack(AnimatedProperty::LocalEulerAngles, "", {{0.0f, Point({0, 0, 0})}});
    open.AddTrack(AnimatedProperty::LocalEulerAngles, "LidHinge",
                  {{0.0f, Point({0, 0, 0}), Ease::OutBack}, {kLidOpenSeconds, Point({kLidOpenAngle, 0, 0})}});
    // The gift stays invisible until 0.3 s, when the lid is well open, and is fully shown at 0.6
    // s. Its scale starts at the same 0.3 s and reaches full size at 0.9 s.
    open.AddTrack(AnimatedProperty::CanvasGroupAlpha, "Gift",
                  {{0.0f, Scalar(0.0f)}, {kLidOpenSeconds * 0.6f, Scalar(0.0f)}, {kGiftRiseSeconds, Scalar(1.0f)}});
    open.AddTrack(AnimatedProperty::LocalScale, "Gift",
                  {{kLidOpenSeconds * 0.6f, Uniform(0.3f), Ease::OutBack}, {kGiftRiseSeconds + 0.3f, Uniform(1.0f)}});
    open.AddTrack(AnimatedProperty::GameObjectActive, "GiftSparkles", {{0.0f, Scalar(1.0f)}});
    controller->AddState("Open", std::move(open));

    // One name serves two parameters: the trigger starts the rattle and the bool opens the lid.
    // Setting the bool alone does not leave "Appear", and no transition leads out of "Open".
    controller->AddTrigger(StringConstants::MoveAnimStr);
    controller->AddBool(StringConstants::MoveAnimStr);
    controller->AddTransition({.from = "Appear",
                               .to = "Rattle",
                               .conditions = {{AnimatorCondition::Kind::Trigger, StringConstants::MoveAnimStr}}});
    controller->AddTransition({.from = "Rattle",
                               .to = "Open",
                               .conditions = {{AnimatorCondition::Kind::BoolTrue, StringConstants::MoveAnimStr}}});
    return controller;
}

std::shared_ptr<AnimatorController> PresentContainerController() {
    return ShowAndClose(kPresentPopSeconds, kPresentCloseSeconds);
}

std::shared_ptr<AnimatorController> PresentController(glm::vec3 lidRest) {
    auto controller = std::make_shared<AnimatorController>();
    // State names come from PresentAnimator, so the controller and the code that plays the states
    // cannot drift apart. The clip is moved in and must not be used afterwards.
    auto state = [&](PresentAnimator::AnimNames name, AnimationClip clip) {
        controller->AddState(PresentAnimator::StateName(name), std::move(clip));
    };
    AnimationClip idle;
    idle.loop = true;
    // At half time the box is 3 percent wider and 3 percent lower. The first and last keys are
    // equal, so the loop has no jump.
    idle.AddTrack(AnimatedProperty::LocalScale, "",
                  {{0.0f, Uniform(1.0f), Ease::InOutQuad},
                   {kPresentBobSeconds * 0.5f, {1.03f, 0.97f, 1.03f, 0.0f}, Ease::InOutQuad},
                   {kPresentBobSeconds, Uniform(1.0f)}});
    state(PresentAnimator::AnimNames::Idle, std::move(idle));

    AnimationClip breath;
    breath.loop = true;
    breath.AddTrack(
        AnimatedProperty::LocalScale, "",
        {{0.0f, Uniform(1.0f), Ease::InOutQuad}, {0.4f, Uniform(1.08f), Ease::InOutQuad}, {0.8f, Uniform(1.0f)}});
    state(PresentAnimator::AnimNames::Breath, std::move(breath));

    AnimationClip jump;
    // The positions are absolute, not added to where the present stands. It must therefore rest at
    // the origin of its container, and be placed by moving the container.
    jump.AddTrack(AnimatedProperty::LocalPosition, "",
                  {{0.0f, Point({0, 0, 0}), Ease::OutQuad},
                   {0.25f, Point({0, 0.5f, 0}), Ease::InQuad},
                   {0.5f, Point({0, 0, 0})}});
    state(PresentAnimator::AnimNames::Jump, std::move(jump));

    AnimationClip open;
    // The box is squashed to 0.82 of its height at 0.12 s and springs back by 0.35 s. The lid
    // leaves at 0.1 s, close to the deepest point, as if thrown off.
    open.AddTrack(AnimatedProperty::LocalScale, "",
                  {{0.0f, Uniform(1.0f), Ease::OutQuad},
                   {0.12f, {1.12f, 0.82f, 1.12f, 0.0f}, Ease::OutBack},
                   {0.35f, Uniform(1.0f)}});
    open.AddTrack(AnimatedProperty::LocalPosition, "Lid",
                  {{0.1f, Point(lidRest), Ease::OutQuad},
                   {kPresentOpenSeconds, Point(lidRest + glm::vec3(0.6f, kPresentLidRise, -0.3f))}});
    open.AddTrack(AnimatedProperty::LocalEulerAngles, "Lid",
                  {{0.1f, Point({0, 0, 0}), Ease::OutQuad}, {kPresentOpenSeconds, Point({-25, 0, -38})}});
    // Placed on the lid's last key, so IsOpened runs when the lid has come to rest at 0.6 s. The
    // component is looked up on the object that carries this animator.
    open.AddEvent(kPresentOpenSeconds, [](Animator& animator) {
        if (auto* present = animator.GetComponent<PresentAnimator>()) present->IsOpened();
    });
    state(PresentAnimator::AnimNames::Open, std::move(open));

    AnimationClip explode;
    explode.AddTrack(
        AnimatedProperty::LocalScale, "",
        {{0.0f, Uniform(1.0f), Ease::OutQuad}, {0.2f, Uniform(1.35f), Ease::InQuad}, {0.4f, Uniform(0.0f)}});
    state(PresentAnimator::AnimNames::Explode, std::move(explode));

    AnimationClip close;
    // Starts from exactly the offset and angles that Open ends with. Change them in both clips
    // together, or the lid jumps when the closing begins.
    close.AddTrack(AnimatedProperty::LocalPosition, "Lid",
                   {{0.0f, Point(lidRest + glm::vec3(0.6f, kPresentLidRise, -0.3f)), Ease::InQuad},
                    {kPresentOpenSeconds, Point(lidRest)}});
    close.AddTrack(AnimatedProperty::LocalEulerAngles, "Lid",
                   {{0.0f, Point({-25, 0, -38}), Ease::InQuad}, {kPresentOpenSeconds, Point({0, 0, 0})}});
    close.AddEvent(kPresentOpenSeconds, [](Animator& animator) {
        if (auto* present = animator.GetComponent<PresentAnimator>()) present->IsClosed();
    });
    state(PresentAnimator::AnimNames::Close, std::move(close));
    return controller;
}

}  // namespace bw
