#pragma once
#include "platform/scene/Component.h"

namespace bw {

// Clips the object's descendants to its rectangle without a stencil, for drawing and for taps.
class RectMask2D : public Cloneable<RectMask2D> {};

}  // namespace bw
