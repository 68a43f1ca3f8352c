/*
 * Checks what a random award unlocks or pays, for the wheel and for the star chest. LockOnly opens
 * every item but the listed ones, an award is drawn, and StillLocked reads the flags back, so the
 * difference is what the award gave. TestWheel takes the place of the game's wheel: SetUp binds it
 * to the controller, and it notes what it is asked to show. The chest goes through its manager
 * instead and is judged by its ribbon text and picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/PlatformData.h"
#include "core/UnlocksData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "presentation/TableAndLightingThemer.h"
#include "rewards/StarChestManager.h"
#include "rewards/StarChestPrefab.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

using From = GameController::RandomRewardFrom;

// The wheel's displays, as the random award fills them.
class TestWheel : public Component, public WheelGifts {
public:
    std::vector<std::string> shown;  // "gift <type> <identifier>" or "coins <amount> <name>"

    void SetGiftBoxForAward(GiftPictures pictures, int Identifier, int type) override {
        // The word "pictured" is added when the list handed over has a picture at this identifier,
        // so a gift without one fails the comparison.
        shown.push_back("gift " + std::to_string(type) + " " + std::to_string(Identifier) +
                        (pictures.At(Identifier) ? " pictured" : ""));
    }
    // A coroutine with no waits: the tests read the note right after RandomAward, with no time
    // advanced in between.
    Routine ShowAlreadyUnlockedBox(int rewardCoins, std::string Message) override {
        shown.push_back("coins " + std::to_string(rewardCoins) + " " + Message);
        co_return;
    }
};

// What is still locked before an award: nothing but the listed items.
struct Locked {
    std::vector<std::pair<int, int>> toys{};  // mode, identifier
    std::vector<int> knives{}, platforms{}, environments{};
};

class RandomAwardTest : public GameFixture {
protected:
    void SetUp() override {
        StartAndLoad();
        Advance(1.0);
        // Binding comes after StartAndLoad, since the controller has to exist, and sends the
        // wheel's awards here from then on.
        wheel = controller().gameObject().AddComponent<TestWheel>();
        controller().FortuneWheel.Bind(*wheel);
    }
    TableAndLightingThemer& themer() const {
        return *controller().scene().FindObjectOfType<TableAndLightingThemer>(true);
    }
    void LockOnly(const Locked& locked) const {
        UnlocksData& toys = *GameController::UnlocksData_Current;
        // Everything is opened first, so nothing locked by the save or an earlier case remains.
        for (int mode = 0; mode < kGameModeCount; ++mode) toys.ToyUnlocks(mode)->fill(true);
        for (auto [mode, id] : locked.toys) (*toys.ToyUnlocks(mode))[static_cast<size_t>(id)] = false;
        PlatformData& items = *themer().PlatformData_Current;
        const std::pair<std::array<bool, 8>*, const std::vector<int>*> kinds[] = {
            {&items.Knife_Is_Unlocked, &locked.knives},
            {&items.Platform_Is_Unlocked, &locked.platforms},
            {&items.Env_Is_Unlocked, &locked.environments}};
        for (auto [flags, ids] : kinds) {
            flags->fill(true);
            // The index is unchecked: knives, platforms and environments take 0 to 7.
            for (int id : *ids) (*flags)[static_cast<size_t>(id)] = false;
        }
    }
    // Every item still locked, as "toy m i", "knife i", "platform i" and "environment i".
    std::vector<std::string> StillLocked() const {
        // Toys come first by mode, then knives, platforms and environments; expected lists must
        // keep that order to compare equal.
        std::vector<std::string> locked;
        for (int mode = 0; mode < kGameModeCount; ++mode) {
            const auto& flags = *GameController::UnlocksData_Current->ToyUnlocks(mode);
            for (size_t i = 0; i < flags.size(); ++i) {
                if (!flags[i]) locked.push_back("toy " + std::to_string(mode) + " " + std::to_string(i));
            }
        }
        const PlatformData& items = *themer().PlatformData_Current;
        const std::pair<const char*, const std::array<bool, 8>*> kinds[] = {{"knife", &items.Knife_Is_Unlocked},
                                                                            {"platform", &items.Platform_Is_Unlocked},
                                                                            {"environment", &items.Env_Is_Unlocked}};
        for (auto [name, flags] : kinds) {
            for (size_t i = 0; i < flags->size(); ++i) {
                if (!(*flags)[i]) locked.push_back(std::string(name) + " " + std::to_string(i));
            }
        }
        return locked;
    }

    TestWheel* wheel = nullptr;
};

TEST_F(RandomAwardTest, TheWheelsSectorsUnlockWhatIsLeftOfTheirKindOrPayCoins) {
    struct Case {
        const char* what;
        Locked locked;
        int category;
        std::vector<std::string> shown;
        std::vector<std::string> lockedAfter;
    };
    // The category picks the kind: 0 toys, 1 knives, 2 platforms, 3 environments. The gift type is
    // numbered apart from it: toys show as 3, platforms as 1, environments as 2. With no knife or
    // environment left the award is 200 coins, but 500 when no toy is left for category 0 or
    // nothing at all is locked.
    const Case cases[] = {
        {"nothing left at all", {}, 1, {"coins 500 Possible Objects"}, {}},
        {"no toy left", {.knives = {3}}, 0, {"coins 500 Toys"}, {"knife 3"}},
        {"no knife left", {.toys = {{2, 5}}}, 1, {"coins 200 Knives"}, {"toy 2 5"}},
        {"no sky left", {.platforms = {6}}, 3, {"coins 200 Environments"}, {"platform 6"}},
        {"the last plastic toy", {.toys = {{4, 11}}, .knives = {7}}, 0, {"gift 3 11 pictured"}, {"knife 7"}},
        {"the one locked table", {.platforms = {5}}, 2, {"gift 1 5 pictured"}, {}},
        {"the one locked sky", {.environments = {4}}, 3, {"gift 2 4 pictured"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LockOnly(c.locked);
        // One TestWheel serves all the cases, so its notes are cleared for each.
        wheel->shown.clear();
        const int coins = GameController::COINS;
        controller().RandomAward(c.category, From::FortuneWheel);
        EXPECT_EQ(wheel->shown, c.shown);
        EXPECT_EQ(StillLocked(), c.lockedAfter);
        EXPECT_EQ(GameController::COINS, coins) << "the wheel pays through its own box";
    }
    FlushSaves();
    // The last case unlocked sky 4, which FlushSaves has now put into the file.
    EXPECT_TRUE(ReadRecord("PlatformData.json")["Env_Is_Unlocked"][4].get<bool>()) << "an unlock is saved";
}

// The chest draws only among the kinds that have something left, so every claim unlocks something while
// anything is locked.
TEST_F(RandomAwardTest, TheChestDrawsOnlyKindsWithSomethingLeft) {
    StarChestManager& chest = dynamic_cast<StarChestManager&>(*controller().StarMgr);
    // The draw is random, so the claim is repeated: a chest drawing from all four kinds would be
    // likely to miss in one of six rounds. The skies are locked anew each time because the last
    // claim opened one.
    for (int round = 0; round < 6; ++round) {
        LockOnly({.environments = {3, 5, 6, 7}});
        chest.ClaimRewardsAndResetStars();
        const std::vector<std::string> left = StillLocked();
        EXPECT_EQ(left.size(), 3u) << "one of the skies each time";
        for (const std::string& item : left) EXPECT_EQ(item.rfind("environment", 0), 0u) << item;
        EXPECT_EQ(chest.StrPrf->RibbonMessageTxt->text, "New Environment");
        // Waits out the chest's display before the next claim.
        Advance(StarChestPrefab::kShownSeconds + 1.0);
    }
    LockOnly({.toys = {{1, 9}}});
    chest.ClaimRewardsAndResetStars();
    EXPECT_TRUE(StillLocked().empty()) << "the one locked item, whatever the draw";
    EXPECT_EQ(chest.StrPrf->RibbonMessageTxt->text, "New Toy");
    // Toy 9 of mode 1 has its picture at 9 in KSToys.
    EXPECT_EQ(chest.StrPrf->AwardRawImageRenderer->texture, controller().KSToys.at(9)->texture);
    EXPECT_TRUE(wheel->shown.empty()) << "the chest's awards never reach the wheel";
}

}  // namespace
}  // namespace bw
