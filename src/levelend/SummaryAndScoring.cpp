/*
 * Times the level, fills in the summary and leads from it to the gallery. StartLevelTimer counts
 * until SetRandomGameEndBoxUI shows the results, which stops the count. FinalizePanel then closes
 * the summary and goes to the gallery or opens the x15 offer, which ends through FinalizePanelX15.
 * Gains are the shared running totals less their values at level start, so those start values must
 * stay unchanged until the last panel is done.
 */
#include "levelend/SummaryAndScoring.h"

#include <cstdio>

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "core/TextFormat.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace bw {
namespace {

constexpr int kSecondsPerMinute = 60;

void SetInteractable(const Ref<Button>& button, bool on) {
    if (button) button->interactable = on;
}

}  // namespace

void SummaryAndScoring::StartLevelTimer() {
    // Two counters running together would both add to TimeInLevelSec and make the level seem twice
    // as long.
    LevelTimerCR.Stop();
    LevelTimerCR = StartRoutine(GameTimeCounter());
}

Routine SummaryAndScoring::GameTimeCounter() {
    TimeInLevelSec = 0;
    for (;;) {
        // The wait comes first, so only completed seconds count.
        co_await WaitSeconds(1.0f);
        ++TimeInLevelSec;
    }
}

// Minutes are not carried into hours: 3725 seconds reads 62:05. A negative time reads 00:00.
std::string SummaryAndScoring::FormatLevelTime(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
    return text;
}

// The default name counts as no name: "Nice" becomes "Nice!", while a player called Player1 gets
// "Nice, Player1!".
std::string SummaryAndScoring::ClosingLine(const std::string& line, const std::string& playerName) {
    if (playerName == StringConstants::ToCompareDefaultName) return line + "!";
    return line + TextFormat(", {0}!", playerName);
}

void SummaryAndScoring::SetRandomGameEndBoxUI() {
    KnfSnd->ResetKnifeSounds();
    if (MascotTex.empty()) {
        log::Error("Summary has no mascot pictures to choose from");
    } else if (Mascot) {
        Mascot->texture = MascotTex[static_cast<size_t>(Random::Range(0, static_cast<int>(MascotTex.size())))];
    }
    // A glass level ends with a glass line, not a soap pun.
    if (GC && GC->SpawnMgr) {
        const auto& own = DialoguesByMode[static_cast<size_t>(GC->SpawnMgr->CurrentMode)];
        // A mode with no lines of its own leaves the current list in place.
        if (!own.empty()) GameEndDialogues = own;
    }
    if (GameEndDialogues.empty()) {
        log::Error("Summary has no closing lines to choose from");
    } else if (GameEndMessage) {
        const std::string& line =
            GameEndDialogues[static_cast<size_t>(Random::Range(0, static_cast<int>(GameEndDialogues.size())))];
        const auto& stats = GameController::StatData_Current;
        // Without saved stats the default name is passed, so the line ends in a plain exclamation
        // mark.
        GameEndMessage->text = ClosingLine(line, stats ? stats->PLAYERNAME : StringConstants::ToCompareDefaultName);
    }
    // Counts up to the level's gain, not the total: a score of 900 that began the level at 650
    // counts to 250.
    StartRoutine(GameController::Increment_Gameover_UI_Integer_Gradually(
        0, GameController::CURRENTSCORE - GameController::SCORE_AT_LEVEL_START, SummaryCurrScoreTxt, CountDelay));
    // The best score has no start value to subtract, so it counts up to its full amount.
    StartRoutine(GameController::Increment_Gameover_UI_Integer_Gradually(0, GameController::BESTSCORE,
                                                                         SummaryBestScoreTxt, CountDelay));
    StartRoutine(GameController::Increment_Gameover_UI_Integer_Gradually(
        0, GameController::COINS - GameController::COINS_AT_LEVEL_START, SummaryCoinsGainedTxt, CountDelay));
    StartRoutine(GameController::Increment_Gameover_UI_Integer_Gradually(
        0, GameController::EXP - GameController::EXP_AT_LEVEL_START, SummaryExpTxt, CountDelay));
    const std::string time = GetLevelTimeWhileShowingSummary();
    if (SummaryTimeTakenTxt) SummaryTimeTakenTxt->text = time;
    // An earlier routine still waiting would otherwise stop the sound partway through the new
    // count.
    CountingSoundCR.Stop();
    CountingSoundCR = StartRoutine(PlayCountingSound());
}

// Does more than return the time: it stops the level timer and unlocks both offer buttons, which
// the finalizing routines lock again.
std::string SummaryAndScoring::GetLevelTimeWhileShowingSummary() {
    SetInteractable(AdX15Button, true);
    SetInteractable(AdX8Button, true);
    LevelTimerCR.Stop();
    return FormatLevelTime(TimeInLevelSec);
}

void SummaryAndScoring::StopCountingSound() {
    if (CountingSoundSource) CountingSoundSource->Stop();
}

// Waits for the same CountDelay that the summary's number counters are given.
Routine SummaryAndScoring::PlayCountingSound() {
    if (CountingSoundSource) CountingSoundSource->Play();
    co_await WaitSeconds(CountDelay);
    if (CountingSoundSource) CountingSoundSource->Stop();
}

void SummaryAndScoring::FinalizePanel(bool x8OfferDone) { StartRoutine(FinalizePanelCR(x8OfferDone)); }

Routine SummaryAndScoring::FinalizePanelCR(bool x8OfferDone) {
    co_await NextFrame();
    int gained = GameController::COINS - GameController::COINS_AT_LEVEL_START;
    // Locked whether or not the offer was taken, and before any wait below, so it cannot be
    // pressed while the panel is closing.
    SetInteractable(AdX8Button, false);
    if (x8OfferDone) {
        // Widened before multiplying, as the product of a large gain could overflow an int.
        const int total = GameController::AddToTotal(GameController::COINS, static_cast<long long>(kX8Factor) * gained);
        if (GC) GC->UpdateCoins(total);
        // From here on the offer compares the new total, not the level's gain, with the threshold.
        gained = total;
        co_await WaitSeconds(kAfterX8Seconds);
    }
    if (!GC) co_return;
    GC->UI->SetPanelChildAnimators(GC->SUMMARYBOX.Get(), false);
    GC->UI->CloseNormalPanel(GC->SUMMARYBOX.Get());
    // Reaching the threshold exactly is enough for the x15 offer; only a smaller amount goes
    // straight to the gallery.
    if (gained < CoinThresholdForx15Offer) {
        GC->ShowGalleryAfterGameEndingFinal();
        co_return;
    }
    GC->Snd->PlayOneShot(GC->Snd->X15_OfferSound);
    GC->UI->OpenNormalPanel(GC->COIN_x15_END_OFFER.Get());
    GC->UI->SetPanelChildAnimators(GC->COIN_x15_END_OFFER.Get(), true);
}

// Switches the offer's animators off at once; the panel itself closes a frame later in the
// routine.
void SummaryAndScoring::FinalizePanelX15(bool x15_OfferDone) {
    if (GC) GC->UI->SetPanelChildAnimators(GC->COIN_x15_END_OFFER.Get(), false);
    StartRoutine(FinalizePanel_To_Gallery_From_X15_Offer_CR(x15_OfferDone));
}

Routine SummaryAndScoring::FinalizePanel_To_Gallery_From_X15_Offer_CR(bool x15_OfferDone) {
    co_await NextFrame();
    SetInteractable(AdX15Button, false);
    if (!GC) co_return;
    GC->UI->CloseNormalPanel(GC->COIN_x15_END_OFFER.Get());
    if (x15_OfferDone) {
        // Worked out afresh from COINS rather than handed over from FinalizePanelCR, so it
        // reflects the balance at this moment.
        const int gained = GameController::COINS - GameController::COINS_AT_LEVEL_START;
        GC->UpdateCoins(GameController::AddToTotal(GameController::COINS, static_cast<long long>(kX15Factor) * gained));
    }
    // Waits whether or not the offer was taken, unlike the x8 step, which waits only after a
    // bonus.
    co_await WaitSeconds(kAfterX15Seconds);
    // Tested again because the reference may have become empty during the wait.
    if (GC) GC->ShowGalleryAfterGameEndingFinal();
}

// SetRandomGameEndBoxUI calls KnfSnd before anything else, so the summary cannot be filled in
// without this link.
void SummaryAndScoring::ListLinks(LinkCheck& check) const { check.Need(KnfSnd, "SummaryAndScoring", "KnfSnd"); }

}  // namespace bw
