#include "levelend/LevelRepeat.h"

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "core/TextFormat.h"
#include "interface/UIController.h"
#include "levelend/PanelChildAnimators.h"
#include "levelend/Seams.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"

namespace bw {

void LevelRepeat::StartLevelCompleteDialogue(int mode, TexturePtr icon) {
    StartRoutine(DelayedAllowRepeatButton());
    const bool soap = mode == kSoapMode;
    if (!soap) {
        if (ToyX1) ToyX1->texture = icon;
        if (ToyX2) ToyX2->texture = icon;
    }
    if (SoapGroup) SoapGroup->SetAlpha(soap ? 1.0f : 0.0f);
    if (ToyGroup) ToyGroup->SetAlpha(soap ? 0.0f : 1.0f);
    ShowCount(kCountdownStart);
    TimerTextCR.Stop();
    TimerTextCR = StartRoutine(TimerText());
}

Routine LevelRepeat::DelayedAllowRepeatButton() {
    if (RepeatButton) RepeatButton->interactable = false;
    co_await WaitSeconds(kRepeatButtonLockSeconds);
    if (RepeatButton) RepeatButton->interactable = true;
}

Routine LevelRepeat::TimerText() {
    co_await WaitSeconds(1.0f);
    int count = kCountdownStart;
    while (count > 0) {
        co_await WaitSeconds(1.0f);
        if (Snd) Snd->PlayOneShot(Snd->CountdownRepeatBox);
        ShowCount(--count);
    }
    if (!GC) co_return;
    GC->ShowGameSummary();
    if (UIController* ui = UI()) ui->CloseNormalPanel(GC->LEVELREPEAT.Get());
}

void LevelRepeat::ReplayGameDoubleSizeToy() {
    TimerTextCR.Stop();
    if (Snd) Snd->PlayRandomizedOneShot(Snd->StartDoubleGame, nullptr, 1.0f);
    if (Spw) Spw->Call(Spw->SpawnerSetIsPaintingObject, "SpawnManager.IsPaintingObject", false);
    UIController* ui = UI();
    if (GC) {
        GC->SetGame();
        if (ui) ui->OpenNormalPanel(GC->GAME.Get());
    }
    if (ui) ui->SetGameModeAnimators(true);
    SpawnDoubleSize();
    if (GC) {
        SetPanelChildAnimators(GC->LEVELREPEAT.Get(), false);
        if (ui) ui->CloseNormalPanel(GC->LEVELREPEAT.Get());
    }
    if (ui) ui->FadeOutAllControls(false);
}

void LevelRepeat::SpawnDoubleSize() {
    if (!Spw) return;
    const int mode = CurrentMode();
    if (mode == kSoapMode) {
        Spw->Call(Spw->SpawnerClearUserToyDataLoadComplete, "SpawnManager.UserToyDataLoadComplete");
    }
    const int toy = Spw->Ask(Spw->SpawnerCurrentToyIndex, "SpawnManager current toy").value_or(0);
    const int icon = Spw->Ask(Spw->SpawnerCurrentIconIndex, "SpawnManager current icon").value_or(0);
    Spw->Call(Spw->SpawnerSpawnObject, "SpawnManager.SpawnObject", mode, toy, icon, true);
}

int LevelRepeat::CurrentMode() const {
    if (!Spw) return kSoapMode;
    return Spw->Ask(Spw->SpawnerCurrentMode, "SpawnManager current mode").value_or(kSoapMode);
}

UIController* LevelRepeat::UI() const { return GC ? GC->UI.Get() : nullptr; }

void LevelRepeat::ShowCount(int count) {
    if (CountdownNumber) CountdownNumber->text = TextFormat(StringConstants::BrcktZeroStr, count);
}

}  // namespace bw
