/*
 * Fills one gallery cell and handles its two taps, playing the toy or offering it for sale.
 * InitializeBtn sets the cell's look and its Toy record together, and both tap handlers do nothing
 * while Toy is null. DeleteThisToy only prepares the sale on the shelf and opens the confirmation
 * panel; DeleteWithAnimation empties the cell with an effect.
 */
#include "customise/UserToyButton.h"

#include "core/GameController.h"
#include "customise/ToyShelf.h"
#include "interface/UIController.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"

namespace bw {
void UserToyButton::InitializeBtn(bool IsObjPresent, int32_t iconIdentifier) {
    if (NamePlate) NamePlate->SetAlpha(IsObjPresent ? 1.0f : 0.0f);
    if (Icon) Icon->SetEnabled(IsObjPresent);
    if (MainBtn) MainBtn->interactable = IsObjPresent;
    if (DeleteBtn) DeleteBtn->interactable = IsObjPresent;
    if (DeleteBtnImg) DeleteBtnImg->SetEnabled(IsObjPresent);
    HasToy = IsObjPresent;
    if (!IsObjPresent) {
        IconIdentifier = 0;
        Toy = nullptr;
        if (NameOfToy) NameOfToy->text.clear();
        return;
    }
    IconIdentifier = iconIdentifier;
    // The record may be missing although the cell is shown as filled; HasToy is then true while
    // Toy is null, and taps are ignored.
    Toy = ToyShelf::SavedToyWithIcon(iconIdentifier);
    const std::string name = Toy ? Toy->UserNameGiven : std::string();
    // Hides the plate again, after it was shown above, when there is no name to put on it.
    if (NamePlate && name.empty()) NamePlate->SetAlpha(0.0f);
    if (NameOfToy) NameOfToy->text = name;
}

// Snd, Spwn, UI and GC must be set before a filled cell can be tapped; only the icon and the main
// camera are optional here.
void UserToyButton::OnClickUserToy() {
    if (!Toy) return;
    Snd->PlayOneShot(Snd->Back);
    Spwn->IsPaintingObject = false;
    UI->CloseNormalPanel(GC->GALLERY.Get());
    if (Icon) UI->ExpandSelectableFromMenu(&Icon->gameObject());
    GC->SetGameFromGallery();
    UI->OpenNormalPanel(GC->GAME.Get());
    UI->SetPanelChildAnimators(GC->GALLERY.Get(), false);
    UI->SetGameModeAnimators(true);
    if (GC->GameMainCamera) GC->GameMainCamera->SetEnabled(true);
    GC->StopDelayedDisabledCR();
    // Cleared before SpawnObject, so a soap toy starts loading with the flag down.
    if (Toy->ToyType == GameModes::Soap) Spwn->UserToyDataLoadComplete = false;
    Spwn->SpawnObject(Toy->ToyType, Toy->ToyIdentifier, Toy->IconIdentifier, false);
}

void UserToyButton::DeleteThisToy() {
    if (!Toy || !Shelf) return;
    if (Snd) {
        Snd->PlayRandomizedOneShot(Snd->MascotNormalSounds, nullptr, 1.0f);
        Snd->PlayOneShot(Snd->WooshSound);
    }
    Shelf->ToBeDeletedToyBtn = this;
    Shelf->ToBeDeletedToyClass = Toy;
    // The call also stores the price as the controller's pending amount, which is what the sale
    // later pays, so it is needed even when there is no text to show it in.
    const int price = Shelf->GetToySellCost(static_cast<int>(Toy->ToyType), Toy->ToyIdentifier);
    if (Shelf->SellToyProfitAmountTxt) Shelf->SellToyProfitAmountTxt->text = std::to_string(price);
    if (UI) UI->OpenNormalPanel(UI->DELETETOY.Get());
}

// The cell empties 0.25 seconds into the effect and the effect is switched off 0.6 seconds later,
// 0.85 in all.
Routine UserToyButton::DeleteWithAnimation() {
    if (DeleteFX) DeleteFX->SetActive(true);
    co_await WaitSeconds{kDeleteFxSeconds};
    InitializeBtn(false, 0);
    co_await WaitSeconds{kDeleteFxTailSeconds};
    if (DeleteFX) DeleteFX->SetActive(false);
}

void UserToyButton::ListLinks(LinkCheck& check) const { check.Need(Spwn, "UserToyButton", "Spwn"); }

}  // namespace bw
