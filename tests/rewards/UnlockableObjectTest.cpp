/*
 * Checks how knives, tables and skies are unlocked and chosen from the selection rows, by coins or
 * by watching a sponsor break. Start loads a save with a given number of coins and opens the rows,
 * and the tests then tap as a player would. Results are read from the buttons, the coin count, the
 * saved record and the clips played. The first test also restarts the game and plays into a level,
 * to show that the choices last and are used there.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/models/ToyCatalogue.h"
#include "core/GameController.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "interface/UIController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/services/Services.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/TableAndLightingThemer.h"
#include "rewards/AdmobManager.h"
#include "rewards/SponsorBreak.h"
#include "rewards/SponsorBreakAds.h"
#include "rewards/UnlockableObject.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

// The selection rows as a player uses them: taps on the buttons, the locked items' boxes, the sponsor
// break the game draws.
class UnlockableObjectTest : public GameFixture {
protected:
    void Start(int coins) {
        folder.Write("StatData.json", R"({"PLAYERNAME":"KAI","SET_NAME":true,"COINS":)" + std::to_string(coins) + "}");
        StartAndLoad();
        Advance(1.0);
        // Set after the game has started, so that it takes the place of whatever ads service was
        // there.
        Services::Get().ads = std::make_unique<SponsorBreakAds>();
        Tap("ThemesButton");
        Advance(0.5);
    }
    // Looked up at each call, since the first test loads the game twice and a kept reference could
    // outlive its scene.
    TableAndLightingThemer& themer() const {
        return *controller().scene().FindObjectOfType<TableAndLightingThemer>(true);
    }
    UnlockableObject& Button(const std::string& name) const { return *Object(name).GetComponent<UnlockableObject>(); }
    // The null audio backend keeps a record of the clips asked for. The list is not cleared here,
    // so HeardClip tells that a clip has been played, not when.
    static std::vector<std::string> Heard() {
        std::vector<std::string> clips;
        for (const PlayRecord& play : AudioSystem::Current()->nullBackend()->plays()) clips.push_back(play.clip);
        return clips;
    }
    static bool HeardClip(const std::string& clip) {
        const std::vector<std::string> clips = Heard();
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
};

TEST_F(UnlockableObjectTest, CoinsBuyALockedKnifeTableAndSkyASponsorBreakUnlocksOneOfEachAndTheLevelUsesThem) {
    Start(5000);
    struct Case {
        const char* bought;   // with coins
        const char* watched;  // through a sponsor break
        const char* box;
        const char* buy;
        const char* video;
        // Key of an array in PlatformData.json that is indexed by the item's Identifier.
        const char* flags;
    };
    const Case cases[] = {
        {"KnifeButton4", "KnifeButton6", "LOCKEDKNIFE", "BuyKnifeWithCoinsButton", "UnlockKnifeVideoButton",
         "Knife_Is_Unlocked"},
        {"TableButton3", "TableButton7", "LOCKEDPLATFORM", "BuyTableWithCoinsButton", "UnlockTableVideoButton",
         "Platform_Is_Unlocked"},
        {"SkyButton5", "SkyButton4", "LOCKEDENV", "BuySkyWithCoinsButton", "UnlockSkyVideoButton", "Env_Is_Unlocked"},
    };
    int coins = 5000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bought);
        UnlockableObject& bought = Button(c.bought);
        // The item must start locked, as a tap on an unlocked one chooses it and opens no box.
        ASSERT_FALSE(bought.IsUnlocked);
        Tap(c.bought);
        Advance(0.4);
        CanvasGroup& box = *Object(c.box).GetComponent<CanvasGroup>();
        // Compared exactly: the fade must have ended, not merely come close, within the 0.4
        // seconds.
        EXPECT_EQ(box.alpha(), 1.0f) << "the locked item opens its box";
        EXPECT_EQ(Object(c.buy).transform().Find("Label")->gameObject().GetComponent<Text>()->text,
                  std::to_string(bought.Cost));
        // Opening the box also puts the price into the controller and the item's number into the
        // ads manager. Both places are shared by the three kinds of item, so each tap on a locked
        // one has to set them anew.
        EXPECT_EQ(controller().CoinsDeltaPurchaseOrSell, bought.Cost);
        EXPECT_EQ(AdmobManager::instance->ObjectToBeRewarded_ID, bought.Identifier);
        Tap(c.buy);
        Advance(0.7);
        // Runs on through the three kinds, so a wrong charge in one row also shows in the rows
        // after it.
        coins -= bought.Cost;
        EXPECT_EQ(GameController::COINS, coins);
        EXPECT_TRUE(bought.IsUnlocked) << "its padlock is gone";
        EXPECT_TRUE(ReadRecord("PlatformData.json")[c.flags][bought.Identifier].get<bool>());
        EXPECT_LT(box.alpha(), 0.5f) << "the grant closes the box";

        UnlockableObject& watched = Button(c.watched);
        Tap(c.watched);
        Tap(c.video);
        // The full length of the break and one second more for the reward to arrive.
        Advance(SponsorBreak::instance->RewardedSeconds + 1.0);
        EXPECT_TRUE(watched.IsUnlocked);
        EXPECT_TRUE(ReadRecord("PlatformData.json")[c.flags][watched.Identifier].get<bool>());
        EXPECT_EQ(GameController::COINS, coins) << "a watched break costs nothing";

        Tap(c.bought);  // unlocked now: chosen
        EXPECT_TRUE(HeardClip("SelectPalette"));
    }
    const Json record = ReadRecord("PlatformData.json");
    // The numbers are those of the bought items, tapped again once unlocked: knife 4, table 3 and
    // sky 5. The watched ones were unlocked but not tapped afterwards, so they must not have
    // become current.
    EXPECT_EQ(record["Current_Knife_Identifier"], 4);
    EXPECT_EQ(record["Current_Toy_Platform_Identifier"], 3);
    EXPECT_EQ(record["Current_Sky_Identifier"], 5);
    EXPECT_TRUE(themer().SelectionRingsKnife[4]->enabled());
    EXPECT_FALSE(themer().SelectionRingsKnife[0]->enabled());

    // The next run of the game dresses the level as chosen.
    StartAndLoad();
    Advance(1.0);
    // After the restart this can only come from the saved record.
    EXPECT_EQ(themer().CurKnifeIden, 4);
    EXPECT_TRUE(Button("KnifeButton6").IsUnlocked);
    Tap("NewToyButton");
    Tap("ToyModeGlass");
    Tap("Teapot");
    Advance(1.5);
    Tap("PlayAfterPaintBtn");
    Advance(2.0);
    // Stops here if the level was not reached, since the checks below look into the objects of a
    // running level.
    ASSERT_EQ(GameController::gameState, GameState::GAME);
    GameObject& knife = themer().KnifeTransform->GetChild(0)->gameObject();
    EXPECT_EQ(knife.name, ToyCatalogue::Shared().Knives().at(4).id);
    // Compares addresses: the renderer the cutter works with must be the very object shown, not
    // another of the same name.
    EXPECT_EQ(SpawnManager::Instance->Knife->knifeRenderers.at(0).Get(), &knife) << "the knife cuts with it";
    EXPECT_EQ(themer().PlatformRenderer->materials.at(0)->name, themer().PlatformMaterial_AssetNames.at(3));
    EXPECT_EQ(RenderSettings::skybox->name, themer().EnvironmentMaterial_AssetNames.at(5));
}

TEST_F(UnlockableObjectTest, TooFewCoinsBuyNothingAndAnUnlockedItemOpensNoBox) {
    Start(100);
    Tap("KnifeButton7");
    Tap("BuyKnifeWithCoinsButton");
    Advance(0.5);
    // With 100 coins the purchase must be refused whole: no coins taken, no flag set, and a clip
    // to tell the player.
    EXPECT_EQ(GameController::COINS, 100);
    EXPECT_FALSE(Button("KnifeButton7").IsUnlocked);
    EXPECT_TRUE(HeardClip("NotEnoughCoins"));
    Tap("LOCKEDKNIFECloseButton");
    Advance(0.6);

    // The knife's box left its price here, so it is cleared to let the last check prove that the
    // unlocked sky set none.
    controller().CoinsDeltaPurchaseOrSell = 0;
    Tap("SkyButton2");
    EXPECT_EQ(themer().CurEnvIden, 2);
    EXPECT_LT(Object("LOCKEDENV").GetComponent<CanvasGroup>()->alpha(), 0.5f);
    EXPECT_EQ(GameController::COINS, 100);
    EXPECT_EQ(controller().CoinsDeltaPurchaseOrSell, 0);
}

}  // namespace
}  // namespace bw
