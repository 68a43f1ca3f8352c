/*
 * Checks how coins, experience, stars and level progress move from the game's totals to the
 * record, the file and the screen. The totals change at once, while texts and bars run towards
 * them over a few seconds, so each test sets or updates a total, advances time and then reads the
 * display. The totals are static, so a test that needs a known start sets it itself.
 */
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "interface/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

class TotalsTest : public GameFixture {
protected:
    void SetUp() override {
        StartAndLoad();
        // Four seconds is longer than these tests allow a bar to settle, so movements begun by
        // loading have time to end.
        Advance(4.0);
    }
    float ExpFill() const { return controller().ExpLevelFillerBar->fillAmount(); }
};

TEST_F(TotalsTest, ExperiencePassingTheThresholdRaisesOneLevelPerUpdate) {
    GameController& gc = controller();
    struct Step {
        int levelBefore;
        int exp;
        int levelAfter;
        float fill;  // after the bar has settled
    };
    // The thresholds start at 3000 and grow by 6000 a level. With 20000 at level 1, both 9000 and
    // 15000 are passed, yet one update raises the level only to 2; the next call makes it 3.
    const Step steps[] = {
        {0, 3000, 0, 1.0f},                  // equal is not enough
        {0, 3001, 1, 0.0f},                  // level-up, bar driven to 0
        {1, 3001, 1, 1.0f / 6000.0f},        // the next update shows the new level's bar
        {1, 20000, 2, 0.0f},                 // threshold 9000
        {2, 20000, 3, 0.0f},                 // threshold 15000
        {3, 20000, 3, 11000.0f / 12000.0f},  // threshold 21000 not passed
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.exp);
        GameController::LEVEL = step.levelBefore;
        GameController::EXP = step.exp;
        gc.UpdateExpTextAndBar();
        Advance(3.2);
        EXPECT_EQ(GameController::LEVEL, step.levelAfter);
        EXPECT_NEAR(ExpFill(), step.fill, 1e-4f);
        EXPECT_EQ(gc.expText->text, "EXP " + std::to_string(step.exp));
    }
    EXPECT_EQ(ReadRecord("StatData.json")["LEVEL"], 3);
    EXPECT_EQ(gc.levelText->text, "4");
}

TEST_F(TotalsTest, LevelUpMessageUsesTheNameUnlessItIsTheDefault) {
    GameController& gc = controller();
    // The name "{0}" shows that a name is put into the message as plain text and is not taken for
    // a placeholder.
    for (auto [name, message] : {std::pair{"ANNA", "ANNA , you are now at Level"},
                                 {"PLAYER", "You are now at Level"},
                                 {"{0}", "{0} , you are now at Level"}}) {
        GameController::StatData_Current->PLAYERNAME = name;
        // Going back to level 0 lets 3001 pass the first threshold again, so every name gets its
        // own level-up.
        GameController::LEVEL = 0;
        GameController::EXP = 3001;
        gc.UpdateExpTextAndBar();
        Advance(0.1);
        EXPECT_EQ(gc.LevelUpAnimMsgTxt->text, message);
        EXPECT_EQ(gc.LevelUpAnimNumberTxt->text, "2");
        EXPECT_TRUE(gc.LevelUpAnimator->enabled());
        Advance(4.8);
        EXPECT_FALSE(gc.LevelUpAnimator->enabled());
    }
}

TEST_F(TotalsTest, CoinsChangeAtOnceAndTheTextCountsToTheTotal) {
    GameController& gc = controller();
    const int start = GameController::COINS;
    gc.UpdateCoins(GameController::COINS + 100);
    // The second call comes before the text has moved. It must build on the new total and not on
    // the number shown, so the sum is start + 200.
    gc.UpdateCoins(GameController::COINS + 100);
    EXPECT_EQ(GameController::COINS, start + 200);
    EXPECT_EQ(GameController::StatData_Current->COINS, start + 200);
    Advance(1.5);
    const int shown = std::stoi(gc.coinsText->text);
    // Half way through, the text lies strictly between the old and new totals; by 3.1 s it has
    // arrived.
    EXPECT_GT(shown, start);
    EXPECT_LT(shown, start + 200);
    Advance(1.6);
    EXPECT_EQ(gc.coinsText->text, std::to_string(start + 200));
    EXPECT_EQ(ReadRecord("StatData.json")["COINS"], start + 200);

    gc.UpdateCoinsWithoutSaving(GameController::COINS + 7);
    EXPECT_EQ(GameController::StatData_Current->COINS, start + 207);
    // The extra 7 coins are in the record in memory, but the file still holds the last saved
    // total.
    EXPECT_EQ(ReadRecord("StatData.json")["COINS"], start + 200);
}

TEST_F(TotalsTest, SoapProgressIsFinishedStagesPlusTheCutShareOfTheCurrentOne) {
    GameController& gc = controller();
    struct Case {
        int stages, stage, cut, total;
        float fill;
    };
    // One finished stage plus 30 of 120 particles is 1.25 stages, and 1.25 / 4 = 0.3125. Likewise
    // (1 + 10 / 100) / 5 = 0.22. With no stages and no particles there is nothing to divide by,
    // and the result is 2.
    const Case cases[] = {{4, 1, 30, 120, 0.3125f}, {5, 1, 10, 100, 0.22f}, {0, 0, 0, 0, 2.0f}};
    for (const Case& c : cases) {
        gc.TotalSoapStages = c.stages;
        gc.CurrentSoapStage = c.stage;
        gc.CurrentStageSoapParticlesCut = c.cut;
        gc.TotalSoapParticlesCurrentStage = c.total;
        EXPECT_FLOAT_EQ(gc.SoapLevelProgress(), c.fill);
    }
}

TEST_F(TotalsTest, ProgressBarAllowsFinishingAboveThirtyPercentAndHidesItsEdgeNearTheEnds) {
    GameController& gc = controller();
    // Outside soap the bar shows what the cut measured.
    gc.SpawnMgr->CurrentMode = GameModes::GlassCeramic;
    // Exactly 0.3 does not yet allow finishing; the value must be greater.
    for (auto [fill, allowed] : {std::pair{0.3125f, true}, {0.3f, false}, {0.95f, true}}) {
        gc.UpdateGameLevelProgressFillerBar(fill);
        EXPECT_EQ(ui().AllowLevelFinish, allowed) << fill;
        Advance(2.1);
        EXPECT_FLOAT_EQ(gc.LevelProgressFillerBar->fillAmount(), fill);
    }
    // The bar still stands at 0.95 from the last row, close enough to the end for its edge to be
    // hidden.
    EXPECT_EQ(gc.NonKS_LevelProgressFillerEdgeCG->alpha(), 0.0f);
    gc.UpdateGameLevelProgressFillerBar(0.5f);
    Advance(2.1);
    EXPECT_EQ(gc.NonKS_LevelProgressFillerEdgeCG->alpha(), 1.0f);
}

TEST_F(TotalsTest, StarsShowTheGlowWhenAllNineAreCollected) {
    GameController& gc = controller();
    GameController::CURRENTSTARS = 9;
    gc.UpdateStarsTextAndBar();
    Advance(3.1);
    EXPECT_EQ(gc.StarsCollectedTxt->text, "9/9");
    EXPECT_TRUE(gc.AllStarsCollectedGlowBox->activeSelf());
    EXPECT_FLOAT_EQ(gc.StarCollectionFillerBar->fillAmount(), 1.0f);
    GameController::CURRENTSTARS = 4;
    gc.UpdateStarsTextAndBar();
    // No time has passed since the update, so the glow must go off in the call itself.
    EXPECT_FALSE(gc.AllStarsCollectedGlowBox->activeSelf());
    EXPECT_EQ(ReadRecord("StatData.json")["CURRENTSTARS"], 4);
}

}  // namespace
}  // namespace bw
