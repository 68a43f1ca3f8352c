/*
 * Moves the element along a fading sine wave in unscaled time, one step a frame. Play notes the
 * rest position, Swing offsets from it, and Settle restores it at the end or on disabling.
 */
#include "interface/components/Shake.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace bw {

void Shake::Play() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect) return;
    // Read only at rest: mid-shake the position includes an offset, which a restart would
    // otherwise take for the resting place.
    if (!shaking_) restX_ = rect->anchoredPosition.x;
    shaking_ = true;
    swingCR_.Stop();
    swingCR_ = StartRoutine(Swing());
}

// Hidden mid-shake, it is back in place when shown again.
void Shake::OnDisable() {
    swingCR_.Stop();
    Settle();
}

void Shake::Settle() {
    // The shaking_ test matters when disabled without a shake, as restX_ is then 0 or out of date.
    if (auto* rect = dynamic_cast<RectTransform*>(&transform()); rect && shaking_) rect->anchoredPosition.x = restX_;
    shaking_ = false;
}

Routine Shake::Swing() {
    for (float t = 0.0f; t < Seconds; t += Time::unscaledDeltaTime) {
        // At 0.1 s of 0.4 s the fade is 0.75, limiting a 24-unit swing to 18.
        const float fade = 1.0f - t / Seconds;
        const float offset = Distance * fade * std::sin(glm::two_pi<float>() * Frequency * t);
        if (auto* rect = dynamic_cast<RectTransform*>(&transform())) rect->anchoredPosition.x = restX_ + offset;
        co_await NextFrame();
    }
    Settle();
}

}  // namespace bw
