#pragma once
#include <cstdint>

#include "core/links/GraphicsQuality.h"
#include "core/links/Link.h"
#include "core/links/Panels.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Camera;
class CanvasGroup;
class GameObject;
class Image;
class Light;
class LowerResCameraRTX;
class PlanarReflection;
class TableAndLightingThemer;

// Fits the graphics to the machine. On the first start it measures the frame rate behind the optimising
// screen, window after window, and lowers the graphics one step after each slow window: ambient
// occlusion off, cheap shadows, reflections off, low-quality assets and quality level, then a lower
// resolution without post effects. Each step is stored, so later starts apply them at once and measure
// nothing. Runs without a player in a window (Application::measureFrameRate false) only apply what is
// stored.
class FPSSampler : public Component, public GraphicsQuality, public HasLinks {
public:
    int32_t FrameQty = 0;
    float AverageFPS = 0.0f;
    int32_t FPS = 0;
    bool CanMeasure = true;
    int32_t StepsOfLoweringGraphics = 0;
    int32_t DurationToCheckFPS = 3;
    int32_t ThresholdFPS = 24;
    int32_t LowestResFactor = 3;
    // Real-time shadows are replaced by the cheap shadow object.
    bool FastShadows = false;
    RoutineHandle SamplerCR, InitialFillerBarCR;

    Ref<TableAndLightingThemer> Themer;
    Link<Panels> UI;
    Ref<Camera> MainCam;
    Ref<CanvasGroup> OptmzScreenCG;
    Ref<Image> OptmzFillerBar;
    // The table's reflection; ambient occlusion and post effects are the renderer's QualitySettings.
    Ref<PlanarReflection> Reflections;
    Ref<Light> Lighting;
    Ref<LowerResCameraRTX> LowerRes;
    // A soft blot on the table under the toy, shown instead of real-time shadows.
    Ref<GameObject> FastShadowObj;

    static constexpr int kDefaultResolutionFactor = 2;
    // The bar of each step, 1 to 5.
    static constexpr float kStepBar[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

    // One step on (the better setting) or off; step 2 is the other way round.
    void Stage_1_Lowering(bool Hbao);
    void Stage_2_Lowering(bool LowEndShadows);
    void Stage_3_Lowering(bool ReflectionsEnabled);
    void Stage_4_Lowering(bool LowQualityEnvironment);
    void Stage_5_Lowering(bool FX);

    // One measuring window, then the decision.
    Routine Sampler();
    void ReCheckFPS();
    // Applies step StepsOfLoweringGraphics; past the last one it ends the measuring.
    void LowerGraphics();
    void LowerResolution(int factor);
    // Eases the bar from where it stands to val in about a second; then, if asked, lets the player in.
    void SetOptimizeFillerBar(float val, bool LetPlayerEnterGame);
    void CheckForLowShadows(bool enable) override;
    // Adds one sample to the window's average and returns it.
    float UpdateCumulativeMovingAverageFPS(int newFPS);
    // The settings panel's reset: forgets the stored steps, puts every effect back and measures again.
    void MeasureAgain();
    // The current table and sky again, in the quality now in force (the knife keeps its model).
    void RedressScene();
    // Whether measuring is going on now (the optimising screen may already have let the player in).
    bool Measuring() const { return measuring_; }

    void ListLinks(LinkCheck& check) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ApplyStoredSteps();
    void BeginMeasuring();
    void EndMeasuring();
    void Store(const char* key, int value);
    Routine FillOptmzBar(float val, bool LetPlayerEnterGame);

    bool measurePending_ = false;
    bool measuring_ = false;
};

}  // namespace bw
