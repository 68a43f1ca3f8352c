#pragma once
#include <vector>

#include "platform/services/Vibrator.h"

namespace bw {

struct Vibration {
    int milliseconds = 0;
    int amplitude = 0;
};

// Records every vibration; a device without a motor uses it too.
class NullVibrator : public Vibrator {
public:
    std::vector<Vibration> vibrations;

protected:
    void DoVibrate(int milliseconds, int amplitude) override { vibrations.push_back({milliseconds, amplitude}); }
};

}  // namespace bw
