#pragma once
#include <cstdint>

namespace bw {

// Holds the window's frames to Application::targetFrameRate by sleeping out what is left of each
// frame. Vsync may pace as well; the pacer then only waits when the target is below the display's rate.
class FramePacer {
public:
    FramePacer();

    // Seconds per frame for a target rate; a rate <= 0 follows the display, and 60 Hz when that is
    // unknown too.
    static double FrameInterval(int targetFrameRate, int displayRefreshRate);

    // Waits until the next frame is due; returns the real seconds since the previous frame began.
    double WaitForNextFrame();

private:
    double Now() const;
    uint64_t start_;
    double previous_ = 0.0;
    double nextDue_ = 0.0;
};

}  // namespace bw
