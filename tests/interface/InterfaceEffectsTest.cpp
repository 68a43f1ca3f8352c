/*
 * Starts the game with a saved player name and drives the interface's fades, delayed hiding and
 * icon flight, moving game time on with Advance between checks. Checks are often placed shortly
 * before and after a step should end, so they test its duration as well as its result. Most tests
 * build what an effect needs instead of playing a level: tips and a spawner bound to the
 * interface, bare canvas groups, or a toy under the spawn manager's transform. These have to be in
 * place before the effect starts.
 */
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "core/MyUtils.h"
#include "interface/UIController.h"
#include "levelend/LevelRepeat.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "support/GameFixture.h"
#include "support/TestLinks.h"

namespace bw {
namespace {

class InterfaceEffectsTest : public GameFixture {
protected:
    void SetUp() override {
        // The record is written before StartAndLoad so that the game finds the name already set
        // when it loads.
        folder.Write("StatData.json", R"({"PLAYERNAME":"MIA","SET_NAME":true})");
        StartAndLoad();
        Advance(2.5);
    }
    Scene& scene() const { return app->engine().scene(); }
    // Tips and a spawn manager of the test's own, in place of the interface's.
    TestTips& Tips() {
        // Each call adds a new component and binds it, so a test that calls this in a loop counts
        // its tips from the start in every pass.
        TestTips& tips = *ui().gameObject().AddComponent<TestTips>();
        ui().Tut.Bind(tips);
        return tips;
    }
    TestSpawner& Spawner() {
        TestSpawner& spawner = *ui().gameObject().AddComponent<TestSpawner>();
        ui().Spwn.Bind(spawner);
        return spawner;
    }
    CanvasGroup& NewGroup(float alpha) const {
        CanvasGroup& group = *scene().CreateObjectWith<RectTransform>("Group")->AddComponent<CanvasGroup>();
        group.SetAlpha(alpha);
        return group;
    }
    // The toy the spawn manager would have made, hidden until the icon has flown.
    GameObject& SpawnToy() const {
        GameObject& toy = *scene().CreateObject("Toy", ui().SpawnMgrTransform.Get());
        // The renderer sits on a child, so hiding the toy has to reach below its root object.
        scene().CreateObject("Body", &toy.transform())->AddComponent<MeshRenderer>();
        toy.SetActive(false);
        return toy;
    }
    // Brings up the controls a level would show, without playing one, so that a later fade has
    // something to take away.
    void ShowInLevelControls() const {
        ui().EnableJoystick(true);
        MyUtils::EnableCG(ui().PlaneControls.Get());
        MyUtils::EnableCG(ui().FinishLevelButton.Get());
    }
};

TEST_F(InterfaceEffectsTest, KnifeDragFadesTheControlsAndTheFinishControlOnlyWhenTheLevelMayEnd) {
    // Both passes use the same interface, so each sets the controls and the permission again
    // before it fades.
    for (bool allowFinish : {false, true}) {
        SCOPED_TRACE(allowFinish);
        TestTips& tips = Tips();
        tips.TipsEnabled = true;
        ShowInLevelControls();
        ui().AllowLevelFinish = allowFinish;
        ui().FadeOutAllControls(true);
        EXPECT_FALSE(ui().JoystickCG->interactable) << "input goes at once";
        Advance(0.5);
        EXPECT_EQ(ui().PlaneControls->alpha(), 0.0f);
        EXPECT_EQ(ui().JoystickCG->alpha(), 0.0f);
        // Without permission to finish, the finish control is left alone and stays at 1; with it,
        // the control fades to 0 like the others and the tip is shown.
        EXPECT_EQ(ui().FinishLevelButton->alpha(), allowFinish ? 0.0f : 1.0f);
        EXPECT_EQ(tips.EndGameShows, allowFinish ? 1 : 0);

        ui().FadeOutAllControls(false);
        Advance(0.5);
        EXPECT_EQ(ui().JoystickCG->alpha(), 1.0f);
        EXPECT_EQ(ui().FinishLevelButton->alpha(), 1.0f);
        // The finish control is back in both cases, but its animation runs only when the level may
        // end.
        EXPECT_EQ(ui().FinishLevelBtnAnim->enabled(), allowFinish);
        EXPECT_EQ(tips.EndGameShows, allowFinish ? 1 : 0) << "the tip shows once";
    }
}

TEST_F(InterfaceEffectsTest, GroupsFadeStrictlyOneAfterAnother) {
    CanvasGroup& a = NewGroup(1.0f);
    CanvasGroup& b = NewGroup(1.0f);
    CanvasGroup& c = NewGroup(1.0f);
    // Three fades in about 0.33 s give each group about 0.11 s. At 0.1 s the first is still
    // fading, at 0.2 s the second is, at 0.3 s the third has begun, and at 0.45 s all are done.
    ui().StartRoutine(ui().FadeGameObjects({&a, &b, &c}, true));
    Advance(0.1);
    EXPECT_LT(a.alpha(), 1.0f);
    EXPECT_EQ(b.alpha(), 1.0f);
    Advance(0.1);
    EXPECT_EQ(a.alpha(), 0.0f);
    EXPECT_LT(b.alpha(), 1.0f);
    EXPECT_EQ(c.alpha(), 1.0f);
    Advance(0.1);
    EXPECT_GT(c.alpha(), 0.0f) << "about a third of a second in all";
    Advance(0.15);
    EXPECT_EQ(c.alpha(), 0.0f);

    CanvasGroup& shown = NewGroup(1.0f);
    shown.interactable = false;
    CanvasGroup& hidden = NewGroup(0.0f);
    ui().StartRoutine(ui().FadeGameObjects({&shown, &hidden}, false));
    // No Advance comes before this check, so input must be on as soon as StartRoutine returns, not
    // once the fade ends.
    EXPECT_TRUE(shown.interactable);
    // 0.05 s is less than one group's share of the time. Had the shown group used up its own fade,
    // the hidden one would still be at 0.
    Advance(0.05);
    EXPECT_GT(hidden.alpha(), 0.0f) << "a group already shown passes on at once";
}

TEST_F(InterfaceEffectsTest, HidingTheToyWaitsASecondAndShowingCancelsIt) {
    ui().SetToyRenderersForSmoothUI(false);
    EXPECT_FALSE(ui().HideToyRenderersCR.IsRunning()) << "no toy: nothing to schedule";

    GameObject& toy = SpawnToy();
    toy.SetActive(true);
    MeshRenderer& body = *toy.GetComponentInChildren<MeshRenderer>(true);
    ui().SetToyRenderersForSmoothUI(false);
    // The checks fall at 0.9 s and 1.1 s, on both sides of the one-second delay.
    Advance(0.9);
    EXPECT_TRUE(body.enabled());
    Advance(0.2);
    EXPECT_FALSE(body.enabled());

    ui().SetToyRenderersForSmoothUI(true);
    EXPECT_TRUE(body.enabled()) << "showing is at once";
    ui().SetToyRenderersForSmoothUI(false);
    // The hide is cancelled at 0.5 s and the check comes at 1.5 s, well after the hide would have
    // fired at 1 s.
    Advance(0.5);
    ui().SetToyRenderersForSmoothUI(true);
    Advance(1.0);
    EXPECT_TRUE(body.enabled()) << "the pending hide was cancelled";
}

TEST_F(InterfaceEffectsTest, ToyIconFliesToTheCentreGrowsThenFadesAsTheToyAppears) {
    GameObject& toy = SpawnToy();
    TestSpawner& spawner = Spawner();
    // With painting on, the end of the flight must also switch the spawner to its painting view,
    // which is checked last.
    spawner.IsPaintingObject = true;
    auto& safeArea = static_cast<RectTransform&>(*ui().CanvasSafeArea);
    GameObject& icon = *scene().CreateObjectWith<RectTransform>("ToyIcon", &safeArea);
    auto& iconRect = static_cast<RectTransform&>(icon.transform());
    // The icon is placed from the corner, while the copy's flight ends at position zero in the
    // centre, so the copy cannot simply take over the icon's numbers.
    iconRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    iconRect.anchoredPosition = {90.0f, 120.0f};  // near the lower left corner
    iconRect.sizeDelta = {160.0f, 160.0f};
    auto picture = std::make_shared<Texture>();
    icon.AddComponent<RawImage>()->texture = picture;

    ui().ExpandSelectableFromMenu(&icon);
    // The flying copy goes just above the top bar, so it passes over the menus but under the bar.
    Transform* flying = nullptr;
    for (Transform* child : safeArea.Children()) {
        // The copy carries the icon's name, so the original has to be ruled out by its address.
        if (child != &iconRect && child->gameObject().name == "ToyIcon") flying = child;
    }
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->GetSiblingIndex(), ui().TopBar->GetSiblingIndex() + 1);
    auto& copy = static_cast<RectTransform&>(*flying);
    EXPECT_NE(copy.anchoredPosition, glm::vec2(0.0f)) << "starts where the icon is";
    // Counted from the start of the flight, the copy is at the centre by 0.45 s, fully grown with
    // the toy showing by 0.9 s, half faded at 1.05 s and finished by 1.3 s.
    Advance(0.45);
    EXPECT_EQ(copy.anchoredPosition, glm::vec2(0.0f));
    EXPECT_FALSE(toy.activeSelf());
    Advance(0.45);
    EXPECT_FLOAT_EQ(copy.localScale.x, UIController::kIconGrownScale);
    EXPECT_TRUE(toy.activeSelf());
    EXPECT_EQ(ui().CurrentToyIconTex, picture);
    Advance(0.15);
    const float fading = copy.GetComponent<RawImage>()->color.a;
    EXPECT_GT(fading, 0.0f);
    EXPECT_LT(fading, 1.0f);
    Advance(0.25);
    EXPECT_TRUE(spawner.PaintingView);
    EXPECT_EQ(scene().Find("ToyIcon")->transform().parent(), &safeArea);
    EXPECT_EQ(safeArea.GetChild(safeArea.childCount() - 1), &iconRect) << "the copy is gone";
}

TEST_F(InterfaceEffectsTest, LevelEndFadesTheControlsAndTheReplayBringsThemBack) {
    GameController& gc = controller();
    gc.SetGame();
    ShowInLevelControls();
    // The animators are switched off first, so finding one enabled at the end shows that the
    // replay turned it on.
    ui().SetGameModeAnimators(false);
    gc.BeginLevelCompleteProcess();
    Advance(2.5);
    EXPECT_EQ(ui().JoystickCG->alpha(), 0.0f);
    EXPECT_EQ(ui().PlaneControls->alpha(), 0.0f);
    Object("LEVELREPEAT").GetComponent<LevelRepeat>()->ReplayGameDoubleSizeToy();
    Advance(0.5);
    EXPECT_EQ(ui().JoystickCG->alpha(), 1.0f);
    EXPECT_EQ(ui().PlaneControls->alpha(), 1.0f);
    EXPECT_TRUE(ui().GameModeAnimators.front()->enabled());
}

}  // namespace
}  // namespace bw
