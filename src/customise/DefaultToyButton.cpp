/*
 * Turns a click on a stock toy into one of two flows, chosen by IsUnlocked. An open toy swaps the
 * menu for the paint panel, switches the painting components on and has the spawner bring the toy.
 * A locked one opens the locked-toy box and leaves its price, mode and identifier with the
 * controller and the ad manager.
 */
#include "customise/DefaultToyButton.h"

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "core/TextFormat.h"
#include "customise/Painter.h"
#include "customise/ToyShelf.h"
#include "interface/UIController.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "rewards/AdmobManager.h"

namespace bw {

void DefaultToyButton::Awake() { NameOfToy = gameObject().name; }

void DefaultToyButton::OnClickDefToyBtn() {
    if (IsUnlocked) {
        StartPainting();
    } else {
        OfferUnlock();
    }
}

void DefaultToyButton::StartPainting() {
    if (!GC || !UI) return;
    CanvasGroup* menu = GC->TOYSELECT.Get();
    // Closing hides the menu only a moment later, so its input goes off first; otherwise another
    // toy could be clicked during the animation.
    if (menu) menu->interactable = false;
    Tuts->Show_HowToPaint();
    Snd->PlayOneShot(Snd->WooshCloseSound);
    UI->CloseNormalPanel(menu);
    if (Icon) UI->ExpandSelectableFromMenu(Icon.Get());
    UI->OpenNormalPanel(PaintPanel.Get());
    UI->SetPanelChildAnimators(PaintPanel.Get(), true);
    UI->SetPanelChildAnimators(menu, false);
    GC->PaintPalettes->SetPaletteSoftMasks(true);
    // Set ahead of SpawnObject below, so the flag already holds when the toy is spawned.
    Spwn->IsPaintingObject = true;
    if (PaintMgr) PaintMgr->SetEnabled(true);
    if (TopPaintSS) TopPaintSS->SetEnabled(true);
    if (BottomPaintSS) BottomPaintSS->SetEnabled(true);
    UI->CloseNormalPanel(GC->GAME.Get());
    if (GC->GameMainCamera) GC->GameMainCamera->SetEnabled(true);
    GC->StopDelayedDisabledCR();
    Spwn->SpawnObject(ToyMode, Identifier, 0, false);
    GC->FirebaseLogEvent(TextFormat(StringConstants::Firebase_LogStr, NameOfToy));
}

void DefaultToyButton::OfferUnlock() {
    if (Snd) {
        Snd->PlayOneShot(Snd->Notification);
        Snd->PlayOneShot(Snd->WooshSound);
    }
    if (UI) UI->OpenNormalPanel(UI->LOCKEDTOY.Get());
    if (Shelf && Shelf->BuyBtnCostTxt_Toy) Shelf->BuyBtnCostTxt_Toy->text = std::to_string(Cost);
    // Only records the price; this click neither takes coins nor changes IsUnlocked.
    if (GC) GC->CoinsDeltaPurchaseOrSell = Cost;
    if (Ads) {
        Ads->ToyToBeRewarded_Type = ToyMode;
        Ads->ObjectToBeRewarded_ID = Identifier;
    }
}

void DefaultToyButton::ListLinks(LinkCheck& check) const {
    check.Need(Spwn, "DefaultToyButton", "Spwn");
    check.Need(Tuts, "DefaultToyButton", "Tuts");
}

}  // namespace bw
