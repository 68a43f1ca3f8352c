/*
 * Computes signed distances, negative inside, for seven primitive shapes and works out the
 * bounding box and sphere of each. Both public functions switch on node.kind and must read the
 * fields a, b and r0 to r2 the same way for a kind, or the bounds would no longer enclose the
 * shape. Shapes are centred on their own origin with y as the axis of the round ones, except the
 * capsule, which runs between two given points.
 */
#include "content/models/SdfShapes.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

float Dot2(glm::vec2 v) { return glm::dot(v, v); }

float SphereDistance(glm::vec3 p, float radius) { return glm::length(p) - radius; }

// halfSize is the outer size with the rounding included: the box is shrunk by the rounding,
// measured, then grown back. With halfSize 1 and rounding 0.2, the point (1, 0, 0) gives q = (0.2,
// -0.8, -0.8) and so 0.2 + 0 - 0.2 = 0, on the face. The rounding must not exceed the smallest
// half size.
float BoxDistance(glm::vec3 p, glm::vec3 halfSize, float rounding) {
    glm::vec3 q = glm::abs(p) - (halfSize - rounding);
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f) - rounding;
}

float CapsuleDistance(glm::vec3 p, glm::vec3 a, glm::vec3 b, float radius) {
    glm::vec3 pa = p - a;
    glm::vec3 ba = b - a;
    // h is the nearest point's share of the way from a to b. The floor on the divisor covers a
    // equal to b, where h becomes 0 and the capsule is a sphere about a.
    float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-12f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

// The same method as BoxDistance, in the plane of distance from the axis and height.
float CylinderDistance(glm::vec3 p, float radius, float halfHeight, float rounding) {
    glm::vec2 d(glm::length(glm::vec2(p.x, p.z)) - radius + rounding, std::abs(p.y) - halfHeight + rounding);
    return std::min(std::max(d.x, d.y), 0.0f) + glm::length(glm::max(d, 0.0f)) - rounding;
}

float TorusDistance(glm::vec3 p, float major, float minor) {
    glm::vec2 q(glm::length(glm::vec2(p.x, p.z)) - major, p.y);
    return glm::length(q) - minor;
}

// ca is the offset from the nearer cap and cb from the slanted side; the shorter one wins. With
// radii 2 and 1 and half height 1, the origin gives ca = (0, -1) and cb = (-1.2, -0.6), so the cap
// is nearer and the result is -1.
float ConeDistance(glm::vec3 p, float bottomRadius, float topRadius, float halfHeight) {
    glm::vec2 q(glm::length(glm::vec2(p.x, p.z)), p.y);
    glm::vec2 k1(topRadius, halfHeight);
    glm::vec2 k2(topRadius - bottomRadius, 2.0f * halfHeight);
    glm::vec2 ca(q.x - std::min(q.x, q.y < 0.0f ? bottomRadius : topRadius), std::abs(q.y) - halfHeight);
    glm::vec2 cb = q - k1 + k2 * std::clamp(glm::dot(k1 - q, k2) / Dot2(k2), 0.0f, 1.0f);
    // Inside means both within the side and between the caps.
    float s = (cb.x < 0.0f && ca.y < 0.0f) ? -1.0f : 1.0f;
    return s * std::sqrt(std::min(Dot2(ca), Dot2(cb)));
}

// Not exact, but close near the surface and never far off elsewhere.
float EllipsoidDistance(glm::vec3 p, glm::vec3 radii) {
    float k0 = glm::length(p / radii);
    float k1 = glm::length(p / (radii * radii));
    // At the centre the quotient below would be 0 / 0; the depth there is the smallest radius.
    if (k1 < 1e-12f) return -std::min(radii.x, std::min(radii.y, radii.z));
    return k0 * (k0 - 1.0f) / k1;
}

// The radius is the box's half diagonal, which encloses whatever fits the box.
void SetCentredBounds(SdfNode& node, glm::vec3 halfSize) {
    node.box = Bounds{-halfSize, halfSize};
    node.boundCenter = glm::vec3(0.0f);
    node.boundRadius = glm::length(halfSize);
}

}  // namespace

float PrimitiveDistance(const SdfNode& node, glm::vec3 p) {
    switch (node.kind) {
        case SdfKind::Sphere:
            return SphereDistance(p, node.r0);
        case SdfKind::Box:
            return BoxDistance(p, node.a, node.r0);
        case SdfKind::Capsule:
            return CapsuleDistance(p, node.a, node.b, node.r0);
        case SdfKind::Cylinder:
            return CylinderDistance(p, node.r0, node.r1, node.r2);
        case SdfKind::Torus:
            return TorusDistance(p, node.r0, node.r1);
        case SdfKind::Cone:
            return ConeDistance(p, node.r0, node.r1, node.r2);
        case SdfKind::Ellipsoid:
            return EllipsoidDistance(p, node.a);
        // Any other kind reads as lying on the surface everywhere, so pass only primitives.
        default:
            return 0.0f;
    }
}

void SetPrimitiveBounds(SdfNode& node) {
    switch (node.kind) {
        case SdfKind::Sphere:
            SetCentredBounds(node, glm::vec3(node.r0));
            break;
        case SdfKind::Box:
            SetCentredBounds(node, node.a);
            break;
        case SdfKind::Capsule:
            node.box = Bounds{glm::min(node.a, node.b) - node.r0, glm::max(node.a, node.b) + node.r0};
            node.boundCenter = (node.a + node.b) * 0.5f;
            node.boundRadius = glm::length(node.b - node.a) * 0.5f + node.r0;
            break;
        case SdfKind::Cylinder:
            SetCentredBounds(node, glm::vec3(node.r0, node.r1, node.r0));
            break;
        case SdfKind::Torus: {
            float outer = node.r0 + node.r1;
            SetCentredBounds(node, glm::vec3(outer, node.r1, outer));
            // Replaces the half diagonal just set, so it must come after it. Radii 2 and 0.5 give
            // 2.5 in place of about 3.57.
            node.boundRadius = outer;
            break;
        }
        case SdfKind::Cone: {
            float r = std::max(node.r0, node.r1);
            SetCentredBounds(node, glm::vec3(r, node.r2, r));
            break;
        }
        case SdfKind::Ellipsoid:
            SetCentredBounds(node, node.a);
            node.boundRadius = std::max(node.a.x, std::max(node.a.y, node.a.z));
            break;
        default:
            break;
    }
}

}  // namespace bw
