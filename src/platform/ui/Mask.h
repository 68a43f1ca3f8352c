#pragma once
#include "platform/scene/Component.h"

namespace bw {

// Clips the object's descendants to its rectangle, for drawing and for taps.
class Mask : public Cloneable<Mask> {
public:
    bool showMaskGraphic = true;
};

}  // namespace bw
