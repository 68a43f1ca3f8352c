/*
 * Lets the bot play whole levels in the running game and checks what they leave behind: results,
 * saved toys, coins and totals. Play loads the game, attaches the bot and moves time on until the
 * bot is done, and the tests then read its results, the controller's static state or the saved
 * record. The mode-name tests at the end need no level.
 */
#include "app/Autoplay.h"
#include "core/GameController.h"
#include "core/StatData.h"
#include "core/UserCreatedData.h"
#include "customise/DefaultToyButton.h"
#include "customise/ToyShelf.h"
#include "cutting/GameModeRules.h"
#include "platform/core/Engine.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

// The bot in the game, playing a new player's levels through the interface and one finger.
class AutoplayTest : public GameFixture {
protected:
    const std::vector<AutoplayLevelResult>& Play(GameModes mode, int levels) {
        StartAndLoad();
        bot_ = app->engine().scene().CreateObject("Autoplay")->AddComponent<AutoplayBot>();
        bot_->Configure(*app, {mode}, levels);
        // The limit keeps a stuck bot from looping forever and gives each level 60 seconds beyond
        // the bot's own limit for the menus around it. Running out fails the expectation below but
        // does not stop the test, so callers assert the number of results before they index them.
        const double limit = levels * (AutoplayBot::kLevelSecondsLimit + 60.0);
        for (double t = 0.0; t < limit && !bot_->Done(); t += 1.0) Advance(1.0);
        EXPECT_TRUE(bot_->Done());
        // The returned reference is to the bot's own list, so it is good only while the bot
        // exists.
        return bot_->results();
    }

    AutoplayBot* bot_ = nullptr;
};

class AutoplayModeTest : public AutoplayTest, public ::testing::WithParamInterface<GameModes> {};

TEST_P(AutoplayModeTest, PlaysALevelToTheEndForScoreAndCoins) {
    const GameModes mode = GetParam();
    const std::vector<AutoplayLevelResult>& results = Play(mode, 1);
    ASSERT_EQ(results.size(), 1u);
    const AutoplayLevelResult& level = results[0];
    EXPECT_TRUE(level.finished) << level.failure;
    EXPECT_TRUE(bot_->AllFinished());
    EXPECT_GT(level.score, 0);
    EXPECT_GT(level.coins, 0);
    EXPECT_GT(level.cuts, 0);
    EXPECT_TRUE(GameController::StatData_Current->SET_NAME) << "the new player was named first";
    EXPECT_EQ(GameController::gameState, GameState::MENU) << "back in the gallery";
}

// The names from GameModeName become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryMode, AutoplayModeTest,
                         ::testing::Values(GameModes::Soap, GameModes::KineticSand, GameModes::Slime,
                                           GameModes::GlassCeramic, GameModes::Plastic),
                         [](const ::testing::TestParamInfo<GameModes>& info) { return GameModeName(info.param); });

// Each level starts in the toy menu with the next unlocked toy, painted and named before it is played;
// the repeat offer comes only after a run's first level, the second goes straight to the summary.
TEST_F(AutoplayTest, LevelsInARowPaintTheUnlockedToysInTurnIntoTheGallery) {
    const std::vector<AutoplayLevelResult>& results = Play(GameModes::GlassCeramic, 3);
    ASSERT_EQ(results.size(), 3u);
    std::vector<int> unlocked;
    // The expected order is taken from the shelf itself, so the test holds whichever toys a new
    // player has unlocked.
    for (const auto& toy : controller().GetComponent<ToyShelf>()->DefaultToys) {
        if (toy->ToyMode == GameModes::GlassCeramic && toy->IsUnlocked) unlocked.push_back(toy->Identifier);
    }
    ASSERT_FALSE(unlocked.empty());
    const auto& saved = GameController::UserCreatedData_Current->Saved_UserToys;
    ASSERT_EQ(saved.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(results[i].finished) << i << ": " << results[i].failure;
        // The turn wraps round: with toys 4 and 7 unlocked, three levels would get 4, 7 and 4.
        EXPECT_EQ(results[i].toyIndex, unlocked[i % unlocked.size()]);
        EXPECT_GT(results[i].coins, 0) << i;
        EXPECT_EQ(saved[i]->ToyIdentifier, results[i].toyIndex);
        EXPECT_EQ(saved[i]->UserNameGiven, "BOT " + std::to_string(i + 1));
        EXPECT_FALSE(saved[i]->MaterialData.empty()) << "painted before it was played";
        EXPECT_EQ(results[i].tookReward, i == 1) << "every other level takes the eight-fold coins";
    }
    int gained = 0;
    for (const AutoplayLevelResult& level : results) gained += level.coins;
    // The eight-fold reward comes on top of the level's own coins. Starting with 100 and gaining
    // 10, 20 and 30, the player needs at least 100 + 60 + 160 = 320. It is a lower bound because
    // other prizes may add coins.
    EXPECT_GE(GameController::COINS, StatData().COINS + gained + 8 * results[1].coins);
    EXPECT_TRUE(bot_->AllFinished());
    const StatData& stats = *GameController::StatData_Current;
    EXPECT_TRUE(stats.DAILY_SPIN_WHEEL_DONE && stats.DAILY_PLAYING_CARDS_DONE)
        << "a new player's wheel and cards are played";
}

// Totals near the end of int, from a record written by hand: read within range, added without overflow.
TEST_F(AutoplayTest, TotalsAtTheEndOfTheirRangeStayThereThroughALevel) {
    // The record has to be in the folder before Play loads the game. Its COINS stand 47 below the
    // largest 32-bit int, 2147483647, and BESTSCORE only 7, so a plain addition of a level's gain
    // could overflow.
    folder.Write("StatData.json", R"({"PLAYERNAME": "MAX", "SET_NAME": true, "COINS": 2147483600, )"
                                  R"("LEVEL": 2147483000, "EXP": 2147483000, "BESTSCORE": 2147483640})");
    // Two levels are needed: the first brings the coins to their limit, and the second shows that
    // a full total gains 0.
    const std::vector<AutoplayLevelResult>& results = Play(GameModes::Soap, 2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(bot_->AllFinished());
    // The totals are read back from the file, so the check covers what was saved and not just the
    // values in memory.
    const nlohmann::ordered_json saved = ReadRecord("StatData.json");
    EXPECT_EQ(saved["COINS"], StatData::kMaxTotal);
    EXPECT_EQ(saved["EXP"], StatData::kMaxTotal);
    EXPECT_EQ(saved["BESTSCORE"], StatData::kMaxTotal);
    EXPECT_EQ(saved["LEVEL"], StatData::kMaxLevel);
    EXPECT_EQ(results[1].coins, 0) << "nothing more fits";
}

TEST(AutoplayModes, ANameChoosesOneModeAndNoNameChoosesEvery) {
    EXPECT_EQ(AutoplayBot::ModesNamed("Slime"), std::vector<GameModes>{GameModes::Slime});
    EXPECT_EQ(AutoplayBot::ModesNamed("")->size(), 5u);
    LogCapture log;
    // An unknown name gives no value at all, which callers can tell from a list, and logs one
    // problem that names it.
    EXPECT_FALSE(AutoplayBot::ModesNamed("Sandy"));
    EXPECT_EQ(log.Problems("Sandy"), 1);
}

// A --mode that is not a mode stops the run before it plays, as bad usage.
TEST_F(AutoplayTest, AnUnknownModeEndsTheRunAsBadUsage) {
    // The app is built here by hand because the mode has to be in the options before Start; Play
    // would configure the bot directly and pass the option by.
    AppOptions options;
    options.headless = true;
    options.dataDir = (folder / "").string();
    options.autoplay = true;
    options.autoplayMode = "Sandy";
    app = std::make_unique<GameApp>(options);
    // The capture begins before Start, so a problem logged there or in Run is counted.
    LogCapture log;
    app->Start();
    EXPECT_EQ(app->Run(), 2);
    EXPECT_EQ(log.Problems("--mode"), 1);
}

}  // namespace
}  // namespace bw
