/*
 * Checks what the ad manager grants, counts and shows, for coin purchases, rewarded breaks,
 * interstitials and the banner. The fixture starts the game with 250 coins and then installs
 * recording services, so a test can compare coins, unlock flags, the daily count of watched ads
 * and the reported events. A second fixture swaps the recording ads for the break drawn by the
 * game, whose countdown has to run out before a reward is paid. What to unlock and at what price
 * is set in fields before the call, and Advance gives the grant time to arrive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/GameController.h"
#include "interface/UIController.h"
#include "platform/scene/GameObject.h"
#include "platform/services/NullAds.h"
#include "platform/services/NullAnalytics.h"
#include "platform/services/Services.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "presentation/TableAndLightingThemer.h"
#include "rewards/AdmobManager.h"
#include "rewards/SponsorBreak.h"
#include "rewards/SponsorBreakAds.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

using Type = AdmobManager::TypeOfRewardAd;

class AdmobManagerTest : public GameFixture {
protected:
    void SetUp() override {
        folder.Write("StatData.json", R"({"PLAYERNAME":"MIA","SET_NAME":true,"COINS":250})");
        StartAndLoad();
        Advance(1.0);
        // Installed after the start and the first second, so nothing reported during start-up
        // reaches these recorders and a test begins with empty lists.
        Services::Install(Services::Null(&recorders));
    }
    AdmobManager& ads() const { return *AdmobManager::instance; }
    static int WatchedAds() { return GameController::StatData_Current->DAILY_WATCHED_ADS; }
    const std::vector<std::string>& events() const { return recorders.analytics->events; }
    long Shown(NullAds::Shown kind) const {
        return std::count(recorders.ads->shown.begin(), recorders.ads->shown.end(), kind);
    }
    // A panel standing in for a locked-item box, open.
    CanvasGroup& OpenBox() {
        CanvasGroup& box = *controller().SHAREGAME;
        ui().OpenNormalPanel(&box);
        return box;
    }

    // The knives unlocked besides the three free ones.
    std::vector<int> UnlockedKnives() const {
        std::vector<int> ids;
        const auto& flags = ads().Themer->PlatformData_Current->Knife_Is_Unlocked;
        for (int id = 3; id < static_cast<int>(flags.size()); ++id) {
            if (flags[static_cast<size_t>(id)]) ids.push_back(id);
        }
        return ids;
    }

    NullServiceRecorders recorders;
};

TEST_F(AdmobManagerTest, CoinPurchaseGrantsOnlyWhatThePlayerCanAfford) {
    struct Case {
        int price;
        int coinsAfter;
        bool granted;
    };
    // The refused price comes first on purpose: an unlocked knife and a recorded event stay for
    // the next round, so the reverse order would break the expectation of empty lists. 251 is one
    // coin too many, 250 takes exactly all there is.
    for (const Case c : {Case{251, 250, false}, Case{250, 0, true}}) {
        SCOPED_TRACE(c.price);
        GameController::COINS = 250;
        CanvasGroup& box = OpenBox();
        ads().KnifeUnlockBox = &box;
        ads().ObjectToBeRewarded_ID = 3;
        // The price is read from the controller, not passed along, so it has to be set before the
        // purchase, just like the box and the id.
        controller().CoinsDeltaPurchaseOrSell = c.price;
        const int watched = WatchedAds();
        ads().PurchaseItemUsingCoins(static_cast<int>(Type::KniveUnlock));
        Advance(1.0);
        EXPECT_EQ(GameController::COINS, c.coinsAfter);
        EXPECT_EQ(UnlockedKnives(), c.granted ? std::vector<int>{3} : std::vector<int>{});
        // A knife bought with coins raises the count of watched ads too and reports the same event
        // as a watched ad; a refused purchase does neither.
        EXPECT_EQ(WatchedAds(), watched + (c.granted ? 1 : 0));
        EXPECT_EQ(box.alpha(), c.granted ? 0.0f : 1.0f);
        EXPECT_EQ(events(),
                  c.granted ? std::vector<std::string>{"WatchedAdAndUnlocked_Knife_3"} : std::vector<std::string>{});
    }
    EXPECT_EQ(ReadRecord("StatData.json")["COINS"], 0);
}

// A price the player cannot pay shakes and settles back; nothing is bought.
TEST_F(AdmobManagerTest, APriceThePlayerCannotPayShakes) {
    GameController::COINS = 40;
    Tap("NewToyButton");
    Advance(1.0);
    Tap("Sweetheart");  // a locked toy of 100 coins
    Advance(0.6);
    const auto& price = static_cast<const RectTransform&>(Object("BuyToyWithCoinsButton").transform());
    // Taken after the panel has had 0.6 s to settle, as both the shake and the return are measured
    // from here.
    const float rest = price.anchoredPosition.x;
    Tap("BuyToyWithCoinsButton");
    float widest = 0.0f;
    // A shake swings through its rest position, so a single reading could miss it; the widest of
    // 20 frames is kept.
    for (int frame = 0; frame < 20; ++frame) {
        Advance(kFrame);
        widest = std::max(widest, std::abs(price.anchoredPosition.x - rest));
    }
    EXPECT_GT(widest, 5.0f);
    Advance(1.0);
    // Compared exactly, so the shake must put the price back where it was and not merely near it.
    EXPECT_EQ(price.anchoredPosition.x, rest);
    EXPECT_EQ(GameController::COINS, 40);
    EXPECT_FALSE(GameController::UnlocksData_Current->Soap_Unlocks[2]);
}

TEST_F(AdmobManagerTest, WithAdsOffAWatchControlGrantsAfterAFrameAndAFewHundredthsWithoutAnyBreak) {
    ads().DebugAllowAdsToggle(false);
    ads().ToyToBeRewarded_Type = GameModes::KineticSand;
    ads().ObjectToBeRewarded_ID = 4;
    const int watched = WatchedAds();
    ads().PrepareAndShowRewardedVideoType(static_cast<int>(Type::ToyUnlock));
    Advance(kFrame);
    EXPECT_FALSE(GameController::UnlocksData_Current->KS_Unlocks[4]) << "the grant waits one frame and 0.05 s";
    // One frame has already passed; the delay plus one more frame carries the clock past the
    // grant.
    Advance(AdmobManager::kGrantDelaySeconds + kFrame);
    EXPECT_TRUE(GameController::UnlocksData_Current->KS_Unlocks[4]);
    EXPECT_EQ(WatchedAds(), watched + 1);
    EXPECT_EQ(events(), std::vector<std::string>{"WatchedAdAndUnlocked_KineticSand_4"});
    // Three presses are enough for an interstitial while ads are on, so none may show here.
    for (int press = 0; press < 3; ++press) ads().Check_And_Show_Interstitial_Every_THREE_Times();
    ads().ShowBanner();
    EXPECT_EQ(Shown(NullAds::Shown::Rewarded), 0);
    EXPECT_EQ(Shown(NullAds::Shown::Interstitial), 0);
    EXPECT_FALSE(recorders.ads->bannerVisible);
}

TEST_F(AdmobManagerTest, ATypeOutsideTheKindsOnlyCountsTheWatchedBreak) {
    // One value below the kinds and one above. The watched break is still counted, but no coins
    // are paid and no event is reported.
    for (int type : {-1, 12}) {
        const int watched = WatchedAds();
        ads().PrepareAndShowRewardedVideoType(type);
        Advance(0.5);
        EXPECT_EQ(WatchedAds(), watched + 1) << type;
    }
    EXPECT_EQ(GameController::COINS, 250);
    EXPECT_TRUE(events().empty());
}

TEST_F(AdmobManagerTest, EveryThirdCountedPressShowsAnInterstitialWhenOneIsReady) {
    std::vector<long> shownAfterPress;
    for (int press = 1; press <= 6; ++press) {
        ads().Check_And_Show_Interstitial_Every_THREE_Times();
        shownAfterPress.push_back(Shown(NullAds::Shown::Interstitial));
    }
    // Presses 3 and 6 show one each, so the running total reads 0, 0, 1, 1, 1, 2.
    EXPECT_EQ(shownAfterPress, (std::vector<long>{0, 0, 1, 1, 1, 2}));
    recorders.ads->ready = false;
    for (int press = 0; press < 3; ++press) ads().Check_And_Show_Interstitial_Every_THREE_Times();
    EXPECT_EQ(Shown(NullAds::Shown::Interstitial), 2);
    // With no ad ready the third press shows nothing, yet the count starts over, so the next
    // chance comes three presses later.
    EXPECT_EQ(ads().Interstitial_Counter_Every_THREE_Times, 0) << "the third press resets the count anyway";
}

TEST_F(AdmobManagerTest, HundredCoinOfferOpensOncePerArmingAndPaysThroughTheGrant) {
    CanvasGroup& box = *controller().SHAREGAME;
    ads().StoreCloseCoinOfferBox = &box;
    ads().ShowCoinOfferIfUserOpensThenClosesStore();
    EXPECT_EQ(box.alpha(), 0.0f) << "not armed";
    ads().ReadyToShowOffer();
    ads().ShowCoinOfferIfUserOpensThenClosesStore();
    EXPECT_EQ(box.alpha(), 1.0f);
    ui().CloseNormalPanel(&box);
    // Gives the box time to fade out; otherwise the check for "fired once" could read the alpha of
    // a box that is still closing.
    Advance(0.6);
    ads().ShowCoinOfferIfUserOpensThenClosesStore();
    EXPECT_EQ(box.alpha(), 0.0f) << "fired once";

    // Opened by hand, since the offer is no longer armed, to see that the grant closes it. The
    // reward takes 250 coins to 350.
    ui().OpenNormalPanel(&box);
    ads().PrepareAndShowRewardedVideoType(static_cast<int>(Type::CloseStore100Offer));
    Advance(1.0);
    EXPECT_EQ(Shown(NullAds::Shown::Rewarded), 1);
    EXPECT_EQ(GameController::COINS, 350);
    EXPECT_EQ(box.alpha(), 0.0f);
    EXPECT_EQ(events(), std::vector<std::string>{"WatchedAdAndWon_100_Coins"});
}

// The break the game draws: completing its countdown rewards, closing it early does not.
class SponsorBreakTest : public AdmobManagerTest {
protected:
    void SetUp() override {
        // The base has to run first: it installs a full set of services, which would overwrite the
        // ads set here. As the recording ads are replaced, these tests read the break's own panel
        // and banner instead of Shown.
        AdmobManagerTest::SetUp();
        Services::Get().ads = std::make_unique<SponsorBreakAds>();
    }
    CanvasGroup& Panel() const { return *SponsorBreak::instance->Panel; }
};

TEST_F(SponsorBreakTest, RewardedBreakPaysOnlyWhenWatchedToTheEnd) {
    const int watched = WatchedAds();
    ads().PrepareAndShowRewardedVideoType(static_cast<int>(Type::Coins));
    Advance(0.5);
    EXPECT_EQ(Panel().alpha(), 1.0f);
    ads().PrepareAndShowRewardedVideoType(static_cast<int>(Type::Coins));  // a second press while it shows
    // Together with the half seconds before and after, this outlasts the countdown, and a second
    // break queued by the extra press would leave the panel open.
    Advance(SponsorBreak::instance->RewardedSeconds);
    Advance(0.5);
    EXPECT_EQ(GameController::COINS, 250 + AdmobManager::kCoinsReward) << "paid once";
    EXPECT_EQ(Panel().alpha(), 0.0f);
    EXPECT_EQ(WatchedAds(), watched + 1);

    ads().PrepareAndShowRewardedVideoType(static_cast<int>(Type::Coins));
    Advance(1.0);
    Tap("SponsorCloseButton");
    // Waits out the full length after the early close, to show that the countdown does not go on
    // and pay later.
    Advance(SponsorBreak::instance->RewardedSeconds);
    EXPECT_EQ(GameController::COINS, 250 + AdmobManager::kCoinsReward);
    EXPECT_EQ(Panel().alpha(), 0.0f);
    EXPECT_EQ(WatchedAds(), watched + 1);
}

// The screens stand above the banner while it shows, and a tap on the strip stays on the strip.
TEST_F(SponsorBreakTest, BannerShowsAndHidesWithTheAdsSettingAndKeepsItsOwnTaps) {
    CanvasGroup& banner = *SponsorBreak::instance->Banner;
    const auto& strip = static_cast<const RectTransform&>(banner.transform());
    const auto& chest = static_cast<const RectTransform&>(Object("StarChestButton").transform());
    // Taken before the banner shows, to prove later that hiding it gives the full height back.
    const float fullHeightBottom = chest.WorldRect().y;
    ads().ShowBanner();
    EXPECT_EQ(banner.alpha(), 1.0f);
    // The y of a rectangle is its bottom edge, so the chest's bottom must be at or above the
    // strip's top. WorldRect is asked again each time because the layout has moved.
    EXPECT_GE(chest.WorldRect().y, strip.WorldRect().max().y) << "the gallery's buttons stand above the banner";
    EXPECT_EQ(EventSystem::Current()->RaycastTop(strip.WorldRect().center()), &banner.gameObject());
    ads().DebugAllowAdsToggle(false);
    EXPECT_EQ(banner.alpha(), 0.0f);
    EXPECT_FLOAT_EQ(chest.WorldRect().y, fullHeightBottom);
    // With ads off a request for the banner is ignored, so it stays hidden.
    ads().ShowBanner();
    EXPECT_EQ(banner.alpha(), 0.0f);
}

}  // namespace
}  // namespace bw
