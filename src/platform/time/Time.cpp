/*
 * Sets the shared clock's counters to zero, the physics step to 0.02 seconds and the time scale to
 * normal.
 */
#include "platform/time/Time.h"

namespace bw {

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0.0f;
    time = unscaledTime = timeSinceLevelLoad = 0.0;
    frameCount = 0;
    fixedDeltaTime = 0.02f;
    timeScale = 1.0f;
}

}  // namespace bw
