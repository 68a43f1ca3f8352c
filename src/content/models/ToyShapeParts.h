#pragma once
#include <initializer_list>

#include "content/models/Sdf.h"

namespace bw {

// Small building blocks shared by the toy shapes.

// Smooth union of all parts, blended over `k`.
Sdf Blend(std::initializer_list<Sdf> parts, float k);
// Hard union of all parts.
Sdf Join(std::initializer_list<Sdf> parts);
// Two spheres at `right` and its mirror image across x = 0.
Sdf SpherePair(glm::vec3 right, float radius, int slot);
// The shape cut flat at y = 0, so it stands on the table.
Sdf FlatBase(const Sdf& shape);
// The part of `shape` at y >= `height` (or below it when `keepBelow`).
Sdf CutAtHeight(const Sdf& shape, float height, bool keepBelow);

}  // namespace bw
