#pragma once
#include "platform/scene/Component.h"

namespace bw {

// A mask with soft, faded edges over its descendants that carry a SoftMaskable; it also clips taps to
// its rectangle while enabled.
class SoftMask : public Cloneable<SoftMask> {
public:
    float softness = 24.0f;  // canvas units of fade at the edges
};

}  // namespace bw
