// The pictures of the daily games: the fortune wheel's disc and the back of a playing card.
#include <cmath>

#include "content/pictures/PicturePainters.h"

namespace bw {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kWedges = 8;
// Pastel wedges, the coin ones warm and the item ones cool, alternating round the disc.
constexpr uint32_t kWedgeColors[kWedges] = {0xFFD66B, 0xB8A4FF, 0xFFB38A, 0x7FD9C0,
                                            0xFF9DB0, 0x87BFFF, 0xFFC94D, 0xC8E88A};

// Straight up is angle 0; angles grow counter-clockwise on the picture (whose y runs down).
glm::vec2 Round(glm::vec2 center, float radius, float angle) {
    // A quarter turn gives the offset (-1, 0) times the radius, the left side, so wedge 2 of the
    // disc is centred there.
    return center + radius * glm::vec2(-std::sin(angle), -std::cos(angle));
}

}  // namespace

// Works from the outside in: shadow, rim, wedges, studs, then the hub over the point where the
// wedges meet. Only the width is read, so the canvas is expected to be square.
void PaintWheelDisc(PictureCanvas& c) {
    const float size = static_cast<float>(c.Width());
    const glm::vec2 center(size * 0.5f);
    const float rim = size * 0.5f - 6.0f;
    const float face = rim - 26.0f;
    c.Shadow(Shape::Circle(center, rim), {0.0f, 6.0f}, 10.0f, Hex(0x4A3354, 0.35f));
    c.Fill(Shape::Circle(center, rim), Paint::Radial(center, rim, Hex(0xFFF1C9), Hex(0xF2B84B)));
    const Shape disc = Shape::Circle(center, face);
    for (int i = 0; i < kWedges; ++i) {
        // Wedge 0 is centred straight up, not started there. With eight wedges each one spans 45
        // degrees, 22.5 to either side of its middle.
        const float mid = static_cast<float>(i) * 2.0f * kPi / kWedges;
        const float half = kPi / kWedges;
        // The outer corners lie at radius size, far beyond the face, so the polygon's straight
        // edges stay outside the disc and the intersection leaves a true arc.
        const Shape wedge = Shape::Polygon(
            {center, Round(center, size, mid - half), Round(center, size, mid), Round(center, size, mid + half)});
        const glm::vec4 color = Hex(kWedgeColors[i]);
        c.Fill(Shape::Intersect(disc, wedge), Paint::Radial(center, face, Shade(color, 0.45f), color));
        // A thin light line between two wedges.
        c.Fill(Shape::Capsule(center, Round(center, face, mid + half), 2.5f), Hex(0xFFFFFF, 0.85f));
    }
    for (int i = 0; i < 16; ++i) {
        // The offset of pi / 16 puts two studs on each wedge, evenly about its middle, and none on
        // a dividing line. Radius rim - 13 is the middle of the 26 wide ring.
        const float angle = static_cast<float>(i) * kPi / 8.0f + kPi / 16.0f;
        c.Fill(Shape::Circle(Round(center, rim - 13.0f, angle), 6.0f), Hex(0xFFFFFF));
    }
    // Drawn after the wedges so that it covers the seam between their outer edge and the rim.
    c.Stroke(Shape::Circle(center, face), 4.0f, Paint::Solid(Hex(0xFFFFFF, 0.9f)));
    c.Fill(Shape::Circle(center, 46.0f), Paint::Radial(center - glm::vec2(10.0f), 50.0f, Hex(0xFFF6D8), Hex(0xF0A93A)));
    c.Stroke(Shape::Circle(center, 46.0f), 5.0f, Paint::Solid(Hex(0xFFFFFF)));
}

void PaintCardBack(PictureCanvas& c) {
    const glm::vec2 size(static_cast<float>(c.Width()), static_cast<float>(c.Height()));
    const glm::vec2 center = size * 0.5f;
    c.FillAll(Paint::Solid(Hex(0xFFF6EC)));
    // The second argument is a half size, so subtracting 16 from the centre leaves a margin of 16
    // on every side, whatever the canvas size.
    const Shape inner = Shape::RoundedBox(center, center - glm::vec2(16.0f), 22.0f);
    c.Fill(inner, Paint::Linear({0.0f, 0.0f}, Hex(0xB8A4FF), {0.0f, size.y}, Hex(0x8C73E8)));
    // A lattice of small diamonds over the field.
    for (float y = 40.0f; y < size.y - 30.0f; y += 34.0f) {
        for (float x = 38.0f; x < size.x - 30.0f; x += 34.0f) {
            // Every other row moves by half a step. At y = 40 the quotient is 1, so the row shifts
            // by 17; at y = 74 it is 2 and the row stays.
            const glm::vec2 p(x + (static_cast<int>(y / 34.0f) % 2 == 0 ? 0.0f : 17.0f), y);
            const Shape diamond =
                Shape::Polygon({p + glm::vec2(0, -9), p + glm::vec2(7, 0), p + glm::vec2(0, 9), p + glm::vec2(-7, 0)});
            // Clipping to the field shrunk by 10 keeps diamonds at the border from spilling onto
            // the pale margin.
            c.Fill(Shape::Intersect(diamond, inner.Grown(-10.0f)), Hex(0xFFFFFF, 0.22f));
        }
    }
    c.Stroke(Shape::RoundedBox(center, center - glm::vec2(28.0f), 14.0f), 4.0f, Paint::Solid(Hex(0xFFFFFF, 0.8f)));
    c.Fill(Shape::Circle(center, 54.0f), Hex(0xFFFFFF, 0.95f));
    c.Fill(Shape::Star(center, 40.0f, 18.0f, 5, 3.0f), Paint::Radial(center, 40.0f, Hex(0xFFE89A), Hex(0xF2A93B)));
}

void PaintCardFront(PictureCanvas& c) {
    const glm::vec2 size(static_cast<float>(c.Width()), static_cast<float>(c.Height()));
    const glm::vec2 center = size * 0.5f;
    c.FillAll(Paint::Radial(center, size.y * 0.6f, Hex(0xFFFDF6), Hex(0xFFF0D6)));
    c.Stroke(Shape::RoundedBox(center, center - glm::vec2(18.0f), 18.0f), 6.0f, Paint::Solid(Hex(0xF2B84B)));
    c.Stroke(Shape::RoundedBox(center, center - glm::vec2(30.0f), 12.0f), 2.0f, Paint::Solid(Hex(0xF2B84B, 0.6f)));
    // At 48 from the edges the stars sit just inside both frame lines, and the middle of the card
    // stays free.
    for (const glm::vec2 corner : {glm::vec2(48, 48), glm::vec2(size.x - 48, 48), glm::vec2(48, size.y - 48),
                                   glm::vec2(size.x - 48, size.y - 48)}) {
        c.Fill(Shape::Star(corner, 12.0f, 5.0f, 4, 1.5f), Hex(0xF2B84B));
    }
}

}  // namespace bw
