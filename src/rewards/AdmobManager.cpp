/*
 * Pays out rewards by a numeric type, after a rewarded break or a coin payment, and decides when
 * banners and interstitials may show. A request stores CurrentRewardType, then a break watched to
 * its end, an affordable price or switched-off ads starts RewardSwitchCases, which waits briefly
 * and calls Grant. The type and the item ids are shared fields read when that wait ends, so
 * callers must set the ids before the request and leave them unchanged until the grant. ShowAds
 * gates the breaks, and a separate one-shot flag arms the coin offer shown on closing the store.
 */
#include "rewards/AdmobManager.h"

#include <array>

#include "core/GameController.h"
#include "interface/UIController.h"
#include "interface/components/Shake.h"
#include "levelend/LevelRepeat.h"
#include "levelend/SummaryAndScoring.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/SoundManager.h"
#include "presentation/TableAndLightingThemer.h"
#include "rewards/DailyCardGame.h"
#include "rewards/FortuneWheelManager.h"

namespace bw {
namespace {

using Type = AdmobManager::TypeOfRewardAd;

// Grant refuses numbers above this, so it has to name the highest enumerator: a type added after
// it would grant nothing until this line moves too.
constexpr int kLastType = static_cast<int>(Type::CloseStore100Offer);
// Indexed by the numeric value of GameModes, so the order must follow that enumeration. The texts
// become part of analytics event names.
constexpr std::array<const char*, kGameModeCount> kModeNames{"Soap", "KineticSand", "Slime", "GlassCeramic", "Plastic"};

// An index outside the table comes back as its number, so -1 gives "-1" and the event still gets a
// readable name.
std::string ModeName(GameModes mode) {
    const int index = static_cast<int>(mode);
    return index >= 0 && index < kGameModeCount ? kModeNames[static_cast<size_t>(index)] : std::to_string(index);
}

}  // namespace

void AdmobManager::Start() {
    instance = this;
    RequestBanner();
    for (const Ref<Button>& button : InterstitialButtons_EveryThrice) {
        if (!button) continue;
        // The reference is tested at each press, so a button that outlives this manager does
        // nothing.
        button->onClick.AddListener([self = Ref<AdmobManager>(this)] {
            if (self) self->Check_And_Show_Interstitial_Every_THREE_Times();
        });
    }
}

void AdmobManager::OnDestroy() {
    // A newer manager may have registered itself in Start already; its registration must survive
    // the end of this one.
    if (instance == this) instance.Reset();
}

AdmobManager::TypeOfRewardAd AdmobManager::TypeIntToEnum(int iden) { return static_cast<TypeOfRewardAd>(iden); }

void AdmobManager::PrepareAndShowRewardedVideoType(int identifier) {
    CurrentRewardType = TypeIntToEnum(identifier);
    if (ShowAds) {
        ShowVideoAd();
    } else {
        StartRoutine(RewardSwitchCases());
    }
}

void AdmobManager::ShowVideoAd() {
    Ads& ads = *Services::Get().ads;
    // With no break ready the request simply ends: nothing is queued, and the player has to ask
    // again.
    if (!ads.IsReady(AdKind::Rewarded)) {
        log::Info("No rewarded break ready; nothing granted");
        return;
    }
    // Completed alone leads to a grant. Failed is logged, and any other result ends without reward
    // or message.
    ads.ShowRewarded([self = Ref<AdmobManager>(this)](AdResult result) {
        if (!self) return;
        if (result == AdResult::Completed) self->HandleRewardBasedVideoRewarded();
        if (result == AdResult::Failed) log::Warning("Rewarded break failed; nothing granted");
    });
}

void AdmobManager::HandleRewardBasedVideoRewarded() { StartRoutine(RewardSwitchCases()); }

void AdmobManager::PurchaseItemUsingCoins(int identifier) {
    // Set before the price is checked, because ShakePrice picks its box by this type.
    CurrentRewardType = TypeIntToEnum(identifier);
    if (!GC) {
        log::Error("Coin purchase without a game controller: nothing bought");
        return;
    }
    // The delta is a price to subtract: 120 coins at a price of 100 leave 20, while a price of 150
    // gives -30 and is refused. Exactly enough coins leaves 0 and buys the item.
    const int total = GameController::COINS - GC->CoinsDeltaPurchaseOrSell;
    if (total < 0) {
        if (Snd) Snd->PlayOneShot(Snd->NotEnoughCoins);
        ShakePrice();
        return;
    }
    // UpdateCoins is given the new total, not the change.
    GC->UpdateCoins(total);
    StartRoutine(RewardSwitchCases());
}

// The unlock types have a box with a price in it; for the others null tells ShakePrice that there
// is nothing to shake.
CanvasGroup* AdmobManager::BoxFor(TypeOfRewardAd type) const {
    switch (type) {
        case TypeOfRewardAd::ToyUnlock:
            return ToyUnlockBox.Get();
        case TypeOfRewardAd::KniveUnlock:
            return KnifeUnlockBox.Get();
        case TypeOfRewardAd::SkyUnlock:
            return EnvUnlockBox.Get();
        case TypeOfRewardAd::PaletteUnlock:
            return PaletteUnlockBox.Get();
        case TypeOfRewardAd::PlatformUnlock:
            return PlatformUnlockBox.Get();
        default:
            return nullptr;
    }
}

// The price the player cannot pay shakes, beside the sound.
void AdmobManager::ShakePrice() const {
    CanvasGroup* box = BoxFor(CurrentRewardType);
    if (Shake* price = box ? box->gameObject().GetComponentInChildren<Shake>() : nullptr) price->Play();
}

Routine AdmobManager::RewardSwitchCases() {
    // Without statistics the count and the save are skipped, but the reward still follows.
    if (GameController::StatData_Current) {
        ++GameController::StatData_Current->DAILY_WATCHED_ADS;
        GameController::SaveStatData();
    }
    co_await NextFrame();
    co_await WaitSeconds(kGrantDelaySeconds);
    Grant(CurrentRewardType);
}

// TypeIntToEnum casts any number, so the range is checked here: 12 or -1 logs a warning and
// returns. GC, UI and Snd may be null, but Themer, LvlRepeat, SummaryMgr and the two game links
// are used unchecked and must be set for their types.
void AdmobManager::Grant(TypeOfRewardAd type) {
    if (static_cast<int>(type) < 0 || static_cast<int>(type) > kLastType) {
        log::Warning("Reward type " + std::to_string(static_cast<int>(type)) + " grants nothing");
        return;
    }
    SoundManager* snd = Snd.Get();
    switch (type) {
        case Type::ToyUnlock:
            // A toy is addressed by its mode and its id within that mode, so both fields must be
            // set.
            if (GC) GC->UnlockToy(static_cast<int>(ToyToBeRewarded_Type), ObjectToBeRewarded_ID);
            Unlocked(snd ? snd->UnlockToy : nullptr, ToyUnlockBox.Get(), type);
            break;
        case Type::KniveUnlock:
            Themer->UnlockKnife(ObjectToBeRewarded_ID);
            Unlocked(snd ? snd->UnlockKnife : nullptr, KnifeUnlockBox.Get(), type);
            break;
        case Type::SkyUnlock:
            Themer->UnlockEnvironment(ObjectToBeRewarded_ID);
            Unlocked(snd ? snd->UnlockEnv : nullptr, EnvUnlockBox.Get(), type);
            break;
        case Type::PaletteUnlock:
            // Palettes have their own id field; ObjectToBeRewarded_ID plays no part here or in the
            // palette event.
            if (GC) GC->UnlockPalette(PaletteToBeRewarded_ID);
            Unlocked(snd ? snd->UnlockPalette : nullptr, PaletteUnlockBox.Get(), type);
            break;
        case Type::Coins:
            if (snd) snd->PlayOneShot(snd->ShareGameCoinsAward);
            if (GC) GC->UpdateCoins(GameController::COINS + kCoinsReward);
            break;
        case Type::CardSpinWheel:
            CardGameMgr->SpinCards();
            break;
        case Type::FortuneWheelSpin:
            FWMgr->TurnWheelAfterWatchingAd();
            break;
        case Type::PlatformUnlock:
            Themer->UnlockPlatform(ObjectToBeRewarded_ID);
            Unlocked(snd ? snd->UnlockPlatform : nullptr, PlatformUnlockBox.Get(), type);
            break;
        case Type::LevelRepeat:
            LvlRepeat->ReplayGameDoubleSizeToy();
            break;
        case Type::X8CoinsOffer:
            if (snd) snd->PlayOneShot(snd->ShareGameCoinsAward);
            SummaryMgr->FinalizePanel(true);
            break;
        case Type::X15CoinsOffer:
            if (snd) snd->PlayOneShot(snd->SpinWheelCoins);
            SummaryMgr->FinalizePanelX15(true);
            break;
        case Type::CloseStore100Offer:
            if (snd) snd->PlayOneShot(snd->ShareGameCoinsAward);
            if (GC) GC->UpdateCoins(GameController::COINS + kStoreCloseReward);
            // This offer has two panels to close and Unlocked closes one, so the closing and the
            // event are written out here.
            if (UI) {
                UI->CloseNormalPanel(StoreCloseCoinOfferBox.Get());
                UI->CloseNormalPanel(WatchOfferCoinBox.Get());
            }
            Services::Get().analytics->LogEvent(GrantEventName(type));
            break;
    }
}

// The common end of the unlock cases. Grant passes a null clip when there is no sound manager, and
// then Snd is null here as well and nothing is played.
void AdmobManager::Unlocked(const AudioClipPtr& clip, CanvasGroup* box, TypeOfRewardAd type) {
    if (Snd) Snd->PlayOneShot(clip);
    if (UI) UI->CloseNormalPanel(box);
    Services::Get().analytics->LogEvent(GrantEventName(type));
}

// The ids are read from the fields at the time of the call. A toy of mode index 0 with id 3 gives
// "WatchedAdAndUnlocked_Soap_3".
std::string AdmobManager::GrantEventName(TypeOfRewardAd type) const {
    const std::string id = std::to_string(ObjectToBeRewarded_ID);
    switch (type) {
        case Type::ToyUnlock:
            return "WatchedAdAndUnlocked_" + ModeName(ToyToBeRewarded_Type) + "_" + id;
        case Type::KniveUnlock:
            return "WatchedAdAndUnlocked_Knife_" + id;
        case Type::SkyUnlock:
            return "WatchedAdAndUnlocked_Background_" + id;
        case Type::PaletteUnlock:
            return "WatchedAdAndUnlocked_Palette_" + std::to_string(PaletteToBeRewarded_ID);
        case Type::PlatformUnlock:
            return "WatchedAdAndUnlocked_Table_" + id;
        case Type::CloseStore100Offer:
            return "WatchedAdAndWon_100_Coins";
        default:
            return {};
    }
}

void AdmobManager::ShowInterstitialAd() {
    if (!ShowAds) return;
    Ads& ads = *Services::Get().ads;
    // A break that is not ready is skipped without a retry.
    if (ads.IsReady(AdKind::Interstitial)) ads.ShowInterstitial();
}

void AdmobManager::Check_And_Show_Interstitial_Every_THREE_Times() {
    ++Interstitial_Counter_Every_THREE_Times;
    if (Interstitial_Counter_Every_THREE_Times < kInterstitialEvery) return;
    // Presses one and two return above; the third resets the count and asks for a break. The reset
    // comes first, so a skipped break also costs its turn and the next chance is three presses
    // later.
    Interstitial_Counter_Every_THREE_Times = 0;
    ShowInterstitialAd();
}

// The drawn banner fits itself to the safe area, so requesting it is only making it available.
void AdmobManager::RequestBanner() {
    // Has to be set before ShowBanner, which does nothing while it is false.
    BannerIsLoaded = true;
    ShowBanner();
}

void AdmobManager::ShowBanner() {
    if (ShowAds && BannerIsLoaded) Services::Get().ads->ShowBanner();
}

void AdmobManager::HideBanner() {
    // ShowAds is not tested here: DebugAllowAdsToggle clears it before hiding, and such a test
    // would leave the banner on screen.
    if (BannerIsLoaded) Services::Get().ads->HideBanner();
}

void AdmobManager::ReadyToShowOffer() { ShowOfferOnStoreClose = true; }

void AdmobManager::ShowCoinOfferIfUserOpensThenClosesStore() {
    if (!ShowOfferOnStoreClose) return;
    if (Snd) Snd->PlayRandomizedOneShot(Snd->MascotNormalSounds, nullptr, 1.0f);
    // The offer opens once for each ReadyToShowOffer; later store closings pass by until it is
    // armed again.
    ShowOfferOnStoreClose = false;
    if (UI) UI->OpenNormalPanel(StoreCloseCoinOfferBox.Get());
}

void AdmobManager::DebugAllowAdsToggle(bool enabled) {
    // Must precede ShowBanner below, which reads it.
    ShowAds = enabled;
    Services::Get().ads->SetAdsOff(!enabled);
    if (enabled) {
        ShowBanner();
    } else {
        HideBanner();
    }
}

// Lists the two Link fields; the Ref fields are not covered by this check.
void AdmobManager::ListLinks(LinkCheck& check) const {
    check.Need(CardGameMgr, "AdmobManager", "CardGameMgr");
    check.Need(FWMgr, "AdmobManager", "FWMgr");
}

}  // namespace bw
