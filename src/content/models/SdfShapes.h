#pragma once
#include <glm/glm.hpp>

#include "content/models/SdfNode.h"

namespace bw {

// Signed distance of a primitive node at a point in its own frame.
float PrimitiveDistance(const SdfNode& node, glm::vec3 p);
// Fills the bounding sphere and box of a primitive node from its parameters.
void SetPrimitiveBounds(SdfNode& node);

}  // namespace bw
