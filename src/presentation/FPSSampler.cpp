/*
 * Measures the frame rate and lowers the graphics one step at a time until the average reaches the
 * threshold or the steps run out. Awake applies the steps stored earlier, then either disables the
 * component or leaves Start to begin measuring. Sampler opens a timed window in which Update feeds
 * a running average; ReCheckFPS then judges it and lowers and samples again, or ends. Stored
 * results let later launches skip the measuring.
 */
#include "presentation/FPSSampler.h"

#include <algorithm>
#include <string>

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LowerResCameraRTX.h"
#include "platform/render/PlanarReflection.h"
#include "platform/render/QualitySettings.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "presentation/TableAndLightingThemer.h"

namespace bw {
namespace {

using SC = StringConstants;

constexpr int kLastStep = 5;
// A stored divisor outside this range was not written by the game.
constexpr int kLargestResolutionFactor = 8;
constexpr const char* kStepKeys[] = {SC::No_HBAO_Str, SC::Low_Shadows_Str, SC::No_Reflections_Str,
                                     SC::LowerResolutionFactor_Str, SC::SamplingDone_Str};

// A missing key gives the default. A stored 0 or 9 is replaced for this run with a warning, but
// stays in the preferences.
int StoredResolutionFactor() {
    const int factor = Preferences::GetInt(SC::LowerResolutionFactor_Str, FPSSampler::kDefaultResolutionFactor);
    if (factor >= 1 && factor <= kLargestResolutionFactor) return factor;
    log::Warning("Graphics: a resolution divisor of " + std::to_string(factor) + " is not one the game stores; " +
                 std::to_string(FPSSampler::kDefaultResolutionFactor) + " is used");
    return FPSSampler::kDefaultResolutionFactor;
}

}  // namespace

void FPSSampler::Awake() {
    // Comes before the early returns, so stored steps take effect even when nothing is measured.
    ApplyStoredSteps();
    if (Preferences::HasKey(SC::SamplingDone_Str)) {
        if (MainCam && GameController::MenusCoverTheScreen()) MainCam->SetEnabled(false);
        SetEnabled(false);
        return;
    }
    if (!Application::measureFrameRate) {
        SetEnabled(false);
        return;
    }
    // The optimising screen opens with the first frame, once every panel is awake.
    measurePending_ = true;
}

void FPSSampler::Start() {
    if (measurePending_) BeginMeasuring();
}

void FPSSampler::ApplyStoredSteps() {
    const int factor = StoredResolutionFactor();
    if (LowerRes) LowerRes->factor = factor;
    LowestResQuality = factor == LowestResFactor;
    // For the first three steps the presence of the key counts, not its value: LowerGraphics
    // stores 0 and the step still applies.
    Stage_1_Lowering(!Preferences::HasKey(SC::No_HBAO_Str));
    Stage_2_Lowering(Preferences::HasKey(SC::Low_Shadows_Str));
    Stage_3_Lowering(!Preferences::HasKey(SC::No_Reflections_Str));
    // Low-quality assets come back with the lowest resolution only.
    Stage_4_Lowering(factor > kDefaultResolutionFactor);
    Stage_5_Lowering(!LowestResQuality);
}

void FPSSampler::Stage_1_Lowering(bool Hbao) {
    QualitySettings::ambientOcclusion = Hbao;
    if (Reflections) Reflections->renderEveryNthFrame = Hbao ? 1 : 2;
}

void FPSSampler::Stage_2_Lowering(bool LowEndShadows) {
    if (Lighting) Lighting->shadows = LowEndShadows ? LightShadows::None : LightShadows::Soft;
    FastShadows = LowEndShadows;
    // Full shadows switch FastShadowObj off at once; switching it on is left to
    // CheckForLowShadows.
    if (!LowEndShadows && FastShadowObj) FastShadowObj->SetActive(false);
}

void FPSSampler::Stage_3_Lowering(bool ReflectionsEnabled) {
    if (Reflections) Reflections->SetEnabled(ReflectionsEnabled);
    if (MainCam) MainCam->allowMSAA = ReflectionsEnabled;
}

void FPSSampler::Stage_4_Lowering(bool LowQualityEnvironment) {
    if (Themer) Themer->LowQualityEnvironment = LowQualityEnvironment;
    QualitySettings::SetQualityLevel(LowQualityEnvironment ? 0 : 1);
    QualitySettings::SetGraphicsTier(LowQualityEnvironment ? 1 : 3);
}

void FPSSampler::Stage_5_Lowering(bool FX) {
    LowestResQuality = !FX;
    QualitySettings::postEffects = FX;
}

void FPSSampler::BeginMeasuring() {
    measurePending_ = false;
    measuring_ = true;
    if (OptmzFillerBar) OptmzFillerBar->SetFillAmount(0.0f);
    UI->OpenNormalPanel(OptmzScreenCG.Get());
    // The scene has to be drawn while sampling, or the average would not show what it costs.
    if (MainCam) MainCam->SetEnabled(true);
    SamplerCR.Stop();
    SamplerCR = StartRoutine(Sampler());
}

Routine FPSSampler::Sampler() {
    // Each run starts from zero, so frames from before the latest step do not colour the new
    // average.
    FPS = 0;
    FrameQty = 0;
    AverageFPS = 0.0f;
    CanMeasure = true;
    co_await WaitSeconds{static_cast<float>(DurationToCheckFPS)};
    CanMeasure = false;
    ReCheckFPS();
}

void FPSSampler::Update() {
    if (!CanMeasure || !measuring_) return;
    const float seconds = Time::unscaledDeltaTime;
    // Unscaled time keeps the game's time scale out of the rate. A frame of 0.016 s counts as 62,
    // the fraction being cut off, and one of zero seconds counts as 0.
    FPS = seconds > 0.0f ? static_cast<int32_t>(1.0f / seconds) : 0;
    UpdateCumulativeMovingAverageFPS(FPS);
}

float FPSSampler::UpdateCumulativeMovingAverageFPS(int newFPS) {
    ++FrameQty;
    // A running mean that needs no list of frames: 60 and then 30 gives 60, then 60 + (30 - 60) /
    // 2 = 45.
    AverageFPS += (static_cast<float>(newFPS) - AverageFPS) / static_cast<float>(FrameQty);
    return AverageFPS;
}

void FPSSampler::ReCheckFPS() {
    SamplerCR.Stop();
    // The last step is included on purpose. If step 5 is still too slow, the count goes to 6, and
    // the default case of LowerGraphics ends the measuring.
    if (AverageFPS < static_cast<float>(ThresholdFPS) && StepsOfLoweringGraphics <= kLastStep) {
        ++StepsOfLoweringGraphics;
        const std::string rate = std::to_string(static_cast<int>(AverageFPS)) + " frames a second";
        log::Info(StepsOfLoweringGraphics <= kLastStep
                      ? "Graphics: " + rate + "; lowering step " + std::to_string(StepsOfLoweringGraphics)
                      : "Graphics: " + rate + " at the lowest settings; measuring ends");
        LowerGraphics();
        // EndMeasuring clears measuring_, so no new sample starts once the steps have run out.
        if (measuring_) SamplerCR = StartRoutine(Sampler());
        return;
    }
    SetOptimizeFillerBar(1.0f, true);
    EndMeasuring();
}

void FPSSampler::LowerGraphics() {
    switch (StepsOfLoweringGraphics) {
        case 1:
            Stage_1_Lowering(false);
            Store(SC::No_HBAO_Str, 0);
            break;
        case 2:
            Stage_2_Lowering(true);
            Store(SC::Low_Shadows_Str, 0);
            break;
        case 3:
            Stage_3_Lowering(false);
            Store(SC::No_Reflections_Str, 0);
            break;
        case 4:
            Stage_4_Lowering(true);
            // Nothing is stored for this step. On a later launch ApplyStoredSteps takes it from
            // the resolution divisor instead.
            RedressScene();
            break;
        case 5:
            LowerResolution(LowestResFactor);
            Stage_5_Lowering(false);
            break;
        default:
            EndMeasuring();
            return;
    }
    // Steps 1 to 5 read entries 0 to 4 of kStepBar; a higher count has already returned.
    const int step = StepsOfLoweringGraphics;
    // From the fourth step on the player may go in while the measuring goes on.
    SetOptimizeFillerBar(kStepBar[step - 1], step >= 4);
}

void FPSSampler::RedressScene() {
    if (!Themer) return;
    Themer->SetTheme(Themer->CurPlatformIden);
    Themer->SetEnvironment(Themer->CurEnvIden);
}

void FPSSampler::EndMeasuring() {
    // The presence of this key is what makes the next Awake skip measuring.
    Store(SC::SamplingDone_Str, 1);
    CanMeasure = false;
    SamplerCR.Stop();
    measuring_ = false;
    SetEnabled(false);
}

void FPSSampler::LowerResolution(int factor) {
    if (LowerRes) LowerRes->factor = factor;
    Store(SC::LowerResolutionFactor_Str, factor);
}

void FPSSampler::Store(const char* key, int value) {
    Preferences::SetInt(key, value);
    // Saved at once, so steps already taken survive if the game closes before measuring ends.
    Preferences::Save();
}

void FPSSampler::SetOptimizeFillerBar(float val, bool LetPlayerEnterGame) {
    // A newer target replaces the fill in progress, and the bar goes on from where it stands.
    InitialFillerBarCR.Stop();
    InitialFillerBarCR = StartRoutine(FillOptmzBar(val, LetPlayerEnterGame));
}

Routine FPSSampler::FillOptmzBar(float val, bool LetPlayerEnterGame) {
    const float from = OptmzFillerBar ? OptmzFillerBar->fillAmount() : 0.0f;
    float t = 0.0f;
    do {
        t += Time::deltaTime;
        if (OptmzFillerBar) OptmzFillerBar->SetFillAmount(Lerp01(from, val, SmoothStep01(t)));
        co_await NextFrame{};
    } while (t <= 1.0f);
    // A fill stopped early never gets here, so the panel is then closed by a later fill that
    // allows it.
    if (LetPlayerEnterGame) UI->CloseNormalPanel(OptmzScreenCG.Get());
}

void FPSSampler::CheckForLowShadows(bool enable) {
    if (FastShadows && FastShadowObj) FastShadowObj->SetActive(enable);
}

void FPSSampler::MeasureAgain() {
    for (const char* key : kStepKeys) Preferences::DeleteKey(key);
    Preferences::Save();
    // Read before ApplyStoredSteps, which resets the flag now that the keys are gone. Only a scene
    // that was in low quality needs dressing again.
    const bool wasLow = Themer && Themer->LowQualityEnvironment;
    StepsOfLoweringGraphics = 0;
    ApplyStoredSteps();
    if (wasLow) RedressScene();
    // EndMeasuring or Awake may have disabled the component, and sampling depends on its Update.
    SetEnabled(true);
    BeginMeasuring();
}

void FPSSampler::ListLinks(LinkCheck& check) const { check.Need(UI, "FPSSampler", "UI"); }

}  // namespace bw
