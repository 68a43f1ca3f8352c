/*
 * Computes the colour of a fill at a canvas position. The factories store either one colour or the
 * two ends of a gradient, and the modifiers return changed copies, so calls can be chained and the
 * original paint stays as it was. At first finds the plain or gradient colour, then applies the
 * grain on top.
 */
#include "content/pictures/Paint.h"

#include <algorithm>

#include "content/pictures/PictureNoise.h"

namespace bw {

glm::vec4 Hex(uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(rgb & 0xFFu) / 255.0f, alpha};
}

glm::vec4 Shade(glm::vec4 color, float amount) {
    // Darkening towards plum rather than black keeps outlines soft and candy-like.
    const glm::vec3 target = amount >= 0.0f ? glm::vec3(1.0f) : glm::vec3(0.29f, 0.16f, 0.33f);
    // The amount is capped at 1, so 0.3 goes 30 percent of the way to white and -2 stops at full
    // plum.
    return {glm::mix(glm::vec3(color), target, std::min(std::abs(amount), 1.0f)), color.a};
}

glm::vec4 WithAlpha(glm::vec4 color, float alpha) { return {color.r, color.g, color.b, alpha}; }

Paint Paint::Solid(glm::vec4 color) { return {Kind::Solid, color, color, glm::vec2(0.0f), glm::vec2(0.0f)}; }

Paint Paint::Linear(glm::vec2 start, glm::vec4 from, glm::vec2 end, glm::vec4 to) {
    return {Kind::Linear, from, to, start, end};
}

Paint Paint::Radial(glm::vec2 center, float radius, glm::vec4 inner, glm::vec4 outer) {
    // The radius lives in end.x, and Plain divides by it, so the floor keeps a zero radius from
    // dividing by zero.
    return {Kind::Radial, inner, outer, center, glm::vec2(std::max(radius, 0.001f), 0.0f)};
}

namespace {

glm::vec4 WithGrain(glm::vec4 color, glm::vec2 p, float amount, uint32_t seed) {
    if (amount <= 0.0f) return color;
    // Truncating to whole pixels gives all points within one pixel the same jitter.
    const float n = PictureNoise::Value(static_cast<int>(p.x), static_cast<int>(p.y), seed) - 0.5f;
    return {glm::clamp(glm::vec3(color) * (1.0f + amount * n), 0.0f, 1.0f), color.a};
}

}  // namespace

glm::vec4 Paint::At(glm::vec2 p) const { return WithGrain(Plain(p), p, grain, grainSeed); }

glm::vec4 Paint::Plain(glm::vec2 p) const {
    switch (kind) {
        case Kind::Solid:
            return from;
        case Kind::Linear: {
            const glm::vec2 axis = end - start;
            const float len2 = glm::dot(axis, axis);
            // When both ends coincide there is no axis to project on, so the paint is `from`
            // everywhere.
            const float t = len2 > 0.0f ? std::clamp(glm::dot(p - start, axis) / len2, 0.0f, 1.0f) : 0.0f;
            return glm::mix(from, to, t);
        }
        case Kind::Radial:
            return glm::mix(from, to, std::clamp(glm::length(p - start) / end.x, 0.0f, 1.0f));
    }
    return from;
}

Paint Paint::Scaled(float factor) const {
    Paint scaled = *this;
    scaled.start *= factor;
    scaled.end *= factor;  // for radial paints end.x is the radius, which scales the same way
    return scaled;
}

Paint Paint::Grained(float amount, uint32_t seed) const {
    Paint grained = *this;
    grained.grain = amount;
    grained.grainSeed = seed;
    return grained;
}

Paint Paint::Moved(glm::vec2 offset) const {
    Paint moved = *this;
    moved.start += offset;
    // A radial paint keeps its radius in end, so moving that too would resize the gradient.
    if (kind == Kind::Linear) moved.end += offset;
    return moved;
}

}  // namespace bw
