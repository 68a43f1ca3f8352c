/*
 * Fills the star box from a star count, and on a claim swaps the stars for a chest and a random
 * gift. The claim keeps the new chest's component in StrPrf and then asks the game controller for
 * an award; the two SetGiftFrame methods write a gift's picture and ribbon into the chest held
 * there. The chest therefore has to be built before the award is requested.
 */
#include "rewards/StarChestManager.h"

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "core/TextFormat.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "rewards/StarChestPrefab.h"

namespace bw {
namespace {

constexpr int kAwardCategories = 4;

}  // namespace

void StarChestManager::UpdateStarManagerUI(int Stars) {
    // For whole numbers the test means Stars >= kMaxStars. Four stars fill the bar to about 0.44,
    // as kStarFill is a ninth.
    SetStarBoxUI(Stars > GameController::kMaxStars - 1, TextFormat(StringConstants::StarTxtStr, Stars),
                 TextFormat(StringConstants::StarMgrMsgRemainingStr, GameController::kMaxStars - Stars),
                 static_cast<float>(Stars) * kStarFill);
}

void StarChestManager::SetStarBoxUI(bool StarsFull, const std::string& StarsCount,
                                    const std::string& RemainingStarsDialogue, float StarsBarFillAmount) {
    if (StarsCountTxt) StarsCountTxt->text = StarsCount;
    if (RemainingStarsMsgTxt) RemainingStarsMsgTxt->text = RemainingStarsDialogue;
    if (StarSlider) StarSlider->SetFillAmount(StarsBarFillAmount);
    // The two lists take opposite values, so the box shows either what is still missing or the
    // offer to claim.
    for (const Ref<GameObject>& element : RemainingElements) {
        if (element) element->SetActive(!StarsFull);
    }
    for (const Ref<GameObject>& element : TakeGiftNowElements) {
        if (element) element->SetActive(StarsFull);
    }
}

void StarChestManager::ClaimRewardsAndResetStars() {
    // Reset before the refresh on the next line, which takes no count as an argument.
    GameController::CURRENTSTARS = 0;
    GC->UpdateStarsTextAndBar();
    SetStarBoxUI(false, TextFormat(StringConstants::StarTxtStr, 0),
                 TextFormat(StringConstants::StarMgrMsgRemainingStr, GameController::kMaxStars), 0.0f);
    GC->UI->CloseNormalPanel(GC->STARCHESTBOX.Get());
    if (!StarChestClaimPrefab) {
        log::Error("Star chest: the scene gave no chest template; the gift is still awarded");
    } else {
        GameObject& chest = StarChestClaimPrefab();
        GC->SetCardGameRenderMode(true);
        StrPrf = chest.GetComponentInChildren<StarChestPrefab>(true);
        if (StarChestPrefab* shown = StrPrf.Get()) {
            // The chest is built while the game runs, so its canvases get the controller's canvas
            // camera here; any of the three may be empty.
            for (const Ref<Canvas>& canvas : {shown->ChestCanvas, shown->ObjTypeTextCanvas, shown->ObjImageCanvas}) {
                if (canvas) canvas->worldCamera = GC->CanvasCam.Get();
            }
            // Started on this component and not on the chest, whose top object the routine
            // destroys in its last step.
            StartRoutine(shown->AnimateChest(nullptr));
        }
    }
    GC->Snd->PlayOneShot(GC->Snd->FWSpinButton);
    GC->RandomAward(Random::Range(0, kAwardCategories), GameController::RandomRewardFrom::StarChest);
}

const char* StarChestManager::RibbonFor(int RewardType) {
    switch (RewardType) {
        case 0:
            return StringConstants::StrChst_New_Knife_Str;
        case 1:
            return StringConstants::StrChst_New_Plat_Str;
        case 2:
            return StringConstants::StrChst_New_Env_Str;
        case 3:
            return StringConstants::StrChst_New_Toy_Str;
        default:
            return StringConstants::StrChst_Coins_Str;
    }
}

void StarChestManager::SetGiftFrameForAward(GiftPictures pictures, int ObjIdentifier, int RewardType) {
    StarChestPrefab* chest = StrPrf.Get();
    if (!chest) return;
    if (chest->AwardRawImageRenderer) chest->AwardRawImageRenderer->texture = pictures.At(ObjIdentifier);
    if (chest->RibbonMessageTxt) chest->RibbonMessageTxt->text = RibbonFor(RewardType);
}

void StarChestManager::SetGiftFrameCoinAward(int Amount) {
    if (StarChestPrefab* chest = StrPrf.Get()) {
        // Without a coin sprite the picture is cleared, so the frame does not keep an image that
        // belongs to something else.
        if (chest->AwardRawImageRenderer)
            chest->AwardRawImageRenderer->texture = CoinsSprite ? CoinsSprite->texture : nullptr;
        if (chest->RibbonMessageTxt) chest->RibbonMessageTxt->text = StringConstants::StrChst_Coins_Str;
        if (chest->CoinRain) chest->CoinRain->SetActive(true);
    }
    // This stands outside the chest check, so the coins are paid even when no chest could be
    // shown. The argument is the new total, not the gain: 50 won with 100 in hand passes 150.
    GC->UpdateCoins(Amount + GameController::COINS);
}

}  // namespace bw
