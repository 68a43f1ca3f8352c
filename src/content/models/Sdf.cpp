/*
 * Builds trees of immutable nodes and evaluates them as signed distance fields. Each factory or
 * operation makes a node whose bounding sphere and box are worked out from its parameters or its
 * children before it is frozen and shared. Evaluation recurses from the root, moving the query
 * point into each child's space on the way down and adjusting distance and slot on the way back.
 * Unions, subtractions and paint use the children's spheres to skip operands that cannot change
 * the answer, so a sphere that is too small gives wrong distances, not just slower ones.
 */
#include "content/models/Sdf.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/SdfNode.h"
#include "content/models/SdfShapes.h"

namespace bw {
namespace {

using NodePtr = std::shared_ptr<const SdfNode>;

Sdf Primitive(SdfNode node) {
    // Bounds go in while the node is still mutable; every parent copies or combines them when it
    // is built.
    SetPrimitiveBounds(node);
    return Sdf(std::make_shared<const SdfNode>(std::move(node)));
}

SdfNode PrimitiveNode(SdfKind kind, int slot) {
    SdfNode node;
    node.kind = kind;
    node.slot = slot;
    return node;
}

Bounds Merge(const Bounds& a, const Bounds& b) { return Bounds{glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

Bounds Grow(const Bounds& b, float amount) { return Bounds{b.min - amount, b.max + amount}; }

Bounds TransformBox(const Bounds& box, const glm::mat3& rotation, float scale, glm::vec3 offset) {
    glm::vec3 centre = rotation * box.Center() * scale + offset;
    glm::mat3 absRotation;
    // With absolute matrix entries, each axis collects the furthest reach of any corner. Half
    // extents (1, 1, 1) turned 45 degrees about z become about (1.41, 1.41, 1).
    for (int c = 0; c < 3; ++c) absRotation[c] = glm::abs(rotation[c]);
    glm::vec3 half = absRotation * (box.Size() * 0.5f) * scale;
    return Bounds{centre - half, centre + half};
}

// Smallest sphere holding both spheres.
void EncloseSpheres(glm::vec3 ca, float ra, glm::vec3 cb, float rb, glm::vec3& centre, float& radius) {
    float d = glm::length(cb - ca);
    // Concentric spheres always satisfy one of the two containment tests, so the division by d
    // below never sees zero.
    if (d + rb <= ra) {
        centre = ca;
        radius = ra;
    } else if (d + ra <= rb) {
        centre = cb;
        radius = rb;
    } else {
        // Unit spheres at x = 0 and x = 4 give radius 3 and centre x = 2, covering -1 to 5.
        radius = (d + ra + rb) * 0.5f;
        centre = ca + (cb - ca) * ((radius - ra) / d);
    }
}

NodePtr MakeTransform(const NodePtr& child, const glm::mat3& rotation, float scale, glm::vec3 offset) {
    SdfNode node;
    node.kind = SdfKind::Transform;
    node.left = child;
    node.rotation = rotation;
    // The transpose is the inverse only for a pure rotation, so scale is kept apart. It must be
    // positive: evaluation divides by it and the bounds multiply by it.
    node.inverseRotation = glm::transpose(rotation);
    node.scale = scale;
    node.offset = offset;
    node.slot = child->slot;
    node.boundCenter = rotation * child->boundCenter * scale + offset;
    node.boundRadius = child->boundRadius * scale;
    node.box = TransformBox(child->box, rotation, scale, offset);
    return std::make_shared<const SdfNode>(std::move(node));
}

// Folds a new transform (applied after the existing one) into a single node.
NodePtr Compose(const NodePtr& node, const glm::mat3& rotation, float scale, glm::vec3 offset) {
    // Chained transforms stay one node deep, and the box is derived from the untransformed child
    // rather than from an already enlarged box. Order matters: moving by x = 1 then scaling by 2
    // gives offset 2, while the reverse gives offset 1.
    if (node->kind != SdfKind::Transform) return MakeTransform(node, rotation, scale, offset);
    return MakeTransform(node->left, rotation * node->rotation, scale * node->scale,
                         rotation * node->offset * scale + offset);
}

NodePtr MakeBinary(SdfKind kind, const Sdf& a, const Sdf& b, float k, int slot = 0) {
    SdfNode node;
    node.kind = kind;
    node.left = a.Node();
    node.right = b.Node();
    node.k = std::max(k, 0.0f);
    node.slot = slot;
    const SdfNode& l = *node.left;
    const SdfNode& r = *node.right;
    if (kind == SdfKind::Union) {
        EncloseSpheres(l.boundCenter, l.boundRadius, r.boundCenter, r.boundRadius, node.boundCenter, node.boundRadius);
        // A smooth minimum dips at most k / 4 below the plain one, so the bounds grow by that
        // much; k = 0.2 adds 0.05.
        node.boundRadius += node.k * 0.25f;
        node.box = Grow(Merge(l.box, r.box), node.k * 0.25f);
    } else {
        // The other operations never give a distance below the left operand's, so its bounds still
        // hold.
        node.boundCenter = l.boundCenter;
        node.boundRadius = l.boundRadius;
        node.box = l.box;
    }
    return std::make_shared<const SdfNode>(std::move(node));
}

// The field is never below this at p (see SdfNode's bounds).
float LowerBound(const SdfNode& node, glm::vec3 p) { return glm::length(p - node.boundCenter) - node.boundRadius; }

SdfSample EvaluateNode(const SdfNode& node, glm::vec3 p);

// Polynomial smooth minimum; the slot follows the nearer surface.
SdfSample SmoothMin(SdfSample a, SdfSample b, float k) {
    SdfSample nearer = a.distance <= b.distance ? a : b;
    if (k <= 0.0f) return nearer;
    // h falls from 1 where the distances are equal to 0 where they differ by k or more. Two
    // distances of 0 with k = 0.2 blend to -0.05.
    float h = std::max(k - std::abs(a.distance - b.distance), 0.0f) / k;
    nearer.distance -= h * h * k * 0.25f;
    return nearer;
}

SdfSample Negate(SdfSample s) { return SdfSample{-s.distance, s.slot}; }

SdfSample EvaluateUnion(const SdfNode& node, glm::vec3 p) {
    const SdfNode* first = node.left.get();
    const SdfNode* second = node.right.get();
    float firstBound = LowerBound(*first, p);
    float secondBound = LowerBound(*second, p);
    // Starting with the child of the smaller bound makes it likelier that the other can be
    // skipped. On equal distances the slot comes from the child visited first, which may be the
    // right one.
    if (secondBound < firstBound) {
        std::swap(first, second);
        std::swap(firstBound, secondBound);
    }
    SdfSample near = EvaluateNode(*first, p);
    // From here on the distances differ by at least k, so blending would return near unchanged.
    if (secondBound >= near.distance + node.k) return near;
    return SmoothMin(near, EvaluateNode(*second, p), node.k);
}

// max(a, b) blended; used by subtraction (b negated) and intersection.
SdfSample EvaluateMax(const SdfNode& node, glm::vec3 p, bool negateRight) {
    SdfSample a = EvaluateNode(*node.left, p);
    // The right operand can only matter where it comes within k of a.
    if (negateRight && LowerBound(*node.right, p) > node.k - a.distance) return a;
    // Intersection always gets here, since a distant right operand is then the larger value and
    // decides the result.
    SdfSample b = EvaluateNode(*node.right, p);
    if (negateRight) b = Negate(b);
    // max(a, b) equals -min(-a, -b). Negate keeps the slot, so the winning operand's slot
    // survives.
    return Negate(SmoothMin(Negate(a), Negate(b), node.k));
}

SdfSample EvaluatePaint(const SdfNode& node, glm::vec3 p) {
    SdfSample base = EvaluateNode(*node.left, p);
    // The cheap sphere test comes first. Only the slot changes, and points exactly on the region's
    // boundary keep the base's slot.
    if (LowerBound(*node.right, p) < 0.0f && EvaluateNode(*node.right, p).distance < 0.0f) base.slot = node.slot;
    return base;
}

SdfSample EvaluateNode(const SdfNode& node, glm::vec3 p) {
    switch (node.kind) {
        case SdfKind::Transform: {
            SdfSample s = EvaluateNode(*node.left, node.inverseRotation * (p - node.offset) / node.scale);
            // The child measured in its own units. For a unit sphere scaled by 2 and p at x = 6,
            // the local distance is 2 and the result 4.
            s.distance *= node.scale;
            return s;
        }
        case SdfKind::MirrorX:
            // Whatever the child has at x < 0 is never sampled.
            return EvaluateNode(*node.left, glm::vec3(std::abs(p.x), p.y, p.z));
        case SdfKind::Union:
            return EvaluateUnion(node, p);
        case SdfKind::Subtract:
            return EvaluateMax(node, p, true);
        case SdfKind::Intersect:
            return EvaluateMax(node, p, false);
        case SdfKind::Paint:
            return EvaluatePaint(node, p);
        default:
            // A new operation kind needs its own case above, or it would be evaluated as a
            // primitive.
            return SdfSample{PrimitiveDistance(node, p), node.slot};
    }
}

}  // namespace

Sdf Sdf::Sphere(float radius, int slot) {
    SdfNode node = PrimitiveNode(SdfKind::Sphere, slot);
    node.r0 = radius;
    return Primitive(node);
}

Sdf Sdf::Box(glm::vec3 halfSize, float rounding, int slot) {
    SdfNode node = PrimitiveNode(SdfKind::Box, slot);
    node.a = halfSize;
    // Rounding cannot exceed the smallest half extent: 0.3 on a half extent of 0.1 becomes 0.1.
    // Half extents must not be negative, as std::clamp needs an ordered range.
    node.r0 = std::clamp(rounding, 0.0f, std::min(halfSize.x, std::min(halfSize.y, halfSize.z)));
    return Primitive(node);
}

Sdf Sdf::Capsule(glm::vec3 a, glm::vec3 b, float radius, int slot) {
    SdfNode node = PrimitiveNode(SdfKind::Capsule, slot);
    node.a = a;
    node.b = b;
    node.r0 = radius;
    return Primitive(node);
}

Sdf Sdf::Cylinder(float radius, float halfHeight, float rounding, int slot) {
    SdfNode node = PrimitiveNode(SdfKind::Cylinder, slot);
    node.r0 = radius;
    node.r1 = halfHeight;
    node.r2 = std::clamp(rounding, 0.0f, std::min(radius, halfHeight));
    return Primitive(node);
}

Sdf Sdf::Torus(float majorRadius, float minorRadius, int slot) {
    SdfNode node = PrimitiveNode(SdfKind::Torus, slot);
    node.r0 = majorRadius;
    node.r1 = minorRadius;
    return Primitive(node);
}

Sdf Sdf::Cone(float bottomRadius, float topRadius, float halfHeight, int slot) {
    SdfNode node = PrimitiveNode(SdfKind::Cone, slot);
    node.r0 = bottomRadius;
    node.r1 = topRadius;
    node.r2 = halfHeight;
    return Primitive(node);
}

Sdf Sdf::Ellipsoid(glm::vec3 radii, int slot) {
    SdfNode node = PrimitiveNode(SdfKind::Ellipsoid, slot);
    // Zero or negative radii become a thin positive one.
    node.a = glm::max(radii, glm::vec3(1e-4f));
    return Primitive(node);
}

Sdf Sdf::Translated(glm::vec3 offset) const { return Sdf(Compose(node_, glm::mat3(1.0f), 1.0f, offset)); }

Sdf Sdf::Rotated(glm::vec3 axis, float degrees) const {
    // The axis may have any length except zero, which cannot be normalised.
    glm::mat3 rotation(glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::normalize(axis)));
    return Sdf(Compose(node_, rotation, 1.0f, glm::vec3(0.0f)));
}

Sdf Sdf::Scaled(float factor) const { return Sdf(Compose(node_, glm::mat3(1.0f), factor, glm::vec3(0.0f))); }

Sdf Sdf::MirroredX() const {
    SdfNode node;
    node.kind = SdfKind::MirrorX;
    node.left = node_;
    node.slot = node_->slot;
    glm::vec3 flip(-1.0f, 1.0f, 1.0f);
    EncloseSpheres(node_->boundCenter, node_->boundRadius, node_->boundCenter * flip, node_->boundRadius,
                   node.boundCenter, node.boundRadius);
    Bounds mirrored = node_->box;
    // Reflection swaps the ends: x from 0.2 to 0.5 becomes -0.5 to -0.2.
    mirrored.min.x = -node_->box.max.x;
    mirrored.max.x = -node_->box.min.x;
    node.box = Merge(node_->box, mirrored);
    return Sdf(std::make_shared<const SdfNode>(std::move(node)));
}

SdfSample Sdf::Evaluate(glm::vec3 p) const { return EvaluateNode(*node_, p); }

glm::vec3 Sdf::Normal(glm::vec3 p) const {
    constexpr float kStep = 5e-4f;
    const glm::vec3 k0(1, -1, -1), k1(-1, -1, 1), k2(-1, 1, -1), k3(1, 1, 1);
    // Four samples at the corners of a tetrahedron stand in for six central differences. The
    // directions sum to zero, so the field's value at p cancels and a multiple of the gradient
    // remains.
    glm::vec3 g = k0 * Distance(p + k0 * kStep) + k1 * Distance(p + k1 * kStep) + k2 * Distance(p + k2 * kStep) +
                  k3 * Distance(p + k3 * kStep);
    float len = glm::length(g);
    // Where the samples cancel out, as at a sphere's centre, there is no direction and straight up
    // is returned.
    return len > 1e-12f ? g / len : glm::vec3(0.0f, 1.0f, 0.0f);
}

Bounds Sdf::ConservativeBounds() const { return node_->box; }

Sdf Union(const Sdf& a, const Sdf& b) { return Sdf(MakeBinary(SdfKind::Union, a, b, 0.0f)); }

Sdf SmoothUnion(const Sdf& a, const Sdf& b, float k) { return Sdf(MakeBinary(SdfKind::Union, a, b, k)); }

Sdf SmoothSubtract(const Sdf& a, const Sdf& cutter, float k) {
    return Sdf(MakeBinary(SdfKind::Subtract, a, cutter, k));
}

// The bounds come from a alone, so passing the smaller shape first gives a tighter box.
Sdf SmoothIntersect(const Sdf& a, const Sdf& b, float k) { return Sdf(MakeBinary(SdfKind::Intersect, a, b, k)); }

Sdf Paint(const Sdf& base, const Sdf& region, int slot) {
    return Sdf(MakeBinary(SdfKind::Paint, base, region, 0.0f, slot));
}

}  // namespace bw
