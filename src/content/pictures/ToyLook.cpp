/*
 * Gives one toy drawing its material by switching on the stored surface. A toy calls Base first,
 * then Body and Detail for its parts and Face over them; Finish goes over the completed toy. Body
 * and Detail both fill with BodyPaint, which gets its colour from Tone, so a change in Tone
 * reaches every painted part. Random touches start from seed_ and the methods are const, so no
 * state passes from one call to the next.
 */
#include "content/pictures/ToyLook.h"

#include <numbers>
#include <optional>

#include "content/pictures/PictureNoise.h"
#include "content/pictures/Scenery.h"

namespace bw {
namespace {

using V = glm::vec2;
constexpr float kPi = std::numbers::pi_v<float>;
const glm::vec4 kInk = Hex(0x4A2F5A);

// The lowest point of the shape's inside on the vertical line at x, if the line meets it.
std::optional<float> LowestInside(const Shape& shape, float x) {
    // Walks up from the lowest bound in 2 px steps, so the result can lie a little above the true
    // edge. Asking for more than 1 px of depth skips points that only graze the outline. In a
    // shape with a hole, such as the donut, it finds the part below the hole.
    for (float y = shape.boundsMax.y; y > shape.boundsMin.y; y -= 2.0f) {
        if (shape.Distance(V(x, y)) < -1.0f) return y;
    }
    return std::nullopt;
}

}  // namespace

// Plush is never returned here; PaintToyCard chooses it from the toy itself before asking. Even
// identifiers in the glass mode become glass and odd ones ceramic.
ToyLook::Surface ToyLook::SurfaceFor(GameModes mode, int identifier) {
    switch (mode) {
        case GameModes::Soap:
            return Surface::Soap;
        case GameModes::KineticSand:
            return Surface::Sand;
        case GameModes::Slime:
            return Surface::Slime;
        case GameModes::GlassCeramic:
            return identifier % 2 == 0 ? Surface::Glass : Surface::Ceramic;
        case GameModes::Plastic:
            return Surface::Plastic;
    }
    return Surface::Plastic;
}

glm::vec4 ToyLook::Tone(glm::vec4 color) const {
    switch (surface_) {
        case Surface::Soap:
            return Shade(color, 0.3f);  // soap is always soft and milky
        case Surface::Glass:
            return WithAlpha(Shade(color, 0.2f), 0.55f);
        case Surface::Slime: {
            // Push away from grey: slime is candy-bright.
            const glm::vec3 rgb(color);
            const float mean = (rgb.r + rgb.g + rgb.b) / 3.0f;
            // Stretches each channel's distance from the mean by 1.35: (0.9, 0.6, 0.3) has mean
            // 0.6 and becomes (1.0, 0.6, 0.195), the first clamped down from 1.005.
            return {glm::clamp(glm::vec3(mean) + (rgb - glm::vec3(mean)) * 1.35f, 0.0f, 1.0f), color.a};
        }
        default:
            return color;
    }
}

Paint ToyLook::BodyPaint(const Shape& shape, glm::vec4 color) const {
    const glm::vec4 tone = Tone(color);
    const V top(0.0f, shape.boundsMin.y);
    const V bottom(0.0f, shape.boundsMax.y);
    switch (surface_) {
        case Surface::Sand:
            return Paint::Linear(top, Shade(tone, 0.12f), bottom, Shade(tone, -0.12f)).Grained(0.35f, seed_);
        case Surface::Plush:
            return Paint::Linear(top, Shade(tone, 0.15f), bottom, Shade(tone, -0.1f)).Grained(0.18f, seed_);
        case Surface::Slime: {
            const V center = (shape.boundsMin + shape.boundsMax) * 0.5f;
            const float radius = glm::length(shape.boundsMax - shape.boundsMin) * 0.5f;
            // The bright centre is moved up and left by a quarter of the radius. For bounds from 0
            // to 100 the radius is 70.7, so the centre goes from 50 to 32.3 on both axes.
            return Paint::Radial(center - V(radius * 0.25f), radius, Shade(tone, 0.35f), Shade(tone, -0.15f));
        }
        default:
            return Paint::Linear(top, Shade(tone, 0.3f), bottom, Shade(tone, -0.08f));
    }
}

void ToyLook::Base(PictureCanvas& c, const Shape& silhouette, glm::vec4 color) const {
    if (surface_ == Surface::Glass) {
        // Clear: a shadow, a thin rim and a milky inside instead of a solid outline.
        const Shape outer = silhouette.Grown(style_.Outline());
        c.Shadow(outer, V(0.0f, 6.0f), 5.0f, Hex(0x4A2F5A, 0.2f));
        // Only the ring outside the silhouette is filled, because a full dark shape would show
        // through the see-through body.
        c.Fill(Shape::Subtract(outer, silhouette), Shade(color, -0.35f));
        c.Fill(silhouette, Hex(0xFFFFFF, 0.5f));
        return;
    }
    const float outline = surface_ == Surface::Soap ? -0.3f : -0.5f;
    style_.Base(c, silhouette, Shade(Tone(color), outline));
    if (surface_ == Surface::Plush) {
        // Fuzzy edge: short tufts all round the outline.
        PictureRng rng(seed_);
        const Shape edge = silhouette.Grown(style_.Outline());
        for (int i = 0; i < 220; ++i) {
            const V at(rng.Range(edge.boundsMin.x, edge.boundsMax.x), rng.Range(edge.boundsMin.y, edge.boundsMax.y));
            // Points are drawn over the whole bounding box and kept only within 2 px of the edge,
            // so the number of tufts is well below 220 and depends on the shape.
            if (std::abs(edge.Distance(at)) > 2.0f) continue;
            c.Fill(Shape::Circle(at, rng.Range(2.5f, 4.5f)), Shade(color, -0.5f));
        }
    }
}

void ToyLook::Body(PictureCanvas& c, const Shape& shape, glm::vec4 color) const {
    c.Fill(shape, BodyPaint(shape, color));
    switch (surface_) {
        case Surface::Sand:
        case Surface::Plush:
            break;  // matte: no gloss
        case Surface::Slime:
        case Surface::Plastic:
        case Surface::Ceramic:
            style_.Gloss(c, shape, 0.6f);
            break;
        default:
            style_.Gloss(c, shape, 0.4f);
            break;
    }
}

// Same paint as Body but without gloss, so small parts stay plain; the gradient still spans the
// part's full height.
void ToyLook::Detail(PictureCanvas& c, const Shape& shape, glm::vec4 color) const {
    c.Fill(shape, BodyPaint(shape, color));
}

void ToyLook::Face(PictureCanvas& c, V center, float size) const {
    const float eyeGap = 26.0f * size;
    for (const float side : {-1.0f, 1.0f}) {
        const V eye = center + V(side * eyeGap, 0.0f);
        c.Fill(Shape::Ellipse(eye, V(9.0f, 11.0f) * size), kInk);
        c.Fill(Shape::Circle(eye + V(3.0f, -4.0f) * size, 3.5f * size), Hex(0xFFFFFF));
        c.Fill(Shape::Ellipse(center + V(side * (eyeGap + 14.0f * size), 18.0f * size), V(10.0f, 6.0f) * size),
               Hex(0xFF6F9A, 0.45f));
    }
    c.Fill(Shape::Arc(center + V(0.0f, 10.0f * size), 11.0f * size, 5.0f * size, kPi * 0.15f, kPi * 0.85f), kInk);
}

void ToyLook::Drips(PictureCanvas& c, const Shape& silhouette, glm::vec4 color) const {
    const V lo = silhouette.boundsMin;
    const V hi = silhouette.boundsMax;
    PictureRng rng(seed_ ^ 0xD819u);
    for (int i = 0; i < 3; ++i) {
        // Drips hang near 25, 50 and 75 percent of the width, each moved by up to 8 px.
        const float x = glm::mix(lo.x, hi.x, 0.25f + 0.25f * static_cast<float>(i)) + rng.Range(-8.0f, 8.0f);
        const std::optional<float> bottom = LowestInside(silhouette, x);
        if (!bottom) continue;
        const float y = *bottom;
        const float length = rng.Range(8.0f, 20.0f);
        const Shape drip = Shape::SmoothUnion(Shape::Capsule(V(x, y - 10.0f), V(x, y + length), 5.0f),
                                              Shape::Circle(V(x, y + length), 7.0f), 4.0f);
        // Only the part below the body is drawn, in the body's own paint, so the drip flows out of it.
        c.Fill(Shape::Subtract(drip.Grown(style_.Outline()), silhouette), Shade(Tone(color), -0.5f));
        // Shrinking the silhouette by 2 px lets the drip overlap the body and cover the seam.
        // BodyPaint gets the silhouette, not the drip, so the colours carry on from the body.
        c.Fill(Shape::Subtract(drip, silhouette.Grown(-2.0f)), BodyPaint(silhouette, color));
        c.Fill(Shape::Circle(V(x - 2.0f, y + length - 2.0f), 2.0f), Hex(0xFFFFFF, 0.8f));
    }
}

void ToyLook::Finish(PictureCanvas& c, const Shape& silhouette, glm::vec4 color) const {
    const V lo = silhouette.boundsMin;
    const V hi = silhouette.boundsMax;
    const V size = hi - lo;
    PictureRng rng(seed_ ^ 0xF1u);
    switch (surface_) {
        case Surface::Soap:
            scenery::Bubbles(c, seed_, 5, lo - V(10.0f), V(hi.x + 10.0f, lo.y + size.y * 0.4f), 14.0f);
            break;
        case Surface::Slime:
            Drips(c, silhouette, color);
            break;
        case Surface::Glass:
            c.Fill(Shape::Intersect(silhouette, Shape::Capsule(lo + size * V(0.2f, 0.15f), lo + size * V(0.05f, 0.6f),
                                                               size.x * 0.05f)),
                   Hex(0xFFFFFF, 0.75f));
            style_.Sparkle(c, lo + size * V(0.8f, 0.2f), 12.0f);
            break;
        case Surface::Ceramic:
            for (int i = 0; i < 14; ++i) {
                const V at(rng.Range(lo.x, hi.x), rng.Range(lo.y + size.y * 0.3f, hi.y));
                // Speckles are scattered over the lower 70 percent of the bounding box; the cut
                // drops those that fall outside the toy or within 6 px of its edge.
                c.Fill(Shape::Intersect(silhouette.Grown(-6.0f), Shape::Circle(at, 4.0f)), Hex(0xFFFFFF, 0.55f));
            }
            break;
        case Surface::Plastic:
            c.Fill(Shape::Circle(lo + size * V(0.28f, 0.22f), size.x * 0.05f), Hex(0xFFFFFF, 0.9f));
            break;
        case Surface::Sand:
        case Surface::Plush:
            break;
    }
}

}  // namespace bw
