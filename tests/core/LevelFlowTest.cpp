/*
 * Drives a running game through one level: play, completion, the repeat offer or the summary, and
 * back to the gallery, along with the panel, fade and camera delays beside that path. Each test
 * begins with a loaded game from the fixture, makes a call and moves time on with Advance. Checks
 * sit on both sides of a delay, so the seconds passed to Advance are part of what is tested.
 */
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "interface/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

class LevelFlowTest : public GameFixture {
protected:
    void SetUp() override {
        StartAndLoad();
        Advance(1.0);
    }
    float Alpha(const Ref<CanvasGroup>& group) const { return group->alpha(); }
};

TEST_F(LevelFlowTest, LevelCompletesOnceWhenTriggeredTwice) {
    GameController& gc = controller();
    const int before = GameController::StatData_Current->DAILY_NO_OF_CHALLENGES;
    gc.SetGame();
    EXPECT_EQ(GameController::gameState, GameState::GAME);
    EXPECT_EQ(Alpha(gc.GAME), 1.0f);
    EXPECT_EQ(Alpha(gc.GALLERY), 0.0f);
    gc.BeginLevelCompleteProcess();
    // No time passes between the two calls, so the second meets a completion already under way. It
    // must add nothing: the daily count ends at before + 1, in memory and in the file.
    gc.BeginLevelCompleteProcess();
    EXPECT_EQ(GameController::gameState, GameState::LEVELCOMPLETE);
    Advance(3.0);
    EXPECT_EQ(GameController::StatData_Current->DAILY_NO_OF_CHALLENGES, before + 1);
    EXPECT_EQ(ReadRecord("StatData.json")["DAILY_NO_OF_CHALLENGES"], before + 1);
}

TEST_F(LevelFlowTest, FirstCompletionOffersTheRepeatThenTheSummaryComesDirectly) {
    GameController& gc = controller();
    gc.SetGame();
    gc.BeginLevelCompleteProcess();
    Advance(1.9);
    EXPECT_EQ(Alpha(gc.LEVELREPEAT), 0.0f) << "the offer waits two seconds";
    Advance(0.5);
    EXPECT_EQ(Alpha(gc.LEVELREPEAT), 1.0f) << "shown once its pop-in has played";
    EXPECT_TRUE(gc.StageRepeated);
    EXPECT_EQ(gc.LevelRepeatAnimator->CurrentStateName(), "Idle") << "popped in, now resting";

    // The repeat has been offered by now, so this second completion leads to the summary box.
    gc.SetGame();
    gc.BeginLevelCompleteProcess();
    Advance(2.5);
    EXPECT_EQ(Alpha(gc.SUMMARYBOX), 1.0f);
    gc.ShowGalleryAfterGameEndingFinal();
    EXPECT_EQ(GameController::gameState, GameState::MENU);
    EXPECT_EQ(Alpha(gc.GALLERY), 1.0f);
}

TEST_F(LevelFlowTest, OnlyAGreaterScoreBecomesTheBest) {
    GameController& gc = controller();
    // The rows depend on their order because the best score carries over: 500 sets it, an equal
    // 500 and a lower 300 leave it, and 501 replaces it.
    for (auto [score, best] : {std::pair{500, 500}, {500, 500}, {300, 500}, {501, 501}}) {
        // Setting the flag by hand takes each round past the repeat offer.
        gc.StageRepeated = true;
        gc.SetGame();
        GameController::CURRENTSCORE = score;
        gc.BeginLevelCompleteProcess();
        Advance(2.2);
        EXPECT_EQ(GameController::BESTSCORE, best) << score;
        gc.ShowGalleryAfterGameEndingFinal();
    }
    EXPECT_EQ(ReadRecord("StatData.json")["BESTSCORE"], 501);
}

TEST_F(LevelFlowTest, PendingCloseStillHidesAPanelReopenedWithinHalfASecond) {
    UIController& panels = ui();
    CanvasGroup& share = *controller().SHAREGAME;
    panels.OpenNormalPanel(&share);
    Advance(0.1);
    panels.CloseNormalPanel(&share);
    Advance(0.2);
    // The close asked for at 0.1 s is due half a second later, at 0.6 s. Reopening at 0.3 s shows
    // the panel at once but does not cancel it, so by 0.7 s the panel is hidden.
    panels.OpenNormalPanel(&share);
    EXPECT_EQ(share.alpha(), 1.0f);
    Advance(0.4);
    EXPECT_EQ(share.alpha(), 0.0f);
    EXPECT_FALSE(share.interactable);
    EXPECT_FALSE(share.GetComponent<Animator>()->enabled());
}

TEST_F(LevelFlowTest, SemiTransparentPanelIgnoresInputUntilOpenedAgain) {
    UIController& panels = ui();
    CanvasGroup& gallery = *controller().GALLERY;
    panels.SemiTransDisablePanel(&gallery);
    Advance(0.1);
    EXPECT_FLOAT_EQ(gallery.alpha(), 0.3f);
    EXPECT_FALSE(gallery.interactable);
    EXPECT_FALSE(gallery.blocksRaycasts);
    panels.OpenNormalPanel(&gallery);
    EXPECT_EQ(gallery.alpha(), 1.0f);
    EXPECT_TRUE(gallery.interactable);
    EXPECT_TRUE(gallery.blocksRaycasts);
}

TEST_F(LevelFlowTest, GameFromGalleryLeavesTheGalleryToItsCloseAnimation) {
    GameController& gc = controller();
    CanvasGroup& gallery = *gc.GALLERY;
    // These values stand for a gallery part way through closing. SetGame puts its alpha to 0 at
    // once, whereas SetGameFromGallery must leave the 0.6 alone.
    gallery.SetAlpha(0.6f);
    gallery.interactable = false;
    gc.SetGameFromGallery();
    EXPECT_FLOAT_EQ(gallery.alpha(), 0.6f);
    EXPECT_FALSE(gallery.interactable);
    EXPECT_TRUE(gallery.blocksRaycasts);
    EXPECT_EQ(gc.GAME->alpha(), 1.0f);
    EXPECT_EQ(gc.TOYSELECT->alpha(), 0.0f);
}

TEST_F(LevelFlowTest, FadesReachTheirTargetAndAFadeInAtFullAlphaEndsAtOnce) {
    UIController& panels = ui();
    CanvasGroup& group = *controller().GAME;
    group.SetAlpha(1.0f);
    group.interactable = false;
    panels.FadeInCanvasGroup(&group);
    EXPECT_TRUE(group.interactable);
    // With alpha already 1 the fade has nothing to do, so its coroutine ends inside the call, yet
    // input is still switched on.
    EXPECT_FALSE(panels.PlaneCtrlFaderCR.IsRunning());

    panels.FadeOutCanvasGroup(&group);
    EXPECT_FALSE(group.blocksRaycasts);
    Advance(0.2);
    EXPECT_GT(group.alpha(), 0.0f);
    Advance(0.3);
    EXPECT_EQ(group.alpha(), 0.0f);
    EXPECT_FALSE(panels.PlaneCtrlFaderCR.IsRunning());
}

TEST_F(LevelFlowTest, DelayedCameraDisableCanBeCancelled) {
    GameController& gc = controller();
    ASSERT_TRUE(gc.GameMainCamera);
    gc.MainCamDelayedDisable();
    Advance(0.3);
    // Cancelled at 0.3 s. The check comes 0.8 s after the request, well past the 0.55 s that is
    // enough for the uncancelled request below.
    gc.StopDelayedDisabledCR();
    Advance(0.5);
    EXPECT_TRUE(gc.GameMainCamera->enabled());
    gc.MainCamDelayedDisable();
    Advance(0.55);
    EXPECT_FALSE(gc.GameMainCamera->enabled());
}

}  // namespace
}  // namespace bw
