/*
 * Builds 2D shapes as signed-distance functions paired with a bounding box, and combines them into
 * new ones. Each lambda captures what it needs by value, including the distance functions of its
 * inputs, so a result does not depend on the shapes it was made from. Every combining step adds a
 * nested call for each sampled point. Moving, rotating and scaling map the sampled point backwards
 * but the box forwards, and both must change together.
 */
#include "content/pictures/Shape.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

namespace bw {
namespace {

// Larger than any distance on a canvas: the value of an empty shape and the start for minimum
// searches.
constexpr float kFar = 1e6f;

glm::vec2 Rotate(glm::vec2 v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

Shape Empty() {
    return {[](glm::vec2) { return kFar; }, glm::vec2(0.0f), glm::vec2(0.0f)};
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 pa = p - a;
    const glm::vec2 ba = b - a;
    const float len2 = glm::dot(ba, ba);
    // Clamping h keeps the nearest point on the segment. A zero-length segment uses h = 0, so a
    // capsule with equal ends becomes a circle instead of dividing by zero.
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

}  // namespace

Shape Shape::Circle(glm::vec2 center, float radius) {
    return {[=](glm::vec2 p) { return glm::length(p - center) - radius; }, center - radius, center + radius};
}

Shape Shape::Ellipse(glm::vec2 center, glm::vec2 radii) {
    const glm::vec2 r = glm::max(radii, glm::vec2(0.01f));
    return {[=](glm::vec2 p) {
                const glm::vec2 q = p - center;
                const float k0 = glm::length(q / r);
                const float k1 = glm::length(q / (r * r));
                // An estimate, scaled to be close to pixels near the edge. With radii (20, 10) and
                // a point 30 px to the right, k0 is 1.5 and k1 is 0.075, giving 10. At the exact
                // centre k1 is 0, so the smaller radius is used.
                return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(r.x, r.y);
            },
            center - r, center + r};
}

Shape Shape::RoundedBox(glm::vec2 center, glm::vec2 halfSize, float radius) {
    const float rr = std::clamp(radius, 0.0f, std::min(halfSize.x, halfSize.y));
    return {[=](glm::vec2 p) {
                // Measures from an inner box shrunk by rr, then takes rr off again. With half size
                // (10, 5) and rr 5, a point 13 px right of the centre gives q = (8, 0) and a
                // distance of 3.
                const glm::vec2 q = glm::abs(p - center) - halfSize + rr;
                return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - rr;
            },
            center - halfSize, center + halfSize};
}

Shape Shape::Capsule(glm::vec2 a, glm::vec2 b, float radius) {
    return {[=](glm::vec2 p) { return SegmentDistance(p, a, b) - radius; }, glm::min(a, b) - radius,
            glm::max(a, b) + radius};
}

Shape Shape::Polygon(std::vector<glm::vec2> points) {
    if (points.size() < 3) return Empty();
    glm::vec2 lo = points[0];
    glm::vec2 hi = points[0];
    for (const glm::vec2& v : points) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // Shared and const, so copying the shape does not copy the points. The bounds are taken before
    // the move empties the vector.
    auto pts = std::make_shared<const std::vector<glm::vec2>>(std::move(points));
    return {[pts](glm::vec2 p) {
                const std::vector<glm::vec2>& v = *pts;
                float best = kFar;
                bool inside = false;
                // j trails i and starts at the last point, which closes the outline.
                for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                    best = std::min(best, SegmentDistance(p, v[j], v[i]));
                    // Counts edges crossed by a ray to the right; an odd count means inside. The
                    // one-sided comparison counts a shared corner consistently and skips
                    // horizontal edges, so the division below never has a zero divisor.
                    const bool crosses = (v[i].y > p.y) != (v[j].y > p.y);
                    if (crosses && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
                        inside = !inside;
                    }
                }
                return inside ? -best : best;
            },
            lo, hi};
}

Shape Shape::Star(glm::vec2 center, float outerRadius, float innerRadius, int points, float roundness, float rotation) {
    const int n = std::max(points, 2);
    std::vector<glm::vec2> v;
    v.reserve(static_cast<size_t>(n) * 2);
    for (int i = 0; i < n * 2; ++i) {
        // Corners are pulled in by roundness because Grown adds it back: a tip ends at
        // outerRadius, now rounded. Five points give ten corners, 36 degrees apart.
        const float r = (i % 2 == 0 ? outerRadius : innerRadius) - roundness;
        const float a = rotation + static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(n);
        v.push_back(center + r * glm::vec2(std::sin(a), -std::cos(a)));
    }
    return Polygon(std::move(v)).Grown(roundness);
}

Shape Shape::Heart(glm::vec2 center, float size) {
    // Two slanted capsules meeting at the bottom tip make the lobes.
    const float r = size * 0.3f;
    // For size 100, r is 30 and both capsules start 28 below the centre, so before blending their
    // shared cap ends at 58, just past the tip at 55.
    const glm::vec2 tip = center + glm::vec2(0.0f, size * 0.55f);
    const glm::vec2 left = center + glm::vec2(-size * 0.3f, -size * 0.2f);
    const glm::vec2 right = center + glm::vec2(size * 0.3f, -size * 0.2f);
    return SmoothUnion(Capsule(tip - glm::vec2(0.0f, r * 0.9f), left, r),
                       Capsule(tip - glm::vec2(0.0f, r * 0.9f), right, r), size * 0.05f);
}

Shape Shape::Arc(glm::vec2 center, float radius, float thickness, float fromAngle, float toAngle) {
    const float half = thickness * 0.5f;
    const float span = toAngle - fromAngle;
    const glm::vec2 a = center + radius * glm::vec2(std::cos(fromAngle), std::sin(fromAngle));
    const glm::vec2 b = center + radius * glm::vec2(std::cos(toAngle), std::sin(toAngle));
    return {[=](glm::vec2 p) {
                const glm::vec2 q = p - center;
                float rel = std::atan2(q.y, q.x) - fromAngle;
                // Wraps the angle into one turn from fromAngle. For an arc from 1.1 pi to 1.45 pi,
                // a point at -0.75 pi gives -1.85 pi, which wraps to 0.15 pi and falls within the
                // span of 0.35 pi. A toAngle below fromAngle leaves only the two caps.
                rel -= std::floor(rel / (2.0f * std::numbers::pi_v<float>)) * 2.0f * std::numbers::pi_v<float>;
                if (rel <= span) return std::abs(glm::length(q) - radius) - half;
                return std::min(glm::length(p - a), glm::length(p - b)) - half;
            },
            center - radius - half, center + radius + half};
}

Shape Shape::Ring(glm::vec2 center, float radius, float thickness) { return Circle(center, radius).Outline(thickness); }

Shape Shape::Union(const Shape& a, const Shape& b) {
    return {[da = a.distance, db = b.distance](glm::vec2 p) { return std::min(da(p), db(p)); },
            glm::min(a.boundsMin, b.boundsMin), glm::max(a.boundsMax, b.boundsMax)};
}

Shape Shape::UnionOf(const std::vector<Shape>& shapes) {
    if (shapes.empty()) return Empty();
    // Starts from the first shape, since the box of Empty() would pull the origin into the bounds.
    Shape all = shapes.front();
    for (size_t i = 1; i < shapes.size(); ++i) all = Union(all, shapes[i]);
    return all;
}

Shape Shape::SmoothUnion(const Shape& a, const Shape& b, float smoothPx) {
    const float k = std::max(smoothPx, 0.001f);
    return {[da = a.distance, db = b.distance, k](glm::vec2 p) {
                const float x = da(p);
                const float y = db(p);
                // Where the distances differ by k or more this is the plain minimum. Where they
                // are equal, h is 0.5 and k / 4 is taken off, so k = 12 fills the crease by 3 px.
                const float h = std::clamp(0.5f + 0.5f * (y - x) / k, 0.0f, 1.0f);
                return glm::mix(y, x, h) - k * h * (1.0f - h);
            },
            glm::min(a.boundsMin, b.boundsMin), glm::max(a.boundsMax, b.boundsMax)};
}

Shape Shape::Intersect(const Shape& a, const Shape& b) {
    return {[da = a.distance, db = b.distance](glm::vec2 p) { return std::max(da(p), db(p)); },
            glm::max(a.boundsMin, b.boundsMin), glm::min(a.boundsMax, b.boundsMax)};
}

Shape Shape::Subtract(const Shape& a, const Shape& b) {
    // Cutting away cannot extend a shape, so the box of a still holds.
    return {[da = a.distance, db = b.distance](glm::vec2 p) { return std::max(da(p), -db(p)); }, a.boundsMin,
            a.boundsMax};
}

Shape Shape::Grown(float px) const {
    return {[d = distance, px](glm::vec2 p) { return d(p) - px; }, boundsMin - px, boundsMax + px};
}

Shape Shape::Outline(float width) const {
    const float half = width * 0.5f;
    return {[d = distance, half](glm::vec2 p) { return std::abs(d(p)) - half; }, boundsMin - half, boundsMax + half};
}

Shape Shape::Moved(glm::vec2 offset) const {
    return {[d = distance, offset](glm::vec2 p) { return d(p - offset); }, boundsMin + offset, boundsMax + offset};
}

Shape Shape::Rotated(glm::vec2 pivot, float angle) const {
    glm::vec2 lo(kFar);
    glm::vec2 hi(-kFar);
    // All four corners are turned, since any of them can become an extreme of the new upright box.
    for (const glm::vec2 corner :
         {boundsMin, boundsMax, glm::vec2(boundsMin.x, boundsMax.y), glm::vec2(boundsMax.x, boundsMin.y)}) {
        const glm::vec2 r = pivot + Rotate(corner - pivot, angle);
        lo = glm::min(lo, r);
        hi = glm::max(hi, r);
    }
    return {[d = distance, pivot, angle](glm::vec2 p) { return d(pivot + Rotate(p - pivot, -angle)); }, lo, hi};
}

Shape Shape::Scaled(glm::vec2 pivot, float factor) const {
    const float f = std::max(factor, 0.001f);
    // Multiplying by f keeps distances in pixels: at factor 2, an original 3 becomes 6. Grown and
    // Outline rely on that.
    return {[d = distance, pivot, f](glm::vec2 p) { return d(pivot + (p - pivot) / f) * f; },
            pivot + (boundsMin - pivot) * f, pivot + (boundsMax - pivot) * f};
}

}  // namespace bw
