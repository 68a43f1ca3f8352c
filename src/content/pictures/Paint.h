#pragma once
#include <cstdint>
#include <glm/glm.hpp>

namespace bw {

// Colour from 0xRRGGBB with a straight alpha in [0, 1].
glm::vec4 Hex(uint32_t rgb, float alpha = 1.0f);
// Mixes the colour towards white (amount > 0) or towards a deep plum shade (amount < 0); alpha kept.
glm::vec4 Shade(glm::vec4 color, float amount);
glm::vec4 WithAlpha(glm::vec4 color, float alpha);

// What a shape is filled with: a solid colour or a linear or radial gradient, in canvas pixels.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    glm::vec4 from{1.0f};
    glm::vec4 to{1.0f};
    glm::vec2 start{0.0f};  // linear: where `from` sits; radial: the centre
    glm::vec2 end{0.0f};    // linear: where `to` sits; radial: x is the radius where `to` is reached
    float grain = 0.0f;     // per-pixel brightness jitter, +-grain/2, for matte and sandy surfaces
    uint32_t grainSeed = 0;

    static Paint Solid(glm::vec4 color);
    static Paint Linear(glm::vec2 start, glm::vec4 from, glm::vec2 end, glm::vec4 to);
    static Paint Radial(glm::vec2 center, float radius, glm::vec4 inner, glm::vec4 outer);

    glm::vec4 At(glm::vec2 p) const;
    Paint Moved(glm::vec2 offset) const;
    // Positions and radius multiplied by factor (about the origin); grain stays per pixel.
    Paint Scaled(float factor) const;
    // The same paint with a fixed per-pixel brightness jitter (deterministic for a seed).
    Paint Grained(float amount, uint32_t seed) const;

private:
    glm::vec4 Plain(glm::vec2 p) const;
};

}  // namespace bw
