/*
 * Combines distance fields into the unions, mirrored pairs and flat cuts that the toy shapes are
 * built from. The cuts are made against a very large box that stands in for a half space.
 */
#include "content/models/ToyShapeParts.h"

namespace bw {
namespace {

constexpr float kHalfSpaceSize = 50.0f;
constexpr float kBaseBlend = 0.02f;

// The box is centred half its height above `height`, so its bottom face lies exactly there. It
// acts as a half space only for shapes well within 50 units.
Sdf HalfSpaceAbove(float height) {
    return Sdf::Box(glm::vec3(kHalfSpaceSize), 0.0f, 0).Translated(0.0f, height + kHalfSpaceSize, 0.0f);
}

}  // namespace

// The first part seeds the fold, so the list must not be empty.
Sdf Blend(std::initializer_list<Sdf> parts, float k) {
    auto it = parts.begin();
    Sdf result = *it;
    for (++it; it != parts.end(); ++it) result = SmoothUnion(result, *it, k);
    return result;
}

Sdf Join(std::initializer_list<Sdf> parts) { return Blend(parts, 0.0f); }

Sdf SpherePair(glm::vec3 right, float radius, int slot) {
    return Sdf::Sphere(radius, slot).Translated(right).MirroredX();
}

Sdf FlatBase(const Sdf& shape) { return SmoothIntersect(shape, HalfSpaceAbove(0.0f), kBaseBlend); }

Sdf CutAtHeight(const Sdf& shape, float height, bool keepBelow) {
    if (keepBelow) return SmoothSubtract(shape, HalfSpaceAbove(height), kBaseBlend);
    return SmoothIntersect(shape, HalfSpaceAbove(height), kBaseBlend);
}

}  // namespace bw
