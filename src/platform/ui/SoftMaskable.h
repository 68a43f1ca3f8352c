#pragma once
#include "platform/scene/Component.h"

namespace bw {

// Makes the graphic on its object be drawn through the nearest enabled SoftMask above it.
class SoftMaskable : public Cloneable<SoftMaskable> {};

}  // namespace bw
