/*
 * Pins the JSON form of the four saved records and how tolerant they are when read. ToJson output
 * is compared as exact text or by key order, and FromJson is checked by writing its result out
 * again, so one comparison covers the whole record. Damaged input must never fail the read as a
 * whole: readable values are kept, the others fall back or are brought into range, and each
 * problem is logged, which LogCapture counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/PlatformData.h"
#include "core/StatData.h"
#include "core/UnlocksData.h"
#include "core/UserCreatedData.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

// Turns a flag array into the list of its set indices, so an expectation names the unlocked
// entries and a failed check prints them.
template <std::size_t N>
std::vector<int> TrueEntries(const std::array<bool, N>& flags) {
    std::vector<int> entries;
    for (std::size_t i = 0; i < N; ++i) {
        if (flags[i]) entries.push_back(static_cast<int>(i));
    }
    return entries;
}

// The order is meaningful because ordered_json iterates in insertion order; the plain
// nlohmann::json type would sort the keys and hide a change of field order.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

TEST(RecordsJson, NewStatDataIsTheExactStoredObject) {
    // Comparing the dumped text fixes names, order and starting values together. Renaming or
    // moving a field fails here, as would a changed default such as the 100 coins.
    EXPECT_EQ(StatData().ToJson().dump(),
              R"({"PLAYERNAME":"PLAYER","SET_NAME":false,"COINS":100,"LEVEL":0,"EXP":0,"BESTSCORE":0,)"
              R"("CURRENTSTARS":0,"DAILY_NO_OF_CHALLENGES":0,"DAILY_WATCHED_ADS":0,)"
              R"("DAILYTASKSFINISHED":[false,false,false],"TASKS_REWARDED":[false,false,false],)"
              R"("WATCHED_ADS_REWARDED":false,"DAILY_PLAYING_CARDS_DONE":false,"DAILY_SPIN_WHEEL_DONE":false,)"
              R"("LAST_TIMESTAMP_CARDS":"","LAST_TIMESTAMP_WHEEL":"","SHARED_TO_FRIENDS_DONE":false})");
}

TEST(RecordsJson, OtherRecordsUseTheirFieldNamesInOrder) {
    EXPECT_EQ(Keys(UnlocksData().ToJson()),
              (std::vector<std::string>{"Soap_Unlocks", "KS_Unlocks", "Slime_Unlocks", "GlassCeramic_Unlocks",
                                        "Plastic_Unlocks", "Palette_Unlocks"}));
    EXPECT_EQ(UnlocksData().ToJson()["Palette_Unlocks"].size(), 18u);
    EXPECT_EQ(Keys(PlatformData().ToJson()),
              (std::vector<std::string>{"Current_Toy_Platform_Identifier", "Current_Knife_Identifier",
                                        "Current_Sky_Identifier", "Platform_Is_Unlocked", "Knife_Is_Unlocked",
                                        "Env_Is_Unlocked"}));

    // The toy type is stored as its number, so Plastic appears as 4, and fields left unset are
    // still written, as 0 or an empty string.
    SavedUserToyData toy;
    toy.IconIdentifier = 7;
    toy.ToyType = GameModes::Plastic;
    toy.MaterialData = {"a@b"};
    UserCreatedData user;
    user.Saved_UserToys.push_back(std::make_shared<SavedUserToyData>(toy));
    EXPECT_EQ(user.ToJson().dump(),
              R"({"Saved_UserToys":[{"IconIdentifier":7,"ToyIdentifier":0,"ToyType":4,"UserNameGiven":"",)"
              R"("MaterialData":["a@b"]}]})");
    EXPECT_EQ(UserCreatedData().ToJson().dump(), R"({"Saved_UserToys":[]})");
}

TEST(RecordsJson, FirstStartRecordsDifferFromConstructedOnes) {
    UnlocksData unlocks = UnlocksData::NewForFirstStart();
    for (int type = 0; type < kGameModeCount; ++type) {
        // A first start opens toys 0 and 1 in each mode, while a plainly constructed record has
        // nothing open. Code that needs a playable start must therefore use NewForFirstStart.
        EXPECT_EQ(TrueEntries(*unlocks.ToyUnlocks(type)), (std::vector<int>{0, 1})) << "mode " << type;
        EXPECT_TRUE(TrueEntries(*UnlocksData().ToyUnlocks(type)).empty());
    }
    EXPECT_EQ(TrueEntries(unlocks.Palette_Unlocks), (std::vector<int>{0, 1, 3, 5, 7, 9, 10, 12, 16}));
    // Both numbers lie outside the modes. The answer is a null pointer, so a caller with an
    // unchecked mode number has to test for it.
    EXPECT_EQ(unlocks.ToyUnlocks(5), nullptr);
    EXPECT_EQ(unlocks.ToyUnlocks(-1), nullptr);

    PlatformData platforms = PlatformData::NewForFirstStart();
    for (const auto* flags :
         {&platforms.Platform_Is_Unlocked, &platforms.Knife_Is_Unlocked, &platforms.Env_Is_Unlocked}) {
        EXPECT_EQ(TrueEntries(*flags), (std::vector<int>{0, 1, 2}));
    }
    EXPECT_TRUE(TrueEntries(PlatformData().Knife_Is_Unlocked).empty());
}

TEST(RecordsJson, FilledRecordsRoundTrip) {
    StatData stats;
    stats.PLAYERNAME = "ANNA";
    // The limits themselves are valid values: a total or level exactly at its maximum must come
    // back unchanged.
    stats.COINS = StatData::kMaxTotal;
    stats.LEVEL = StatData::kMaxLevel;
    stats.CURRENTSTARS = 12;  // out of the game's range, but a record keeps what it was given
    stats.TASKS_REWARDED = {true, false, true};
    stats.LAST_TIMESTAMP_WHEEL = "-8584975396854775808";
    EXPECT_EQ(StatData::FromJson(stats.ToJson()).ToJson(), stats.ToJson());

    UnlocksData unlocks = UnlocksData::NewForFirstStart();
    // Index 17 is the last of the 18 palette entries, so a loop that stops one short would lose
    // it.
    unlocks.Palette_Unlocks[17] = true;
    EXPECT_EQ(UnlocksData::FromJson(unlocks.ToJson()).ToJson(), unlocks.ToJson());

    PlatformData platforms = PlatformData::NewForFirstStart();
    platforms.Current_Sky_Identifier = 6;
    EXPECT_EQ(PlatformData::FromJson(platforms.ToJson()).ToJson(), platforms.ToJson());

    UserCreatedData user;
    for (int i = 0; i < 2; ++i) {
        auto toy = std::make_shared<SavedUserToyData>();
        toy->IconIdentifier = 100 + i;
        toy->ToyIdentifier = i;
        toy->ToyType = GameModes::Slime;
        toy->UserNameGiven = "BUNNY";
        toy->MaterialData = {"0@1@2", "3@4@5"};
        user.Saved_UserToys.push_back(toy);
    }
    // The list holds shared pointers, so the JSON is compared: the toys read back are new objects
    // with equal contents.
    EXPECT_EQ(UserCreatedData::FromJson(user.ToJson()).ToJson(), user.ToJson());
}

// One stored text and the record it must give. The expectation starts as a new record, so a field
// the change does not touch must keep its default.
struct ToleranceCase {
    const char* stored;
    std::function<void(StatData&)> expectedChange;  // applied to a new record
    int problems;
};

TEST(RecordsJson, StatDataReadsWhatItCanAndLogsTheRest) {
    // Absent and unknown keys cost no log line. A number too wide for int, such as 4294967296,
    // counts as unreadable and leaves COINS at its default instead of the maximum. An array that
    // is too short fills the entries it has, one that is too long gives its first three, and
    // either logs one problem.
    const std::vector<ToleranceCase> cases = {
        {"{}", [](StatData&) {}, 0},
        {R"({"CURRENTSTARS": 12, "Unknown": 1})", [](StatData& s) { s.CURRENTSTARS = 12; }, 0},
        {R"({"COINS": "lots", "LEVEL": 3})", [](StatData& s) { s.LEVEL = 3; }, 1},
        {R"({"COINS": 4294967296, "EXP": -2147483648})", [](StatData&) {}, 2},
        // Totals no play can reach are brought into range, so that sums with them cannot overflow.
        {R"({"COINS": 2147483600, "LEVEL": -3, "BESTSCORE": 2000000000, "EXP": 7})",
         [](StatData& s) {
             // LEVEL is not set here because -3 is raised to 0, which is already its default. It
             // still counts, so COINS, LEVEL and BESTSCORE make the three problems.
             s.COINS = s.BESTSCORE = StatData::kMaxTotal;
             s.EXP = 7;
         },
         3},
        {R"({"COINS": 2.5, "PLAYERNAME": null, "SET_NAME": 1})", [](StatData&) {}, 3},
        {R"({"DAILYTASKSFINISHED": [true]})", [](StatData& s) { s.DAILYTASKSFINISHED[0] = true; }, 1},
        {R"({"TASKS_REWARDED": [true, true, true, true]})", [](StatData& s) { s.TASKS_REWARDED.fill(true); }, 1},
        {R"({"TASKS_REWARDED": [true, 1, true]})",
         [](StatData& s) {
             // Only the bad middle entry falls back to false; the entry after it is still read.
             s.TASKS_REWARDED = {true, false, true};
         },
         1},
        {R"({"TASKS_REWARDED": {"0": true}})", [](StatData&) {}, 1},
        {R"([1, 2])", [](StatData&) {}, 1},
    };
    for (const ToleranceCase& c : cases) {
        SCOPED_TRACE(c.stored);
        LogCapture logs;
        StatData expected;
        c.expectedChange(expected);
        EXPECT_EQ(StatData::FromJson(Json::parse(c.stored)).ToJson(), expected.ToJson());
        EXPECT_EQ(logs.Problems(), c.problems);
    }
}

TEST(RecordsJson, SavedToysSkipUnusableEntries) {
    LogCapture logs;
    UserCreatedData user = UserCreatedData::FromJson(Json::parse(
        R"({"Saved_UserToys": [{"IconIdentifier": 3, "ToyType": 2, "MaterialData": ["x", 5, "y"]},
                               7,
                               {"IconIdentifier": 4, "ToyType": 9}]})"));

    // The bare 7 is dropped, but the object with the unknown type 9 stays and becomes Soap, so two
    // toys remain. The assert stops the test before it indexes a shorter list.
    ASSERT_EQ(user.Saved_UserToys.size(), 2u);
    EXPECT_EQ(user.Saved_UserToys[0]->ToyType, GameModes::Slime);
    EXPECT_EQ(user.Saved_UserToys[0]->MaterialData, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(user.Saved_UserToys[1]->IconIdentifier, 4);
    EXPECT_EQ(user.Saved_UserToys[1]->ToyType, GameModes::Soap);
    EXPECT_EQ(logs.Problems(), 3);  // the 5, the 7, the 9
}

TEST(RecordsJson, RemovingAToyRemovesThatObjectOnly) {
    UserCreatedData user;
    auto first = std::make_shared<SavedUserToyData>();
    // The twin has the same contents at another address, so only a comparison by pointer can
    // remove the right one.
    auto twin = std::make_shared<SavedUserToyData>(*first);
    user.Saved_UserToys = {first, twin};

    EXPECT_TRUE(user.Remove(twin.get()));
    // The local shared pointer still owns the twin, so its address is valid here; the list no
    // longer holds it and the answer is false.
    EXPECT_FALSE(user.Remove(twin.get()));
    ASSERT_EQ(user.Saved_UserToys.size(), 1u);
    EXPECT_EQ(user.Saved_UserToys[0], first);
}

}  // namespace
}  // namespace bw
