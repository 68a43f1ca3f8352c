/*
 * Steps a UI scene in fixed frames and checks what an animator writes to the objects it drives:
 * the pop-in and close of a panel, switches on a bool, looping tracks with events, cloning, and
 * cross-fades. The base fixture builds a panel with its animator and a ready-made controller; the
 * derived one swaps in a controller of its own that drives a child. Tests change parameters or
 * call the animator, run some time, then read the state name and the object's properties. Nothing
 * moves between calls to Run, so each check sees the result of the last frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/PanelAnimations.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTestScene.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

// Every time passed to Run is a multiple of this, so each sample point falls on a whole frame.
constexpr float kFrame = 0.01f;

class AnimatorTest : public UiTestScene {
public:
    void SetUp() override {
        UiTestScene::SetUp();
        panel = &Node(nullptr, "Panel", {540, 960}, {600, 600});
        group = panel->gameObject().AddComponent<CanvasGroup>();
        animator = panel->gameObject().AddComponent<Animator>();
        animator->SetController(MakePanelAnimatorController("Open", "close", "Idle"));
    }
    // Adding 0.5 rounds to the nearest frame. A float difference such as 0.31 - 0.18 may divide to
    // just under 13, and plain truncation would then lose a frame.
    void Run(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    float scale() const { return panel->localScale.x; }

    RectTransform* panel = nullptr;
    CanvasGroup* group = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PanelPopsInOvershootingThenIdles) {
    struct Sample {
        float at;
        const char* state;
        float scale;
        float alpha;
    };
    const Sample samples[] = {{0.01f, "Open", 0.87f, 0.1f}, {0.18f, "Open", 1.05f, 0.99f}, {0.31f, "Idle", 1.0f, 1.0f}};
    float now = 0.0f;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // Run takes a duration, not a point in time, so only the gap since the last sample is
        // stepped: 0.01, then 0.17, then 0.13 s.
        Run(s.at - now);
        now = s.at;
        EXPECT_EQ(animator->CurrentStateName(), s.state);
        EXPECT_NEAR(scale(), s.scale, 0.01f);
        EXPECT_NEAR(group->alpha(), s.alpha, 0.01f);
    }
}

TEST_F(AnimatorTest, EndedStateLeavesItsPropertiesToCode) {
    Run(0.5f);
    group->SetAlpha(0.3f);  // a half-shown panel, set by code after the pop-in
    // The state has ended by now, so a second half second must leave the 0.3 alone. An animator
    // that kept writing its last key would put alpha back to 1.
    Run(0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.3f);

    animator->SetTrigger("close");
    Run(0.21f);
    EXPECT_EQ(animator->CurrentStateName(), "close");
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_NEAR(scale(), 0.85f, 1e-4f);
    // The state stays "close", but its clip is over, so the value set here has to survive another
    // second of frames.
    group->SetAlpha(1.0f);
    Run(1.0f);
    EXPECT_EQ(animator->CurrentStateName(), "close");
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(AnimatorTest, CloseInterruptsThePopInAndRebindStartsOver) {
    // At 0.1 s "Open" is still playing, so the trigger has to cut into a running state and not
    // only leave "Idle".
    Run(0.1f);
    animator->SetTrigger("close");
    Run(0.05f);
    EXPECT_EQ(animator->CurrentStateName(), "close");
    EXPECT_FALSE(animator->GetTrigger("close"));  // used up by the transition

    animator->SetEnabled(false);
    const float frozen = group->alpha();
    // Set while disabled, this trigger stays pending until Rebind. If Rebind kept it, the animator
    // would go to "close" after being enabled and never reach "Idle" below.
    animator->SetTrigger("close");
    Run(0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), frozen);  // disabled: no time passes, nothing is written

    animator->Rebind();  // default state, pending trigger dropped
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    Run(0.4f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

// Two states of a child "Icon": "Off", and a looping "On" while the bool "lit" holds.
class TrackAnimatorTest : public AnimatorTest {
public:
    void SetUp() override {
        // Must run first: it creates the panel and the animator used below, and its panel
        // controller is then replaced at the end.
        AnimatorTest::SetUp();
        icon = &Picture(panel, "Icon", {0, 0}, {100, 100});
        icon->type = ImageType::Filled;
        auto controller = std::make_shared<AnimatorController>();
        AnimationClip off;
        // A single key holds its value for the whole state. The active flag travels in a vec4 like
        // the other properties: 0 switches the object off, 1 switches it on.
        off.AddTrack(AnimatedProperty::GameObjectActive, "Icon", {{0.0f, glm::vec4(0.0f)}});
        AnimationClip on;
        on.loop = true;
        on.AddTrack(AnimatedProperty::GameObjectActive, "Icon", {{0.0f, glm::vec4(1.0f)}});
        // This and the following tracks run from 0 to 1 s, so one loop lasts a second and a value
        // at time t is the fraction t of the way between its two keys.
        on.AddTrack(AnimatedProperty::AnchoredPosition, "Icon",
                    {{0.0f, glm::vec4(0.0f)}, {1.0f, glm::vec4(100, 50, 0, 0)}});
        on.AddTrack(AnimatedProperty::LocalRotationZ, "Icon", {{0.0f, glm::vec4(0.0f)}, {1.0f, glm::vec4(90.0f)}});
        on.AddTrack(AnimatedProperty::GraphicColor, "Icon", {{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(0, 0, 1, 1)}});
        on.AddTrack(AnimatedProperty::ImageFillAmount, "Icon", {{0.0f, glm::vec4(0.0f)}, {1.0f, glm::vec4(1.0f)}});
        // The callbacks capture the fixture by pointer, so they may only fire while passes is
        // still alive.
        on.AddEvent(0.0f, [this](Animator&) { passes.push_back("start"); });
        on.AddEvent(0.5f, [this](Animator&) { passes.push_back("half"); });
        controller->AddState("Off", off);
        controller->AddState("On", on);
        controller->AddBool("lit");
        controller->AddTransition(
            {.from = "Off", .to = "On", .conditions = {{AnimatorCondition::Kind::BoolTrue, "lit"}}});
        controller->AddTransition(
            {.from = "On", .to = "Off", .conditions = {{AnimatorCondition::Kind::BoolFalse, "lit"}}});
        animator->SetController(controller);
    }
    Image* icon = nullptr;
    std::vector<std::string> passes;
};

TEST_F(TrackAnimatorTest, BoolSwitchesStatesAndTracksWriteTheirProperties) {
    Run(0.1f);
    EXPECT_FALSE(icon->gameObject().activeSelf());
    animator->SetBool("lit", true);
    Run(0.26f);  // one frame to switch, then 0.25 s into "On"
    EXPECT_EQ(animator->CurrentStateName(), "On");
    EXPECT_TRUE(icon->gameObject().activeSelf());
    const auto* rect = icon->rectTransform();
    // A quarter of the way from 0 to 100. One frame moves x by 1, y by 0.5 and the angle by 0.9
    // degrees, so the tolerances here accept a slip of less than one frame.
    EXPECT_NEAR(rect->anchoredPosition.x, 25.0f, 0.6f);
    EXPECT_NEAR(rect->anchoredPosition.y, 12.5f, 0.3f);
    EXPECT_NEAR(rect->localEulerAngles().z, 22.5f, 0.6f);
    // The colour goes from white to blue, so red falls from 1 to 0 and stands at 0.75 after a
    // quarter.
    EXPECT_NEAR(icon->color.r, 0.75f, 0.01f);
    EXPECT_NEAR(icon->fillAmount(), 0.25f, 0.01f);

    // From 0.25 s this reaches 2.75 s. "start" falls at 0, 1 and 2 s and "half" at 0.5, 1.5 and
    // 2.5 s, which gives the three pairs.
    Run(2.5f);  // two more rounds and a half: each pass fires each event once
    EXPECT_EQ(passes, (std::vector<std::string>{"start", "half", "start", "half", "start", "half"}));
    animator->SetBool("lit", false);
    Run(0.02f);
    EXPECT_EQ(animator->CurrentStateName(), "Off");
    EXPECT_FALSE(icon->gameObject().activeSelf());
}

TEST_F(TrackAnimatorTest, ContentMistakesLogOnceAndChangeNothing) {
    LogCapture log;
    animator->SetTrigger("nope");
    animator->SetTrigger("nope");
    animator->Play("Missing");
    // The tracks find their target by name, so after the rename the lookup of "Icon" fails. Five
    // tracks over ten frames miss it, yet a single log line is expected.
    icon->gameObject().name = "Renamed";
    animator->Rebind();
    animator->Play("On");
    EXPECT_EQ(animator->CurrentStateName(), "On");
    Run(0.1f);
    EXPECT_EQ(log.Problems("no trigger \"nope\""), 1);
    EXPECT_EQ(log.Problems("no state \"Missing\""), 1);
    EXPECT_EQ(log.Problems("no child \"Icon\""), 1);
}

TEST_F(TrackAnimatorTest, CloneAnimatesItsOwnChildren) {
    Run(0.05f);  // the original has looked up its targets by now
    GameObject* copy = scene().Instantiate(panel->gameObject());
    auto* copyAnimator = copy->GetComponent<Animator>();
    // Only the copy's bool is set. Had the copy kept the original's looked-up targets, it would
    // light the original icon and leave its own off.
    copyAnimator->SetBool("lit", true);
    Run(0.3f);
    EXPECT_TRUE(copy->transform().Find("Icon")->gameObject().activeSelf());
    EXPECT_FALSE(icon->gameObject().activeSelf());
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// 3D tracks move and turn an object; a cross-fade carries the object from where it stood into the new
// state over the fade, instead of jumping.
TEST_F(AnimatorTest, CrossFadesBlendPositionAndRotationFromWhereTheObjectStood) {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip up;
    // An empty path addresses the animator's own object, here the panel.
    up.AddTrack(AnimatedProperty::LocalPosition, "", {{0.0f, {0, 0, 0, 0}}, {1.0f, {0, 2, 0, 0}}});
    up.AddTrack(AnimatedProperty::LocalEulerAngles, "", {{0.0f, {0, 0, 0, 0}}, {1.0f, {0, 90, 0, 0}}});
    controller->AddState("Up", std::move(up));
    AnimationClip rest;
    rest.loop = true;
    rest.AddTrack(AnimatedProperty::LocalPosition, "", {{0.0f, {0, 0, 0, 0}}, {1.0f, {0, 0, 0, 0}}});
    controller->AddState("Rest", std::move(rest));
    animator->SetController(controller);
    // "Up" was added first and is the state the animator starts in. One second takes it to its
    // last keys.
    Run(1.0f);
    EXPECT_NEAR(panel->localPosition.y, 2.0f, 1e-3f);
    EXPECT_NEAR(panel->localEulerAngles().y, 90.0f, 0.1f);

    animator->CrossFade("Rest", 0.5f);
    Run(0.25f);
    EXPECT_NEAR(panel->localPosition.y, 1.0f, 0.1f) << "half way through the fade, half way down";
    // Together 0.55 s, just past the 0.5 s fade, so only "Rest" decides the position.
    Run(0.3f);
    EXPECT_NEAR(panel->localPosition.y, 0.0f, 1e-3f);
    EXPECT_EQ(animator->CurrentStateName(), "Rest");
}

}  // namespace
}  // namespace bw
