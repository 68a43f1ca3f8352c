#include "customise/PaletteMainIcon.h"

#include "core/GameController.h"
#include "customise/PaintScreen.h"
#include "customise/ToyMaterialProcessor.h"
#include "interface/UIController.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"

namespace bw {

void PaletteMainIcon::Clicked() {
    if (Unlocked) {
        if (MatProc) MatProc->CurrentPaintMaterialType = ThisPaletteType;
        if (Snd) Snd->PlayOneShot(Snd->SelectPalette);
        return;
    }
    // The first painting lesson keeps the player on the palettes that are open.
    if (!Seams->HowToPaintShown() && !(GC && GC->NoInitialTutorials)) return;
    if (Snd) {
        Snd->PlayOneShot(Snd->Notification);
        Snd->PlayOneShot(Snd->WooshSound);
    }
    if (UI && Screen) UI->OpenNormalPanel(Screen->LOCKEDPALETTE.Get());
    if (Screen && Screen->BuyBtnCostTxt_Palette) Screen->BuyBtnCostTxt_Palette->text = std::to_string(Cost);
    if (GC) GC->CoinsDeltaPurchaseOrSell = Cost;
    Seams->SetPaletteToBeRewarded(PaletteID);
}

void PaletteMainIcon::CheckUnlock(bool IsUnlocked) {
    Unlocked = IsUnlocked;
    const float alpha = IsUnlocked ? 0.0f : 1.0f;
    if (LockIcon) LockIcon->SetAlpha(alpha);
    if (PaletteLockedOverlay) {
        PaletteLockedOverlay->SetAlpha(alpha);
        PaletteLockedOverlay->blocksRaycasts = !IsUnlocked;
        PaletteLockedOverlay->interactable = !IsUnlocked;
    }
}

}  // namespace bw
