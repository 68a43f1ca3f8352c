#include "customise/DefaultToyButton.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "core/TextFormat.h"
#include "customise/Painter.h"
#include "customise/ToyShelf.h"
#include "interface/UIController.h"
#include "interface/components/SetChildAnimators.h"
#include "interface/components/SetChildSoftMasks.h"
#include "levelend/Seams.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Services.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "rewards/AdmobManager.h"

namespace bw {
namespace {

void ShowChildAnimators(CanvasGroup* panel, bool shown) {
    if (auto* animators = panel ? panel->GetComponent<SetChildAnimators>() : nullptr) {
        animators->SetChildAnimatorsRuntime(shown);
    }
}

// Event names carry no spaces.
std::string EventName(const std::string& toyName) {
    std::string event = TextFormat(StringConstants::Firebase_LogStr, toyName);
    std::replace(event.begin(), event.end(), ' ', '_');
    return event;
}

}  // namespace

void DefaultToyButton::Awake() { NameOfToy = gameObject().name; }

void DefaultToyButton::InitializeUnlockable(bool unlocked) {
    if (LockButtonCG) LockButtonCG->SetAlpha(unlocked ? 0.0f : 1.0f);
    IsUnlocked = unlocked;
}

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
    if (menu) menu->interactable = false;
    Seams->ShowHowToPaint();
    if (Snd) Snd->PlayOneShot(Snd->WooshCloseSound);
    UI->CloseNormalPanel(menu);
    if (Icon) UI->ExpandSelectableFromMenu(Icon.Get());
    UI->OpenNormalPanel(PaintPanel.Get());
    ShowChildAnimators(PaintPanel.Get(), true);
    ShowChildAnimators(menu, false);
    if (GC->ColPaletteSoftMasks) GC->ColPaletteSoftMasks->SetSoftMasks(true);
    bw::Seams* spawner = UI->Spwn.Get();
    if (spawner) spawner->Call(spawner->SpawnerSetIsPaintingObject, "SpawnerSetIsPaintingObject", true);
    if (PaintMgr) PaintMgr->SetEnabled(true);
    if (TopPaintSS) TopPaintSS->SetEnabled(true);
    if (BottomPaintSS) BottomPaintSS->SetEnabled(true);
    UI->CloseNormalPanel(GC->GAME.Get());
    if (GC->GameMainCamera) GC->GameMainCamera->SetEnabled(true);
    GC->StopDelayedDisabledCR();
    if (spawner) {
        spawner->Call(spawner->SpawnerSpawnObject, "SpawnerSpawnObject", static_cast<int>(ToyMode), Identifier, 0,
                      false);
    }
    Services::Get().analytics->LogEvent(EventName(NameOfToy));
}

void DefaultToyButton::OfferUnlock() {
    if (Snd) {
        Snd->PlayOneShot(Snd->Notification);
        Snd->PlayOneShot(Snd->WooshSound);
    }
    if (UI) UI->OpenNormalPanel(UI->LOCKEDTOY.Get());
    if (Shelf && Shelf->BuyBtnCostTxt_Toy) Shelf->BuyBtnCostTxt_Toy->text = std::to_string(Cost);
    if (GC) GC->CoinsDeltaPurchaseOrSell = Cost;
    if (Ads) {
        Ads->ToyToBeRewarded_Type = ToyMode;
        Ads->ObjectToBeRewarded_ID = Identifier;
    }
}

}  // namespace bw
