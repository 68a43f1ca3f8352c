/*
 * Evaluates easing curves on clamped progress; each gives 0 at 0 and 1 at 1, so a segment meets
 * the values of its keys.
 */
#include "platform/anim/Easing.h"

#include <algorithm>

namespace bw {
namespace {
constexpr float kBack = 1.70158f;  // the usual overshoot of the Back curves (about 10 %)
}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InBack:
            // Dips below 0 first: t = 0.5 gives 0.25 * (1.35 - 1.70), about -0.09.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            // u runs from -1 to 0, mirroring InBack: t = 0.5 gives about 1.09.
            const float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Ease::Step:
            return t >= 1.0f ? 1.0f : 0.0f;
    }
    return t;
}

}  // namespace bw
