/*
 * Answers a tap on a palette icon according to its lock state. CheckUnlock stores the state and
 * makes the lock and overlay match it. Clicked reads it and either sets the processor's material
 * type or fills in the locked-palette box and the details of a possible unlock.
 */
#include "customise/PaletteMainIcon.h"

#include "core/GameController.h"
#include "customise/PaintScreen.h"
#include "customise/ToyMaterialProcessor.h"
#include "interface/UIController.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "rewards/AdmobManager.h"

namespace bw {

void PaletteMainIcon::Clicked() {
    if (Unlocked) {
        if (MatProc) MatProc->CurrentPaintMaterialType = ThisPaletteType;
        if (Snd) Snd->PlayOneShot(Snd->SelectPalette);
        return;
    }
    // The first painting lesson keeps the player on the palettes that are open.
    if (!Tuts->HowToPaint_Shown && !(GC && GC->NoInitialTutorials)) return;
    if (Snd) {
        Snd->PlayOneShot(Snd->Notification);
        Snd->PlayOneShot(Snd->WooshSound);
    }
    if (UI && Screen) UI->OpenNormalPanel(Screen->LOCKEDPALETTE.Get());
    if (Screen && Screen->BuyBtnCostTxt_Palette) Screen->BuyBtnCostTxt_Palette->text = std::to_string(Cost);
    // The pending cost and palette identifier are single shared fields, so a tap on another locked
    // icon replaces them.
    if (GC) GC->CoinsDeltaPurchaseOrSell = Cost;
    if (Ads) Ads->PaletteToBeRewarded_ID = PaletteID;
}

void PaletteMainIcon::CheckUnlock(bool IsUnlocked) {
    Unlocked = IsUnlocked;
    const float alpha = IsUnlocked ? 0.0f : 1.0f;
    if (LockIcon) LockIcon->SetAlpha(alpha);
    if (PaletteLockedOverlay) {
        PaletteLockedOverlay->SetAlpha(alpha);
        // While locked, the overlay catches taps; once unlocked, it lets them through to what lies
        // beneath.
        PaletteLockedOverlay->blocksRaycasts = !IsUnlocked;
        PaletteLockedOverlay->interactable = !IsUnlocked;
    }
}

void PaletteMainIcon::ListLinks(LinkCheck& check) const { check.Need(Tuts, "PaletteMainIcon", "Tuts"); }

}  // namespace bw
