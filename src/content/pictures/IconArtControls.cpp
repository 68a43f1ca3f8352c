/*
 * Paints the control icons in a toy-like style, composing Shape values laid out around (128, 128).
 * A function either hands a shape to kStyle.Toy, or lays one Base under the joined silhouette and
 * then a Body per part, so that touching parts share an outline. Later calls paint over earlier
 * ones, which makes the call order the stacking order. With y growing downwards, angles grow
 * clockwise and -pi / 2 points up.
 */
#include <cmath>
#include <numbers>

#include "content/pictures/IconArt.h"
#include "content/pictures/ToyStyle.h"

namespace bw::icon_art {
namespace {

using V = glm::vec2;
constexpr float kPi = std::numbers::pi_v<float>;
const ToyStyle kStyle;

constexpr uint32_t kSky = 0x5BB8FF;
constexpr uint32_t kMint = 0x4FD6A0;
constexpr uint32_t kPeach = 0xFFA66B;
constexpr uint32_t kLilac = 0xA47BFF;
constexpr uint32_t kPink = 0xFF7EB3;
constexpr uint32_t kYellow = 0xFFD84A;
constexpr uint32_t kCoral = 0xFF6B6B;

V Direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

// A fat arrow pointing up, centred on `center`, to rotate into any direction.
Shape UpArrow(V center, float length) {
    const float half = length * 0.5f;
    // The shaft's upper end sits inside the head, so the union has no gap. For length 180 at (128,
    // 128) the shaft's axis runs from y = 218 up to y = 110, while the head's base lies at y =
    // 123.5.
    const Shape shaft = Shape::Capsule(center + V(0, half), center - V(0, half * 0.2f), length * 0.13f);
    const Shape head = Shape::Polygon({center - V(0, half), center + V(half * 0.75f, -half * 0.05f),
                                       center + V(-half * 0.75f, -half * 0.05f)})
                           .Grown(length * 0.06f);
    return Shape::Union(shaft, head);
}

// An arrow head at the end of an arc, pointing along the arc's direction at `angle` (clockwise travel).
Shape ArcHead(V center, float radius, float angle, float size) {
    // The tip stays on the arc's own circle, 0.35 radians past its end, and the base spreads by
    // `size` to both sides. Radius 70 and size 34 give a base from 36 to 104, wider than Replay's
    // stroke of 32.
    const V tip = center + radius * Direction(angle + 0.35f);
    const V base = center + radius * Direction(angle);
    const V out = Direction(angle) * size;
    return Shape::Polygon({tip, base + out, base - out}).Grown(size * 0.2f);
}

}  // namespace

void Replay(PictureCanvas& c) {
    const V center(128, 132);
    // The arc sweeps 1.65 pi, or 297 degrees, leaving 63 degrees open at the top. The head takes
    // about 20 of them, so a longer arc soon closes the gap.
    const Shape arc = Shape::Arc(center, 70.0f, 32.0f, -kPi * 0.35f, kPi * 1.3f);
    kStyle.Toy(c, Shape::Union(arc, ArcHead(center, 70.0f, kPi * 1.3f, 34.0f)), Hex(kMint));
}

void Home(PictureCanvas& c) {
    const Shape roof = Shape::Polygon({V(128, 36), V(226, 122), V(30, 122)}).Grown(12.0f);
    const Shape house = Shape::RoundedBox(V(128, 160), V(72, 62), 16.0f);
    kStyle.Base(c, Shape::Union(roof, house), ToyStyle::OutlineOf(Hex(kCoral)));
    kStyle.Body(c, house, Hex(0xFFF1E0));
    kStyle.Body(c, roof, Hex(kCoral));
    kStyle.Body(c, Shape::RoundedBox(V(128, 186), V(22, 36), 10.0f), Hex(kSky));
    c.Fill(Shape::Circle(V(140, 188), 4.0f), Hex(0x4A2F5A));
}

void Pause(PictureCanvas& c) {
    for (float x : {94.0f, 162.0f}) kStyle.Toy(c, Shape::RoundedBox(V(x, 128), V(26, 80), 18.0f), Hex(kLilac));
}

void Flag(PictureCanvas& c) {
    const Shape pole = Shape::Capsule(V(70, 40), V(70, 222), 11.0f);
    const Shape cloth = Shape::Polygon({V(80, 48), V(214, 62), V(184, 104), V(214, 146), V(80, 138)}).Grown(8.0f);
    kStyle.Base(c, Shape::Union(pole, cloth), ToyStyle::OutlineOf(Hex(kLilac)));
    kStyle.Body(c, pole, Hex(0xD5DEEC));
    kStyle.Body(c, cloth, Hex(kPink));
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // An even row + col leaves three checks, centred at (104, 76), (176, 76) and (140,
            // 116). The step of 36 by 40 equals a check's full size, so neighbours meet at their
            // corners.
            if ((row + col) % 2 != 0) continue;
            const V at(104.0f + 36.0f * static_cast<float>(col), 76.0f + 40.0f * static_cast<float>(row));
            c.Fill(Shape::Intersect(cloth, Shape::RoundedBox(at, V(18, 20), 4.0f)), Hex(0xFFFFFF, 0.85f));
        }
    }
    kStyle.Toy(c, Shape::Circle(V(70, 34), 14.0f), Hex(kYellow));
}

void Palette(PictureCanvas& c) {
    const Shape board = Shape::Subtract(Shape::Ellipse(V(128, 132), V(108, 88)), Shape::Circle(V(168, 178), 22.0f));
    kStyle.Toy(c, board, Hex(0xF2D2A9));
    const uint32_t paints[] = {0xFF6B6B, 0xFFD84A, 0x5ED6A0, 0x5BB8FF, 0xB18CFF};
    const V spots[] = {V(70, 128), V(92, 84), V(142, 70), V(188, 100), V(104, 178)};
    for (int i = 0; i < 5; ++i) kStyle.Toy(c, Shape::Circle(spots[i], 18.0f), Hex(paints[i]));
}

void ArrowUp(PictureCanvas& c) { kStyle.Toy(c, UpArrow(V(128, 128), 180.0f), Hex(kSky)); }

void ArrowDown(PictureCanvas& c) { kStyle.Toy(c, UpArrow(V(128, 128), 180.0f).Rotated(V(128, 128), kPi), Hex(kPeach)); }

void SwapDirection(PictureCanvas& c) {
    const V center(128, 128);
    const glm::vec4 color = Hex(kLilac);
    // The two starts lie pi apart, so the arrows are half-turn copies. An arc spans 0.6 pi, which
    // leaves 0.4 pi, about 1.26 radians, before the other one begins.
    for (const float start : {-kPi * 0.9f, kPi * 0.1f}) {
        const Shape arc = Shape::Arc(center, 78.0f, 24.0f, start, start + kPi * 0.6f);
        kStyle.Toy(c, Shape::Union(arc, ArcHead(center, 78.0f, start + kPi * 0.6f, 28.0f)), color);
    }
    kStyle.Toy(c, Shape::Circle(center, 18.0f), Hex(kYellow));
}

void Hand(PictureCanvas& c) {
    const glm::vec4 skin = Hex(0xFFE0CC);
    const Shape finger = Shape::Capsule(V(112, 44), V(112, 140), 21.0f);
    const Shape palm = Shape::RoundedBox(V(136, 176), V(58, 52), 30.0f);
    const Shape knuckles = Shape::UnionOf({Shape::Capsule(V(146, 120), V(146, 150), 18.0f),
                                           Shape::Capsule(V(178, 128), V(178, 156), 17.0f),
                                           Shape::Capsule(V(78, 150), V(60, 122), 16.0f)});
    const Shape hand = Shape::SmoothUnion(Shape::Union(finger, knuckles), palm, 12.0f);
    kStyle.Base(c, hand, ToyStyle::OutlineOf(Hex(0xFF9A7A)));
    kStyle.Body(c, hand, skin);
    c.Fill(Shape::RoundedBox(V(112, 54), V(12, 10), 8.0f), Hex(0xFFFFFF, 0.7f));
    // The cuff covers y = 208 to 236 and so hides the palm's rounded bottom, which ends at 228.
    kStyle.Toy(c, Shape::RoundedBox(V(136, 222), V(50, 14), 8.0f), Hex(kSky));
    for (int i = 0; i < 3; ++i) {
        const float a = -kPi * 0.5f + (static_cast<float>(i) - 1.0f) * 0.6f;
        c.Fill(Shape::Capsule(V(112, 40) + Direction(a) * 30.0f, V(112, 40) + Direction(a) * 38.0f, 4.0f),
               Hex(kYellow));
    }
}

}  // namespace bw::icon_art
