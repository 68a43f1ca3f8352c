/*
 * Answers a click on a selection button for its kind of item. The first click binds the button to
 * the themer call, the locked-item box and the price text of that kind. An unlocked item is then
 * applied by its identifier; a locked one opens the box and leaves its cost with the game
 * controller and its identifier with the ads manager.
 */
#include "rewards/UnlockableObject.h"

#include <string>

#include "core/GameController.h"
#include "interface/UIController.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "presentation/TableAndLightingThemer.h"
#include "rewards/AdmobManager.h"

namespace bw {

void UnlockableObject::InitializeUnlockable(bool unlocked) {
    if (LockButtonCG) LockButtonCG->SetAlpha(unlocked ? 0.0f : 1.0f);
    IsUnlocked = unlocked;
}

void UnlockableObject::BindToKind() {
    // The lambdas capture this local reference instead of `this`, so the SetMethod of a copied
    // button does not point back to the button it was copied from.
    Ref<TableAndLightingThemer> themer = Themer;
    switch (ThisUnlockable) {
        case UnlockableObjectType::Platform:
            LockedBox = UI ? UI->LOCKEDPLATFORM : nullptr;
            SetMethod = [themer](int iden) {
                if (themer) themer->SetTheme(iden);
            };
            ChosenLockBoxTextRef = GC ? GC->BuyBtnCostTxt_Platform : nullptr;
            return;
        case UnlockableObjectType::Environment:
            LockedBox = UI ? UI->LOCKEDENV : nullptr;
            SetMethod = [themer](int iden) {
                if (themer) themer->SetEnvironment(iden);
            };
            ChosenLockBoxTextRef = GC ? GC->BuyBtnCostTxt_Env : nullptr;
            return;
        case UnlockableObjectType::Knife:
            break;
    }
    LockedBox = UI ? UI->LOCKEDKNIFE : nullptr;
    SetMethod = [themer](int iden) {
        if (themer) themer->SetKnife(iden);
    };
    ChosenLockBoxTextRef = GC ? GC->BuyBtnCostTxt_Knife : nullptr;
}

void UnlockableObject::OnClickButton() {
    // SetMethod doubles as the mark of a bound button. Each path through BindToKind sets it, so
    // the call below never meets an empty function.
    if (!SetMethod) BindToKind();
    if (IsUnlocked) {
        if (Snd) Snd->PlayOneShot(Snd->SelectPalette);
        SetMethod(Identifier);
        return;
    }
    if (Snd) {
        Snd->PlayOneShot(Snd->Notification);
        Snd->PlayOneShot(Snd->WooshSound);
    }
    if (UI) UI->OpenNormalPanel(LockedBox.Get());
    if (BoxPicture && Picture) BoxPicture->sprite = Picture;
    if (ChosenLockBoxTextRef) ChosenLockBoxTextRef->text = std::to_string(Cost);
    if (GC) GC->CoinsDeltaPurchaseOrSell = Cost;
    if (Ads) Ads->ObjectToBeRewarded_ID = Identifier;
}

}  // namespace bw
