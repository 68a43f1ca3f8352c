/*
 * Checks the star chest from the star count to the gift. The tests start from a save with a chosen
 * number of stars, then either set the count on the manager, let a bot play until it claims, or
 * claim by taps. They compare the running state with the records on disk, so a reward that is
 * granted but not saved fails. The claims by hand first unlock everything, or all but one item,
 * which leaves the random award a single outcome.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <glm/gtx/quaternion.hpp>

#include "app/Autoplay.h"
#include "core/GameController.h"
#include "core/PlatformData.h"
#include "core/UnlocksData.h"
#include "cutting/SpawnManager.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "presentation/TableAndLightingThemer.h"
#include "rewards/CollectableStar.h"
#include "rewards/StarChestManager.h"
#include "rewards/StarChestPrefab.h"
#include "support/FixedClock.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

// Flags set across the two unlock records: the toys' and the tables', knives' and skies'.
int UnlockedItems(const Json& unlocks, const Json& platforms) {
    // Both records are summed because the gift may come from either; one more flag in the total
    // proves one unlock, whatever its kind.
    int count = 0;
    for (const char* key : {"Soap_Unlocks", "KS_Unlocks", "Slime_Unlocks", "GlassCeramic_Unlocks", "Plastic_Unlocks"}) {
        for (const Json& flag : unlocks[key]) count += flag.get<bool>() ? 1 : 0;
    }
    for (const char* key : {"Platform_Is_Unlocked", "Knife_Is_Unlocked", "Env_Is_Unlocked"}) {
        for (const Json& flag : platforms[key]) count += flag.get<bool>() ? 1 : 0;
    }
    return count;
}

class StarChestTest : public GameFixture {
protected:
    void StartWithStars(int stars, int coins = 100) {
        // Today's wheel and cards are played already: the bot spends its time on the levels and their stars.
        const std::string today = FixedClock::StampAt(std::chrono::system_clock::now());
        // The numbers stand bare in the JSON while the time stamps take their quotes from the
        // pieces around them: stars = 9 gives "CURRENTSTARS":9.
        folder.Write("StatData.json", R"({"PLAYERNAME":"STELLA","SET_NAME":true,"COINS":)" + std::to_string(coins) +
                                          R"(,"CURRENTSTARS":)" + std::to_string(stars) +
                                          R"(,"DAILY_SPIN_WHEEL_DONE":true,"DAILY_PLAYING_CARDS_DONE":true)" +
                                          R"(,"LAST_TIMESTAMP_WHEEL":")" + today + R"(","LAST_TIMESTAMP_CARDS":")" +
                                          today + "\"}");
        StartAndLoad();
        Advance(1.0);
    }
    // Throws if the controller's manager is of another type, instead of handing back a bad
    // reference.
    StarChestManager& stars() const { return dynamic_cast<StarChestManager&>(*controller().StarMgr); }
    TableAndLightingThemer& themer() const {
        return *controller().scene().FindObjectOfType<TableAndLightingThemer>(true);
    }
    // Reads the file afresh at each call, so it shows what was saved and not what the game holds
    // in memory.
    int SavedStars() const { return ReadRecord("StatData.json")["CURRENTSTARS"].get<int>(); }
    // Needs a full chest, since the claim button is active only at nine stars. It ends on the tap
    // itself, so a caller that wants to see the show must advance time.
    void ClaimByTaps() {
        Tap("StarChestButton");
        Advance(0.5);
        Tap("ClaimStarChestButton");
    }
    // Changes only the records in memory and saves nothing. The game must be loaded first, because
    // the records are reached through its current data.
    void UnlockEverything() const {
        for (int mode = 0; mode < kGameModeCount; ++mode)
            GameController::UnlocksData_Current->ToyUnlocks(mode)->fill(true);
        PlatformData& record = *themer().PlatformData_Current;
        for (auto* flags : {&record.Platform_Is_Unlocked, &record.Knife_Is_Unlocked, &record.Env_Is_Unlocked})
            flags->fill(true);
    }
};

TEST_F(StarChestTest, TheBoxShowsTheCountTheBarAndTheClaimOnlyWhenFull) {
    StartWithStars(0);
    struct Case {
        int stars;
        const char* count;
        const char* message;
        bool full;
    };
    // At nine stars the message still gets its text, with 9 - 9 = 0 left, although its object is
    // then hidden; text and visibility are checked apart.
    const Case cases[] = {{0, "0/9", "Collect 9 more stars to open Gift Chest", false},
                          {8, "8/9", "Collect 1 more stars to open Gift Chest", false},
                          {9, "9/9", "Collect 0 more stars to open Gift Chest", true}};
    for (const Case& c : cases) {
        stars().UpdateStarManagerUI(c.stars);
        EXPECT_EQ(stars().StarsCountTxt->text, c.count);
        EXPECT_EQ(stars().RemainingStarsMsgTxt->text, c.message);
        // Ninths have no exact float value (8/9 is about 0.8889), hence the tolerance.
        EXPECT_NEAR(stars().StarSlider->fillAmount(), c.stars / 9.0f, 1e-4f);
        EXPECT_EQ(Object("ClaimStarChestButton").activeSelf(), c.full) << c.stars;
        EXPECT_EQ(Object("RemainingStarsMsgTxt").activeSelf(), !c.full) << c.stars;
    }
}

// The bot plays the real game with a finger; where a toy hides a star, its first upright cut is made next
// to it. With eight stars before, the ninth makes the chest full, and the bot opens it.
TEST_F(StarChestTest, PlayedLevelsFindAStarThatCountsIsSavedAndTheNinthOpensTheChestWithAGift) {
    StartWithStars(8);
    // A new player's toy unlocks reach their file with the first toy unlocked.
    const Json toysBefore = GameController::UnlocksData_Current->ToJson();
    // Must be counted before the bot starts, as the check for one more unlock at the end is
    // measured from here.
    const int unlockedBefore = UnlockedItems(toysBefore, themer().PlatformData_Current->ToJson());
    AutoplayBot& bot = *app->engine().scene().CreateObject("Autoplay")->AddComponent<AutoplayBot>();
    constexpr int kLevels = 6;
    bot.Configure(*app, {GameModes::Slime}, kLevels);
    bool savedNine = false, chestShown = false;
    // Until the level after which the chest was opened has been reported, the chest's show over.
    auto claimed = [&bot] { return !bot.results().empty() && bot.results().back().claimedChest; };
    // At most 6 * 120 = 720 seconds of game time in half-second steps, so a run in which no star
    // turns up ends instead of hanging.
    for (double t = 0.0; t < kLevels * 120.0 && !bot.Done() && !claimed(); t += 0.5) {
        Advance(0.5);
        // The count stands at nine only until the claim sets it to zero, so the save has to be
        // caught during the run. If the file lags behind the count, the next half second looks
        // again.
        if (!savedNine && GameController::CURRENTSTARS == 9) savedNine = SavedStars() == 9;
        // Remembered once seen, because StrPrf is empty again when the show is over.
        chestShown = chestShown || static_cast<bool>(stars().StrPrf);
    }
    ASSERT_TRUE(claimed()) << "a level laid its star open and the full chest was opened";
    int found = 0;
    for (const AutoplayLevelResult& level : bot.results()) found += level.starsFound;
    // Eight stars plus one fill the chest and the loop stops at the first claim, so exactly one
    // star may have been found.
    ASSERT_EQ(found, 1) << "one of the levels laid its star open";
    EXPECT_TRUE(savedNine) << "the count rose to nine and was saved";
    EXPECT_TRUE(chestShown) << "the chest stood in front of the interface";
    EXPECT_EQ(GameController::CURRENTSTARS, 0) << "the claim empties the count";
    EXPECT_EQ(SavedStars(), 0);
    // The file is still missing or empty if the gift was a knife, table or sky; the toy flags from
    // before the run then still hold.
    const Json toysSaved = folder.Read("UnlocksData.json").empty() ? toysBefore : ReadRecord("UnlocksData.json");
    EXPECT_EQ(UnlockedItems(toysSaved, ReadRecord("PlatformData.json")), unlockedBefore + 1)
        << "one locked item is unlocked and saved";
    EXPECT_FALSE(stars().StrPrf) << "the chest goes after its show";
    EXPECT_FALSE(controller().CanvasCam->enabled()) << "and the card view with it";
}

TEST_F(StarChestTest, WithNothingLeftTheChestRainsFiveHundredCoins) {
    StartWithStars(9, 40);
    UnlockEverything();
    ClaimByTaps();
    // Checked without a further Advance: the chest, the coins and both saved values must be in
    // place as soon as the claim is tapped, not when the show ends.
    ASSERT_TRUE(stars().StrPrf);
    EXPECT_EQ(stars().StrPrf->RibbonMessageTxt->text, "Raining Coins!");
    EXPECT_EQ(stars().StrPrf->AwardRawImageRenderer->texture, stars().CoinsSprite->texture);
    EXPECT_TRUE(stars().StrPrf->CoinRain->activeSelf());
    // 40 coins from the save plus the 500 of the consolation award.
    EXPECT_EQ(GameController::COINS, 540);
    EXPECT_EQ(ReadRecord("StatData.json")["COINS"], 540);
    EXPECT_EQ(SavedStars(), 0);
    EXPECT_TRUE(controller().CanvasCam->enabled());
    // The whole life of the chest and a margin of 0.2 seconds, after which the chest and the
    // camera that shows it must both be gone.
    Advance(StarChestPrefab::kShownSeconds + StarChestPrefab::kClosingSeconds + 0.2);
    EXPECT_FALSE(stars().StrPrf);
    EXPECT_FALSE(controller().CanvasCam->enabled());
}

// Opened by hand, a full chest shows the gift the random award drew: a knife when knives are all that is
// left; the lid opens and the gift rises in front of the interface.
TEST_F(StarChestTest, TheChestShowsTheDrawnGiftWithItsRibbonAndOpensItsLid) {
    StartWithStars(9);
    UnlockEverything();
    // One knife is locked again, so the draw has nothing else to give and the ribbon, picture and
    // saved flag are known beforehand.
    themer().PlatformData_Current->Knife_Is_Unlocked[5] = false;
    ClaimByTaps();
    // Valid only while the chest stands, so it must not be used after the show has ended.
    StarChestPrefab& chest = *stars().StrPrf;
    EXPECT_EQ(chest.RibbonMessageTxt->text, "New Knife");
    EXPECT_EQ(chest.AwardRawImageRenderer->texture, controller().Knives.at(5)->texture);
    EXPECT_TRUE(ReadRecord("PlatformData.json")["Knife_Is_Unlocked"][5].get<bool>());
    const Transform& hinge = Object("LidHinge").transform();
    // The angle of the whole rotation in radians, turned into degrees; it does not depend on the
    // hinge's axis or on the direction in which the lid turns.
    EXPECT_LT(glm::degrees(glm::angle(hinge.localRotation)), 5.0f) << "shut at first";
    // The gift is there from the start but nearly transparent, so its alpha tells whether it has
    // appeared.
    EXPECT_LT(CanvasGroup::GroupAlpha(chest.AwardRawImageRenderer->gameObject()), 0.1f);
    Advance(3.0);
    EXPECT_GT(glm::degrees(glm::angle(hinge.localRotation)), 90.0f) << "the lid is open";
    EXPECT_GT(CanvasGroup::GroupAlpha(chest.AwardRawImageRenderer->gameObject()), 0.9f) << "the gift shows";
}

}  // namespace
}  // namespace bw
