// Coins, experience, level, stars, scores and the level's progress bar, with their animated displays.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "core/TextFormat.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bw {
namespace {

constexpr float kCoinCountSeconds = 3.0f;
constexpr float kBarSeconds = 3.0f;
constexpr float kLevelUpBarSeconds = 0.1f;
constexpr float kProgressBarSeconds = 2.0f;
constexpr float kLevelUpShownSeconds = 4.75f;
constexpr double kQuietStartSeconds = 4.0;
constexpr float kAllowFinishAbove = 0.3f;
// The progress bar's moving edge, in the bar's local units.
constexpr float kEdgeHiddenBelow = 0.1f;
constexpr float kEdgeHiddenAbove = 0.9f;
constexpr float kEdgeOffset = -130.0f;
constexpr float kEdgeMinX = -120.0f;
constexpr float kEdgeMaxX = 300.0f;
constexpr float kEdgeMaxY = 5.0f;

void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

// Counts the text from `from` to `to` over `duration`, one step per frame.
Routine CountText(int from, int to, Ref<Text> Txt, float duration) {
    float t = 0.0f;
    while (t <= 1.0f) {
        t += Time::deltaTime / duration;
        // Eased, not linear: counting from 100 to 200 over 3 seconds, after 0.75 seconds t is
        // 0.25, the ease gives 0.15625, and 115.625 is shown as 115.
        const float shown = Lerp01(static_cast<float>(from), static_cast<float>(to), SmoothStep01(t));
        SetText(Txt, std::to_string(static_cast<int>(shown)));
        co_await NextFrame();
    }
    // Writes the target as an integer, because large totals do not survive the float arithmetic
    // above exactly.
    SetText(Txt, std::to_string(to));
}

}  // namespace

// Clamping the share means that a last step past the end still lands on `b` instead of
// overshooting.
float Lerp01(float a, float b, float s) { return a + (b - a) * std::clamp(s, 0.0f, 1.0f); }

float SmoothStep01(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The slope is 0 at both ends, so movements start and stop gently; 0.5 maps to 0.5.
    return t * t * (3.0f - 2.0f * t);
}

void GameController::UpdateCoins(int TargetAmount) {
    UpdateCoinsWithoutSaving(TargetAmount);
    SaveStatData();
}

int GameController::AddToTotal(int total, long long amount) {
    // Adds in 64 bits so that the sum cannot overflow an int before it is clamped. A negative
    // amount stops at zero: 100 plus -250 gives 0.
    return static_cast<int>(
        std::clamp(static_cast<long long>(total) + amount, 0LL, static_cast<long long>(StatData::kMaxTotal)));
}

// Puts the new amount into the record at once, so that the save in UpdateCoins does not have to
// wait for the count on screen.
void GameController::UpdateCoinsWithoutSaving(int TargetAmount) {
    TargetAmount = std::clamp(TargetAmount, 0, StatData::kMaxTotal);
    if (StatData_Current) StatData_Current->COINS = TargetAmount;
    // COINS is still the old total when it is passed here, which gives the count its starting
    // number; the routine then replaces it.
    StartRoutine(Lerp_COINS_UI_Integer_Gradually(COINS, TargetAmount, coinsText, kCoinCountSeconds));
}

Routine GameController::Lerp_COINS_UI_Integer_Gradually(int CurrentAmt, int TargetAmt, Ref<Text> Txt, float duration) {
    // The real total jumps before the first wait and only the text counts up, so a further change
    // in mid-count builds on the right amount.
    COINS = TargetAmt;
    co_await CountText(CurrentAmt, TargetAmt, Txt, duration);
}

Routine GameController::Increment_Gameover_UI_Integer_Gradually(int CurrentAmt, int TargetAmt, Ref<Text> Txt,
                                                                float duration) {
    // Only moves the text; unlike the coin routine it changes no total.
    co_await CountText(CurrentAmt, TargetAmt, Txt, duration);
}

int GameController::LevelUpThreshold(int level) const {
    // Grows by two variances per level: with a variance of 100, levels 0, 1 and 2 have thresholds
    // of 100, 300 and 500. Computed in 64 bits and clamped, as a high level would overflow an int.
    const long long threshold = static_cast<long long>(EXPVariancePerLevel) * (2LL * level + 1);
    return static_cast<int>(std::clamp(threshold, 0LL, static_cast<long long>(std::numeric_limits<int>::max())));
}

void GameController::UpdateExpTextAndBar() {
    EXP = std::clamp(EXP, 0, StatData::kMaxTotal);
    SetText(expText, TextFormat(StringConstants::ExpTxtStr, EXP));
    const int threshold = LevelUpThreshold(LEVEL);
    // Experience equal to the threshold does not yet raise the level. One call raises it by one at
    // most, and the bar runs quickly to empty instead of filling.
    if (EXP > threshold) {
        StartRoutine(LevelUpWithAnimation());
        AnimateExpFillerBar(ExpLevelFillerBar.Get(), 0.0f, kLevelUpBarSeconds);
        return;
    }
    const double levelStart = static_cast<double>(EXPVariancePerLevel) * LEVEL;
    const auto fill = static_cast<float>((EXP - levelStart) / (threshold - levelStart));
    AnimateExpFillerBar(ExpLevelFillerBar.Get(), fill, kBarSeconds);
}

Routine GameController::LevelUpWithAnimation() {
    if (LevelUpAnimator) {
        // Restarts the animation from its beginning, since an earlier level-up may have left it at
        // its end.
        LevelUpAnimator->Rebind();
        LevelUpAnimator->SetEnabled(true);
        LevelUpAnimator->Play(StringConstants::LevelUpAnimMotionName);
    }
    // The level is raised and saved before the wait below, so it is kept if the game closes while
    // the message is showing.
    ++LEVEL;
    if (StatData_Current) StatData_Current->LEVEL = LEVEL;
    Snd->PlayOneShot(Snd->LevelUpSound);
    // Without a record the default name stands in, which selects the message that has no name in
    // it.
    const std::string name = StatData_Current ? StatData_Current->PLAYERNAME : StringConstants::ToCompareDefaultName;
    if (name != StringConstants::ToCompareDefaultName) {
        SetText(LevelUpAnimMsgTxt, name + StringConstants::MsgWithNameInitial + StringConstants::LevelUpStr);
    } else {
        SetText(LevelUpAnimMsgTxt, std::string(StringConstants::MsgWithoutNameInitial) + StringConstants::LevelUpStr);
    }
    // LEVEL counts from 0 and is shown from 1, here and in UpdateLevelText.
    SetText(LevelUpAnimNumberTxt, std::to_string(LEVEL + 1));
    UpdateLevelText();
    SaveStatData();
    co_await WaitSeconds(kLevelUpShownSeconds);
    if (LevelUpAnimator) LevelUpAnimator->SetEnabled(false);
}

void GameController::UpdateLevelText() { SetText(levelText, std::to_string(LEVEL + 1)); }

void GameController::UpdateStarsTextAndBar() {
    const bool allCollected = CURRENTSTARS > kMaxStars - 1;
    if (AllStarsCollectedGlowBox) AllStarsCollectedGlowBox->SetActive(allCollected);
    // The start-up refresh also comes through here, so a full set of stars loaded in the first
    // seconds makes no sound.
    if (allCollected && Time::timeSinceLevelLoad > kQuietStartSeconds) Snd->PlayOneShot(Snd->SpinWheelCoins);
    SetText(StarsCollectedTxt, TextFormat(StringConstants::StarTxtStr, CURRENTSTARS));
    AnimateStarFillerBar(StarCollectionFillerBar.Get(), static_cast<float>(CURRENTSTARS) / kMaxStars, kBarSeconds);
    // Writes the stars back and saves, so CURRENTSTARS must hold the loaded value before the first
    // call.
    if (StatData_Current) StatData_Current->CURRENTSTARS = CURRENTSTARS;
    SaveStatData();
}

void GameController::UpdateBestScoreText() {
    SetText(bestScoreText, TextFormat(StringConstants::BestTxtStr, BESTSCORE));
}

void GameController::UpdateCurrentScoreText() {
    SetText(currentScoreText, TextFormat(StringConstants::NowTxtStr, CURRENTSCORE));
}

float GameController::SoapLevelProgress() {
    if (TotalSoapParticlesCurrentStage <= 0 && CurrentStageSoapParticlesCut <= 0 && TotalSoapStages <= 0 &&
        CurrentSoapStage <= 0) {
        TotalSoapParticlesCurrentStage = CurrentStageSoapParticlesCut = TotalSoapStages = CurrentSoapStage = 1;
    }
    const float a = 1.0f / static_cast<float>(TotalSoapStages);
    const auto S = static_cast<float>(CurrentSoapStage);
    const float stageShare =
        static_cast<float>(CurrentStageSoapParticlesCut) / static_cast<float>(TotalSoapParticlesCurrentStage);
    // Finished stages plus the cut part of the current one, with stages counted from 0: of 4
    // stages, stage 1 half cut gives 0.25 + 0.25 * 0.5 = 0.375. The factor 100 cancels out.
    return a * S + (a * (S + 1.0f) - a * S) * (stageShare * 100.0f) / 100.0f;
}

void GameController::ResetSoapProgress() {
    CurrentStageSoapParticlesCut = CurrentSoapStage = 0;
    // The totals become 1 and not 0 because SoapLevelProgress divides by them; progress then
    // starts at 0.
    TotalSoapParticlesCurrentStage = TotalSoapStages = 1;
}

void GameController::UpdateGameLevelProgressFillerBar(float targetFillVal) {
    // A soap level's bar follows its layers, whatever the caller measured.
    if (SpawnMgr->CurrentMode == GameModes::Soap) targetFillVal = SoapLevelProgress();
    AnimateGameProgressFillerBarWithEdge(LevelProgressFillerBar.Get(), targetFillVal, kProgressBarSeconds);
    // Decided from the target and not from the moving bar, so finishing is allowed or withdrawn at
    // once. Exactly 0.3 is not enough.
    UI->SetAllowLevelFinish(targetFillVal > kAllowFinishAbove);
}

void GameController::AnimateExpFillerBar(Image* Filler, float targetvalue, float duration) {
    // Two fills running on one bar would both write its amount in each frame, so the old one is
    // stopped first. The new one continues from the fill reached so far. The star and progress
    // bars do the same with their own handles.
    ExpBarFill_CR.Stop();
    ExpBarFill_CR = StartRoutine(UpdateFillBarCR(Filler, targetvalue, duration));
}

void GameController::AnimateStarFillerBar(Image* Filler, float targetvalue, float duration) {
    StarBarFill_CR.Stop();
    StarBarFill_CR = StartRoutine(UpdateFillBarCR(Filler, targetvalue, duration));
}

void GameController::AnimateGameProgressFillerBarWithEdge(Image* Filler, float targetvalue, float duration) {
    GameProgressBarFill_CR.Stop();
    GameProgressBarFill_CR = StartRoutine(UpdateFillBarWithEdgeMovingCR(
        Filler, targetvalue, duration, LevelProgressFillerEdgeRect, NonKS_LevelProgressFillerEdgeCG));
}

Routine GameController::UpdateFillBarCR(Ref<Image> Filler, float TargetFillValue, float duration) {
    // Without an edge the routine below moves only the fill.
    co_await UpdateFillBarWithEdgeMovingCR(Filler, TargetFillValue, duration, nullptr, nullptr);
}

Routine GameController::UpdateFillBarWithEdgeMovingCR(Ref<Image> Filler, float TargetFillValue, float duration,
                                                      Ref<RectTransform> EdgeRect, Ref<CanvasGroup> EdgeCG) {
    if (!Filler) co_return;
    const float start = Filler->fillAmount();
    float t = 0.0f;
    // Tests the bar again after each frame's wait, since it may be destroyed meanwhile. The last
    // step takes t past 1, where the ease is clamped, so the fill ends on the target.
    while (t <= 1.0f && Filler) {
        t += Time::deltaTime / duration;
        Filler->SetFillAmount(Lerp01(start, TargetFillValue, SmoothStep01(t)));
        if (EdgeRect && EdgeCG) {
            const float fill = Filler->fillAmount();
            if (fill < kEdgeHiddenBelow || fill > kEdgeHiddenAbove) {
                EdgeCG->SetAlpha(0.0f);
            } else {
                EdgeCG->SetAlpha(1.0f);
                auto* own = Filler->GetComponent<RectTransform>();
                // Without a rectangle the width is 0, and the edge stays at its left limit.
                const float width = own ? own->RectSize().x : 0.0f;
                // The edge is anchored at the bar's centre, so its anchored position is its local position.
                glm::vec2 position = EdgeRect->anchoredPosition;
                // With a width of 400, a fill of 0.5 puts the edge at 200 - 130 = 70; the limits
                // keep it on the bar for other widths.
                position.x = std::clamp(fill * width + kEdgeOffset, kEdgeMinX, kEdgeMaxX);
                position.y = std::clamp(position.y, 0.0f, kEdgeMaxY);
                EdgeRect->anchoredPosition = position;
            }
        }
        co_await NextFrame();
    }
}

}  // namespace bw
