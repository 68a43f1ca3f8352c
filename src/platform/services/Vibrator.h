#pragma once

namespace bw {

// The device's vibration motor. Main thread only.
class Vibrator {
public:
    static constexpr int kMinAmplitude = 1;
    static constexpr int kMaxAmplitude = 255;

    virtual ~Vibrator() = default;
    // One vibration; an amplitude outside 1..255 is clamped and a duration below 1 ms ignored, with a log
    // line.
    void Vibrate(int milliseconds, int amplitude);

protected:
    // Called with checked values only.
    virtual void DoVibrate(int milliseconds, int amplitude) = 0;
};

}  // namespace bw
