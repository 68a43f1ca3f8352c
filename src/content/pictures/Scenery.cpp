/*
 * Paints landscape pieces straight onto a canvas, each from a handful of shapes laid back to
 * front. The scattered pieces draw position and size from one generator seeded per call, so an
 * added or removed draw changes every item after it.
 */
#include "content/pictures/Scenery.h"

#include <algorithm>
#include <numbers>

#include "content/pictures/PictureNoise.h"
#include "content/pictures/ToyStyle.h"

namespace bw::scenery {
namespace {

using V = glm::vec2;
constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

void Cloud(PictureCanvas& c, V at, float size, glm::vec4 color) {
    const Shape cloud =
        Shape::UnionOf({Shape::Circle(at + V(-0.9f, 0.1f) * size, size * 0.55f),
                        Shape::Circle(at + V(-0.2f, -0.35f) * size, size * 0.75f),
                        Shape::Circle(at + V(0.65f, -0.05f) * size, size * 0.6f),
                        Shape::RoundedBox(at + V(0, 0.25f) * size, V(1.35f, 0.4f) * size, size * 0.4f)});
    // The shadow goes down first so the cloud's own fill lies over it.
    c.Shadow(cloud, V(0, size * 0.12f), size * 0.15f, Hex(0x6A5A9A, 0.12f));
    c.Fill(cloud, Paint::Linear(at - V(0, size), color, at + V(0, size * 0.7f), Shade(color, -0.06f)));
}

void Twinkles(PictureCanvas& c, uint32_t seed, int count, V lo, V hi, float scale) {
    const ToyStyle style(scale);
    PictureRng rng(seed);
    for (int i = 0; i < count; ++i) {
        const V at(rng.Range(lo.x, hi.x), rng.Range(lo.y, hi.y));
        style.Sparkle(c, at, rng.Range(4.0f, 14.0f) * scale, rng.Range(0.5f, 1.0f));
    }
}

void Bubbles(PictureCanvas& c, uint32_t seed, int count, V lo, V hi, float maxRadius) {
    PictureRng rng(seed);
    for (int i = 0; i < count; ++i) {
        const V at(rng.Range(lo.x, hi.x), rng.Range(lo.y, hi.y));
        // The lower limit follows small bubbles down: maxRadius 8 gives 4 to 8, while 40 gives 6
        // to 40.
        const float r = rng.Range(std::min(6.0f, maxRadius * 0.5f), maxRadius);
        const float ring = std::max(1.5f, r * 0.1f);
        c.Fill(Shape::Circle(at, r), Hex(0xFFFFFF, 0.12f));
        // Pulled in by half the ring, so a band centred on this circle ends at r.
        c.Stroke(Shape::Circle(at, r - ring * 0.5f), ring, Paint::Solid(Hex(0xFFFFFF, 0.55f)));
        // With y down these angles lie at the upper left.
        c.Fill(Shape::Arc(at, r * 0.62f, r * 0.2f, kPi * 1.1f, kPi * 1.45f), Hex(0xFFFFFF, 0.8f));
    }
}

void Sun(PictureCanvas& c, V at, float radius, float toyScale) {
    // The gradient reaches zero alpha at the circle's own radius, so the halo shows no edge.
    c.Fill(Shape::Circle(at, radius * 3.2f),
           Paint::Radial(at, radius * 3.2f, Hex(0xFFF3B0, 0.9f), Hex(0xFFF3B0, 0.0f)));
    ToyStyle(toyScale).Toy(c, Shape::Circle(at, radius), Hex(0xFFD84A));
}

}  // namespace bw::scenery
