/*
 * Notes the anchored position at the start, then sets it each frame to that position plus a sine
 * offset.
 */
#include "interface/components/SinMove.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace bw {

void SinMove::Start() {
    if (!rt) rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) {
        log::Warning("SinMove on \"" + gameObject().name + "\": the object has no RectTransform");
        return;
    }
    initialPos = rt->anchoredPosition;
}

void SinMove::Update() {
    if (!rt) return;
    // With an offset of 0.5, the sibling at index 2 runs 1 radian ahead of the one at index 0.
    const double phase = frequency * Time::time + offset * rt->GetSiblingIndex();
    rt->anchoredPosition = initialPos + magnitude * static_cast<float>(std::sin(phase));
}

}  // namespace bw
