/*
 * Runs the offer to replay a toy. The dialogue sets up the pictures and starts a countdown, which
 * ends in the summary unless StopCountdown or the replay stops it through TimerTextCR. The replay
 * path sets the game up again and spawns the current toy at double size.
 */
#include "levelend/LevelRepeat.h"

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "core/TextFormat.h"
#include "interface/UIController.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"

namespace bw {

void LevelRepeat::StartLevelCompleteDialogue(GameModes mode, TexturePtr icon) {
    StartRoutine(DelayedAllowRepeatButton());
    const bool soap = mode == GameModes::Soap;
    // A soap round leaves the toy pictures as they were, since their group is made transparent
    // below.
    if (!soap) {
        if (ToyX1) ToyX1->texture = icon;
        if (ToyX2) ToyX2->texture = icon;
    }
    if (SoapGroup) SoapGroup->SetAlpha(soap ? 1.0f : 0.0f);
    if (ToyGroup) ToyGroup->SetAlpha(soap ? 0.0f : 1.0f);
    ShowCount(kCountdownStart);
    // Ends a countdown left from an earlier offer, so that two never write to the same number.
    TimerTextCR.Stop();
    TimerTextCR = StartRoutine(TimerText());
}

void LevelRepeat::StopCountdown() { TimerTextCR.Stop(); }

Routine LevelRepeat::DelayedAllowRepeatButton() {
    // Locked before the wait, so the button cannot be pressed during the offer's first second.
    if (RepeatButton) RepeatButton->interactable = false;
    co_await WaitSeconds(kRepeatButtonLockSeconds);
    if (RepeatButton) RepeatButton->interactable = true;
}

// The extra wait keeps the 9 up for two seconds; 8 appears at 2 s and 0 at 10 s, when the summary
// follows at once.
Routine LevelRepeat::TimerText() {
    co_await WaitSeconds(1.0f);
    int count = kCountdownStart;
    while (count > 0) {
        co_await WaitSeconds(1.0f);
        Snd->PlayOneShot(Snd->CountdownRepeatBox);
        ShowCount(--count);
    }
    if (!GC) co_return;
    GC->ShowGameSummary();
    UI->CloseNormalPanel(GC->LEVELREPEAT.Get());
}

void LevelRepeat::ReplayGameDoubleSizeToy() {
    // Left running, the countdown would open the summary in the middle of the replay.
    TimerTextCR.Stop();
    Snd->PlayRandomizedOneShot(Snd->StartDoubleGame, nullptr, 1.0f);
    Spw->IsPaintingObject = false;
    GC->SetGame();
    UI->OpenNormalPanel(GC->GAME.Get());
    UI->SetGameModeAnimators(true);
    SpawnDoubleSize();
    UI->SetPanelChildAnimators(GC->LEVELREPEAT.Get(), false);
    UI->CloseNormalPanel(GC->LEVELREPEAT.Get());
    UI->FadeOutAllControls(false);
}

void LevelRepeat::SpawnDoubleSize() {
    // Cleared before the spawn, and for soap only; other modes leave the flag as it stands.
    if (Spw->CurrentMode == GameModes::Soap) Spw->UserToyDataLoadComplete = false;
    Spw->SpawnObject(Spw->CurrentMode, Spw->CurrentToyIndex, Spw->CurrentIconIndex, true);
}

// The replay uses Spw directly, so it is listed as a needed link.
void LevelRepeat::ListLinks(LinkCheck& check) const { check.Need(Spw, "LevelRepeat", "Spw"); }

void LevelRepeat::ShowCount(int count) {
    if (CountdownNumber) CountdownNumber->text = TextFormat(StringConstants::BrcktZeroStr, count);
}

}  // namespace bw
