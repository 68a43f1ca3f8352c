#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameModes.h"
#include "core/links/Link.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Button;
class CanvasGroup;
class DailyCardGame;
class FortuneWheelManager;
class GameController;
class LevelRepeat;
class SoundManager;
class SummaryAndScoring;
class TableAndLightingThemer;
class UIController;

// Owns the sponsor breaks (banner, interstitial after every third counted press, rewarded break) and is
// the one place where rewards are granted: a completed rewarded break and a coin purchase both end in
// RewardSwitchCases, which grants by CurrentRewardType. The local breaks need no loading or reloading, so
// there is no request step: a break is shown when the ads service says it is ready.
class AdmobManager : public Component, public HasLinks {
public:
    enum class TypeOfRewardAd : int32_t {
        ToyUnlock = 0,
        KniveUnlock = 1,
        SkyUnlock = 2,
        PaletteUnlock = 3,
        Coins = 4,
        CardSpinWheel = 5,
        FortuneWheelSpin = 6,
        PlatformUnlock = 7,
        LevelRepeat = 8,
        X8CoinsOffer = 9,
        X15CoinsOffer = 10,
        CloseStore100Offer = 11,
    };

    static inline Ref<AdmobManager> instance;

    bool ShowAds = true;
    Ref<GameController> GC;
    Ref<UIController> UI;
    Ref<SoundManager> Snd;
    Ref<LevelRepeat> LvlRepeat;
    Ref<SummaryAndScoring> SummaryMgr;
    Ref<TableAndLightingThemer> Themer;
    Link<DailyCardGame> CardGameMgr;
    Link<FortuneWheelManager> FWMgr;
    Ref<CanvasGroup> PaletteUnlockBox, ToyUnlockBox, KnifeUnlockBox, EnvUnlockBox, PlatformUnlockBox;
    Ref<CanvasGroup> StoreCloseCoinOfferBox, WatchOfferCoinBox;
    bool BannerIsLoaded = false;
    bool ShowOfferOnStoreClose = false;
    GameModes ToyToBeRewarded_Type = GameModes::Soap;
    int ObjectToBeRewarded_ID = 0;
    int PaletteToBeRewarded_ID = 0;
    int Interstitial_Counter_Every_THREE_Times = 0;
    std::vector<Ref<Button>> InterstitialButtons_EveryThrice;
    TypeOfRewardAd CurrentRewardType = TypeOfRewardAd::ToyUnlock;

    static constexpr int kInterstitialEvery = 3;
    static constexpr int kCoinsReward = 50;
    static constexpr int kStoreCloseReward = 100;
    static constexpr float kGrantDelaySeconds = 0.05f;

    // Sets the reward type and shows a rewarded break; with ads off grants at once.
    void PrepareAndShowRewardedVideoType(int identifier);
    // Buys the item of the reward type for GC->CoinsDeltaPurchaseOrSell coins, or plays NotEnoughCoins.
    void PurchaseItemUsingCoins(int identifier);
    // Numbers outside the enumeration pass through unchanged and grant nothing.
    static TypeOfRewardAd TypeIntToEnum(int iden);
    Routine RewardSwitchCases();
    void ShowVideoAd();
    void ShowInterstitialAd();
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void Check_And_Show_Interstitial_Every_THREE_Times();
    void ReadyToShowOffer();
    void ShowCoinOfferIfUserOpensThenClosesStore();
    void DebugAllowAdsToggle(bool enabled);
    // The ads service reports a rewarded break watched to its end.
    void HandleRewardBasedVideoRewarded();

    // The analytics event of a grant, empty for grants that log none.
    std::string GrantEventName(TypeOfRewardAd type) const;

    void ListLinks(LinkCheck& check) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Grant(TypeOfRewardAd type);
    // The locked-item box that sells this kind of item, or null.
    CanvasGroup* BoxFor(TypeOfRewardAd type) const;
    void ShakePrice() const;
    void Unlocked(const AudioClipPtr& clip, CanvasGroup* box, TypeOfRewardAd type);
};

}  // namespace bw
