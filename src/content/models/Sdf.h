#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace bw {

struct SdfNode;

// Distance to the surface (negative inside) and the material slot of the nearest primitive.
struct SdfSample {
    float distance = 0.0f;
    int slot = 0;
};

// An immutable signed distance field built from primitives and operations; copies share their tree.
// Units are toy units (a toy fits in about one unit). Every primitive carries the material slot that
// the surface it makes is painted with.
class Sdf {
public:
    static Sdf Sphere(float radius, int slot);
    // Box of half extents `halfSize` whose edges are rounded by `rounding`.
    static Sdf Box(glm::vec3 halfSize, float rounding, int slot);
    static Sdf Capsule(glm::vec3 a, glm::vec3 b, float radius, int slot);
    // Upright cylinder centred on the origin, edges rounded by `rounding`.
    static Sdf Cylinder(float radius, float halfHeight, float rounding, int slot);
    // Ring in the xz plane.
    static Sdf Torus(float majorRadius, float minorRadius, int slot);
    // Upright cone frustum centred on the origin: `bottomRadius` at -halfHeight, `topRadius` at +halfHeight.
    static Sdf Cone(float bottomRadius, float topRadius, float halfHeight, int slot);
    static Sdf Ellipsoid(glm::vec3 radii, int slot);

    Sdf Translated(glm::vec3 offset) const;
    Sdf Translated(float x, float y, float z) const { return Translated(glm::vec3(x, y, z)); }
    // Rotation about the local origin, in degrees.
    Sdf Rotated(glm::vec3 axis, float degrees) const;
    Sdf Scaled(float factor) const;
    // The part at x >= 0 reflected to x < 0 as well (both sides then show the same shape).
    Sdf MirroredX() const;

    SdfSample Evaluate(glm::vec3 p) const;
    float Distance(glm::vec3 p) const { return Evaluate(p).distance; }
    // Outward unit normal from the field's gradient.
    glm::vec3 Normal(glm::vec3 p) const;
    // A box the surface surely lies in (not tight where primitives are rotated or blended).
    Bounds ConservativeBounds() const;

    explicit Sdf(std::shared_ptr<const SdfNode> node) : node_(std::move(node)) {}
    const std::shared_ptr<const SdfNode>& Node() const { return node_; }

private:
    std::shared_ptr<const SdfNode> node_;
};

Sdf Union(const Sdf& a, const Sdf& b);
// Union that blends the two surfaces over a band about `k` wide.
Sdf SmoothUnion(const Sdf& a, const Sdf& b, float k);
// `a` with `cutter` carved out; the carved surface takes the cutter's slot.
Sdf SmoothSubtract(const Sdf& a, const Sdf& cutter, float k);
Sdf SmoothIntersect(const Sdf& a, const Sdf& b, float k);
// The shape of `base`, with its surface inside `region` painted in `slot`.
Sdf Paint(const Sdf& base, const Sdf& region, int slot);

}  // namespace bw
