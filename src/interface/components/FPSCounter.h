#pragma once
#include <limits>
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace bw {

// An on-screen frame-rate read-out: the current rate every 30 frames, a running average over up to
// 3600 frames, and the lowest and highest rates seen once the first 4 s have passed.
class FPSCounter : public Cloneable<FPSCounter> {
public:
    std::string CurrFPSStr = "FPS : ";
    std::string AvgFPSStr = "Avg FPS : ";
    std::string MinFPSStr = "Min FPS : ";
    std::string MaxFPSStr = "Max FPS : ";
    Ref<Text> fpsDisplay;
    Ref<Text> averageFPSDisplay;
    Ref<Text> minFPSDisplay;
    Ref<Text> maxFPSDisplay;
    int framesPassed = 0;
    int fpsTotal = 0;
    float minFPS = std::numeric_limits<float>::infinity();
    float maxFPS = 0.0f;
    int frames = 0;
    bool AllowMaxFPS = false;
    bool AllowMinFPS = false;

protected:
    void Start() override;
    void Update() override;

private:
    Routine AllowExtremesLater();
    void TrackExtremes(int fps, int average);
};

}  // namespace bw
