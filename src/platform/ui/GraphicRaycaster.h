#pragma once
#include "platform/scene/Component.h"

namespace bw {

// Lets pointer events reach the canvas on its object. A canvas without one takes input too; a disabled
// one (on this canvas or any canvas above) makes the whole tree transparent to pointers.
class GraphicRaycaster : public Cloneable<GraphicRaycaster> {};

}  // namespace bw
