#include "platform/window/FramePacer.h"

#include <SDL.h>

#include "platform/core/Application.h"

namespace bw {

namespace {
constexpr int kFallbackRate = 60;
constexpr double kSpinSeconds = 0.002;  // sleeping overshoots; the last bit is waited out by yielding
}  // namespace

FramePacer::FramePacer() : start_(SDL_GetPerformanceCounter()) {}

double FramePacer::FrameInterval(int targetFrameRate, int displayRefreshRate) {
    const int rate = targetFrameRate > 0      ? targetFrameRate
                     : displayRefreshRate > 0 ? displayRefreshRate
                                              : kFallbackRate;
    return 1.0 / static_cast<double>(rate);
}

double FramePacer::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double FramePacer::WaitForNextFrame() {
    const double interval = FrameInterval(Application::targetFrameRate, Application::displayRefreshRate);
    for (double now = Now(); now < nextDue_; now = Now()) {
        const double left = nextDue_ - now;
        if (left > kSpinSeconds)
            SDL_Delay(static_cast<Uint32>((left - kSpinSeconds) * 1000.0));
        else
            SDL_Delay(0);
    }
    const double now = Now();
    // A frame that ran late (or a changed rate) starts the schedule over instead of rushing to catch up.
    nextDue_ += interval;
    if (nextDue_ < now || nextDue_ > now + interval) nextDue_ = now + interval;
    const double elapsed = now - previous_;
    previous_ = now;
    return elapsed;
}

}  // namespace bw
