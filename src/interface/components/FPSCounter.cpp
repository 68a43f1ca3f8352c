#include "interface/components/FPSCounter.h"

#include <cmath>

#include "platform/time/Time.h"

namespace bw {
namespace {

constexpr float kWarmUpSeconds = 4.0f;  // start-up hitches are no minimum or maximum
constexpr int kRefreshFrames = 30;
constexpr int kAverageWindow = 3601;  // framesPassed and fpsTotal both restart at 1 here
constexpr int kExtremesAfterFrames = 10;
// A frame time of exactly 1/60 s is not exact as a float; without this it would read 59.
constexpr double kRateTolerance = 1e-3;

void Show(const Ref<Text>& display, const std::string& prefix, int value) {
    if (display) display->text = prefix + std::to_string(value);
}

}  // namespace

void FPSCounter::Start() { StartRoutine(AllowExtremesLater()); }

Routine FPSCounter::AllowExtremesLater() {
    co_await WaitSeconds(kWarmUpSeconds);
    AllowMaxFPS = true;
    AllowMinFPS = true;
}

void FPSCounter::Update() {
    if (Time::unscaledDeltaTime <= 0.0f) return;
    const int fps = static_cast<int>(std::floor(1.0 / Time::unscaledDeltaTime + kRateTolerance));
    if (++frames % kRefreshFrames == 0) Show(fpsDisplay, CurrFPSStr, fps);
    fpsTotal += fps;
    if (++framesPassed == kAverageWindow) {
        framesPassed = 1;
        fpsTotal = 1;
    }
    const int average = fpsTotal / framesPassed;
    Show(averageFPSDisplay, AvgFPSStr, average);
    TrackExtremes(fps, average);
}

void FPSCounter::TrackExtremes(int fps, int average) {
    const float f = static_cast<float>(fps);
    if (f > maxFPS && framesPassed > kExtremesAfterFrames && AllowMaxFPS && fps < 2 * average) {
        maxFPS = f;
        Show(maxFPSDisplay, MaxFPSStr, fps);
    }
    if (f < minFPS && framesPassed > kExtremesAfterFrames && AllowMinFPS) {
        minFPS = f;
        Show(minFPSDisplay, MinFPSStr, fps);
    }
}

}  // namespace bw
