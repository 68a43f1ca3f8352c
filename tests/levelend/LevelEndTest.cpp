/*
 * Plays the end of a level through the running game, from the last cut to the gallery or a repeat
 * of the toy. A case calls PlayLevel to record the starting totals and add gains, then ends the
 * level either straight into the summary or through the repeat offer, whose countdown leads to the
 * summary. Closing the summary can pay coins and show a further offer before the menu returns.
 * Scores, coins and game state are static, so cases set the values they depend on, and Advance
 * moves the game's time to each expected moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/GameController.h"
#include "interface/UIController.h"
#include "levelend/LevelRepeat.h"
#include "levelend/SummaryAndScoring.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"
#include "support/TestLinks.h"

namespace bw {
namespace {

TEST(LevelTimeText, WholeMinutesKeepCountingPastAnHour) {
    // Minutes do not roll over into hours: 3610 s is 60 minutes and 10 seconds, shown as 60:10.
    for (auto [seconds, text] : std::vector<std::pair<int, const char*>>{
             {0, "00:00"}, {89, "01:29"}, {90, "01:30"}, {3610, "60:10"}, {4510, "75:10"}}) {
        EXPECT_EQ(SummaryAndScoring::FormatLevelTime(seconds), text) << seconds;
    }
}

TEST(ClosingLine, DefaultNameGetsOnlyTheExclamation) {
    EXPECT_EQ(SummaryAndScoring::ClosingLine("What a clean cut", "PLAYER"), "What a clean cut!");
    EXPECT_EQ(SummaryAndScoring::ClosingLine("What a clean cut", "Mia"), "What a clean cut, Mia!");
}

// A loaded game with a named player and 100 saved coins, plus helpers that play a level and finish
// it.
class LevelEndTest : public GameFixture {
protected:
    void SetUp() override {
        // Written before the game starts, so that loading picks up the name and the coins.
        folder.Write("StatData.json", R"({"PLAYERNAME":"MIA","SET_NAME":true,"COINS":100})");
        StartAndLoad();
        Advance(1.0);
    }
    SummaryAndScoring& summary() const { return *Object("SUMMARYBOX").GetComponent<SummaryAndScoring>(); }
    LevelRepeat& repeat() const { return *Object("LEVELREPEAT").GetComponent<LevelRepeat>(); }
    // A spawn manager of the test's own, for the controller and the repeat offer.
    TestSpawner& Spawner() const {
        TestSpawner& spawner = *controller().gameObject().AddComponent<TestSpawner>();
        // The controller and the repeat offer must share one spawner, so that both see the mode
        // and toy a test sets on it.
        controller().SpawnMgr.Bind(spawner);
        repeat().Spw.Bind(spawner);
        return spawner;
    }
    static std::string TextOf(const Ref<Text>& text) { return text->text; }

    // A level from its start (as the spawn manager readies it) to `seconds` later with these gains.
    void PlayLevel(double seconds, int score, int exp, int coins) {
        // The summary shows gains as the difference from these totals, so they must be taken
        // before the gains are added below.
        GameController::SCORE_AT_LEVEL_START = GameController::CURRENTSCORE;
        GameController::EXP_AT_LEVEL_START = GameController::EXP;
        GameController::COINS_AT_LEVEL_START = GameController::COINS;
        summary().StartLevelTimer();
        controller().SetGame();
        Advance(seconds);
        GameController::CURRENTSCORE += score;
        GameController::EXP += exp;
        GameController::COINS += coins;
    }
    void CompleteToSummary() {
        // Marks the repeat as already used, so that completion skips the offer and goes to the
        // summary.
        controller().StageRepeated = true;
        controller().BeginLevelCompleteProcess();
        Advance(2.5);  // the summary opens after two seconds and pops in
    }
};

TEST_F(LevelEndTest, SummaryCountsTheLevelsGainsUpAndShowsTheTime) {
    GameController::BESTSCORE = 5000;
    GameController::COINS = 100;
    PlayLevel(87.5, 1200, 300, 12);
    CompleteToSummary();  // the clock runs on until the summary shows, two seconds later
    GameController& gc = controller();
    ASSERT_EQ(gc.SUMMARYBOX->alpha(), 1.0f);
    // 87.5 s of play and the 2 s before the summary make 89.5 s, shown with the fraction cut.
    EXPECT_EQ(TextOf(summary().SummaryTimeTakenTxt), "01:29");
    EXPECT_TRUE(summary().CountingSoundSource->isPlaying());
    EXPECT_TRUE(summary().AdX8Button->interactable);
    Advance(1.5);
    // Caught during the count-up: the number must have left zero but not yet arrived at the gain.
    const int halfway = std::stoi(TextOf(summary().SummaryCurrScoreTxt));
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1200);
    Advance(2.2);
    EXPECT_EQ(TextOf(summary().SummaryCurrScoreTxt), "1200");
    EXPECT_EQ(TextOf(summary().SummaryBestScoreTxt), "5000");
    EXPECT_EQ(TextOf(summary().SummaryCoinsGainedTxt), "12");
    EXPECT_EQ(TextOf(summary().SummaryExpTxt), "300");
    EXPECT_FALSE(summary().CountingSoundSource->isPlaying());
    EXPECT_FALSE(summary().LevelTimerCR.IsRunning()) << "the clock stops with the summary";
    const std::string line = TextOf(summary().GameEndMessage);
    // The last six characters are the comma, the space, the name and the exclamation mark. The
    // words before them are drawn at random, so they are not compared.
    EXPECT_EQ(line.substr(line.size() - 6), ", MIA!");
    EXPECT_NE(summary().Mascot->texture, nullptr);
}

// Coins gained, whether the eight-fold reward was taken, then whether the fifteen-fold offer is
// accepted; coins before the level are 100.
struct CloseCase {
    int gained;
    bool x8;
    bool offerExpected;
    bool x15;
    int finalCoins;
};

TEST_F(LevelEndTest, ClosingTheSummaryPaysTheOffersAndReturnsToTheGallery) {
    const CloseCase cases[] = {
        {9, false, false, false, 109},       // below the threshold: straight back
        {10, false, true, false, 110},       // the offer shows, declined
        {10, false, true, true, 110 + 150},  // accepted: fifteen times the level's coins
        {1, true, true, false, 101 + 8},     // the new total, not the gain, meets the threshold
    };
    GameController& gc = controller();
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.gained);
        // Each pass starts again from 100, so that one case's payout does not carry into the next.
        GameController::COINS = 100;
        PlayLevel(5.0, 10, 10, c.gained);
        CompleteToSummary();
        // Lets the count-up finish before the summary is closed.
        Advance(4.0);
        summary().FinalizePanel(c.x8);
        // With the eight-fold reward the summary stays longer before it leaves, hence two more
        // seconds.
        Advance(c.x8 ? 2.7 : 0.7);
        EXPECT_EQ(gc.SUMMARYBOX->alpha(), 0.0f);
        EXPECT_EQ(gc.COIN_x15_END_OFFER->alpha(), c.offerExpected ? 1.0f : 0.0f);
        if (c.offerExpected) {
            // While the further offer is up the level still counts as complete; the menu comes
            // only after an answer, even a refusal.
            EXPECT_EQ(GameController::gameState, GameState::LEVELCOMPLETE);
            summary().FinalizePanelX15(c.x15);
            Advance(1.5);
        }
        EXPECT_EQ(GameController::gameState, GameState::MENU);
        EXPECT_EQ(gc.GALLERY->alpha(), 1.0f);
        EXPECT_EQ(GameController::COINS, c.finalCoins);
        EXPECT_FALSE(summary().AdX8Button->interactable);
    }
    // The balance of the last case, 101 + 8, has also reached the saved record.
    EXPECT_EQ(ReadRecord("StatData.json")["COINS"], 109);
}

TEST_F(LevelEndTest, RepeatOfferCountsDownFromNineThenOpensTheSummary) {
    GameController& gc = controller();
    PlayLevel(3.0, 10, 10, 1);
    gc.BeginLevelCompleteProcess();
    // The offer opens two seconds after completion. Counted from there, 9 holds until second 2, 8
    // follows, 1 comes at second 9 and 0 at second 10.
    Advance(2.05);
    EXPECT_EQ(gc.LEVELREPEAT->alpha() > 0.0f, true);
    EXPECT_EQ(TextOf(repeat().CountdownNumber), "9");
    EXPECT_FALSE(repeat().RepeatButton->interactable) << "locked for the first second";
    EXPECT_EQ(repeat().SoapGroup->alpha(), 1.0f) << "without a spawn manager the soap picture shows";
    Advance(1.0);
    EXPECT_TRUE(repeat().RepeatButton->interactable);
    EXPECT_EQ(TextOf(repeat().CountdownNumber), "9") << "nine stays two seconds";
    Advance(1.0);
    EXPECT_EQ(TextOf(repeat().CountdownNumber), "8");
    Advance(7.0);
    EXPECT_EQ(TextOf(repeat().CountdownNumber), "1");
    EXPECT_EQ(gc.SUMMARYBOX->alpha(), 0.0f);
    Advance(1.0);
    EXPECT_EQ(TextOf(repeat().CountdownNumber), "0");
    EXPECT_GT(gc.SUMMARYBOX->alpha(), 0.0f) << "the summary opens with the zero";
    Advance(0.6);
    EXPECT_EQ(gc.SUMMARYBOX->alpha(), 1.0f);
    EXPECT_EQ(gc.LEVELREPEAT->alpha(), 0.0f);
}

// A double tap on "No thanks": the first tap opens the summary; the second lands on the offer as it leaves,
// or where the summary has no control, and does nothing.
TEST_F(LevelEndTest, ASecondTapOnTheLeavingOfferDoesNothing) {
    GameController& gc = controller();
    PlayLevel(3.0, 10, 10, 1);
    gc.BeginLevelCompleteProcess();
    Advance(3.5);
    // Taken once, before the first tap, so that the second lands on the same pixels whatever is
    // there by then. Tapping by name would not do, since the leaving control can no longer be
    // found.
    const glm::vec2 decline =
        static_cast<const RectTransform&>(Object("RepeatContinueButton").transform()).WorldRect().center();
    EventSystem& events = *EventSystem::Current();
    for (int tap = 0; tap < 2; ++tap) {
        events.PointerDown(1, decline);
        Advance(kFrame);
        events.PointerUp(1, decline);
        // Short enough that the offer is still fading out when the second tap comes.
        Advance(0.12);
        if (tap == 0) {
            EXPECT_GT(gc.LEVELREPEAT->alpha(), 0.0f) << "still leaving";
            EXPECT_EQ(events.FindTappable("RepeatContinueButton"), nullptr) << "a leaving control takes no taps";
        }
    }
    Advance(1.0);
    EXPECT_EQ(gc.SUMMARYBOX->alpha(), 1.0f) << "the summary stays";
    EXPECT_EQ(gc.LEVELREPEAT->alpha(), 0.0f);
    EXPECT_EQ(GameController::gameState, GameState::LEVELCOMPLETE) << "not back in the gallery";
}

// The closing line comes from the played material's own set.
TEST_F(LevelEndTest, ClosingLineComesFromTheMaterialsOwnLines) {
    TestSpawner& spawner = Spawner();
    for (GameModes mode : {GameModes::GlassCeramic, GameModes::Soap}) {
        spawner.CurrentMode = mode;
        const std::vector<std::string>& own = summary().DialoguesByMode[static_cast<size_t>(mode)];
        // The line is drawn at random, so several draws are checked against the material's own
        // list.
        for (int round = 0; round < 6; ++round) {
            summary().SetRandomGameEndBoxUI();
            const std::string shown = TextOf(summary().GameEndMessage);
            EXPECT_TRUE(std::any_of(own.begin(), own.end(), [&](const std::string& line) {
                // Only the start can match, because the name and the exclamation mark are added
                // after the line.
                return shown.starts_with(line);
            })) << shown;
        }
    }
    const auto& glass = summary().DialoguesByMode[static_cast<size_t>(GameModes::GlassCeramic)];
    // A line about soap must not be among those for glass.
    EXPECT_EQ(std::count(glass.begin(), glass.end(), "That was soap-erb"), 0);
}

TEST_F(LevelEndTest, TakingTheOfferReplaysTheSameToyAtDoubleSizeAndTheNextEndGoesToTheSummary) {
    GameController& gc = controller();
    TestSpawner& spawner = Spawner();
    spawner.CurrentMode = GameModes::GlassCeramic;
    spawner.CurrentToyIndex = 5;
    // Mode, toy and icon are set to different values, so that the spawn request below shows
    // whether each was carried over.
    spawner.CurrentIconIndex = 2;
    const std::vector<std::string>& spawned = spawner.Spawned;
    auto icon = std::make_shared<Texture>();
    ui().CurrentToyIconTex = icon;
    PlayLevel(3.0, 10, 10, 1);
    gc.BeginLevelCompleteProcess();
    Advance(2.05);
    EXPECT_EQ(repeat().ToyGroup->alpha(), 1.0f);
    EXPECT_EQ(repeat().ToyX1->texture, icon);
    EXPECT_EQ(repeat().ToyX2->texture, icon);

    // 2.05 + 9.3 = 11.35 s after completion, inside the last second before the count reaches 0 at
    // about 12 s.
    Advance(9.3);  // the count shows 1
    ASSERT_EQ(TextOf(repeat().CountdownNumber), "1");
    Tap("RepeatButton");  // headless ads complete the break at once
    Advance(0.2);
    ASSERT_EQ(spawned.size(), 1u);
    // The same toy index 5 and icon index 2 as before, now at double size.
    EXPECT_EQ(spawned[0], "3 5 2 x2");
    EXPECT_EQ(GameController::gameState, GameState::GAME);
    // Runs past the moment when the zero would have opened the summary.
    Advance(2.0);
    EXPECT_EQ(gc.SUMMARYBOX->alpha(), 0.0f) << "the stopped countdown opens no summary";
    EXPECT_EQ(gc.LEVELREPEAT->alpha(), 0.0f);
    EXPECT_EQ(gc.GAME->alpha(), 1.0f);

    // The repeat is offered once: ending the replayed level goes straight to the summary.
    gc.BeginLevelCompleteProcess();
    Advance(2.5);
    EXPECT_EQ(gc.SUMMARYBOX->alpha(), 1.0f);
    EXPECT_EQ(gc.LEVELREPEAT->alpha(), 0.0f);
}

TEST_F(LevelEndTest, SummaryCoinControlsPayThroughTheGrantStep) {
    GameController& gc = controller();
    GameController::COINS = 100;
    PlayLevel(3.0, 10, 10, 2);
    CompleteToSummary();
    Advance(4.0);
    // Uses the real buttons, where the closing cases call the summary's methods directly.
    Tap("AdX8Button");
    Advance(3.0);
    // 100 + 2 from the level, then eight times the 2 gained.
    EXPECT_EQ(GameController::COINS, 102 + 16);
    ASSERT_EQ(gc.COIN_x15_END_OFFER->alpha(), 1.0f);
    Tap("AdX15Button");
    Advance(1.5);
    // The first reward counts as part of the level's gain: 2 + 16 = 18, so fifteen times 18 adds
    // 270 to 118.
    EXPECT_EQ(GameController::COINS, 118 + 15 * 18);
    EXPECT_EQ(GameController::gameState, GameState::MENU);
}

}  // namespace
}  // namespace bw
