/*
 * Paints the reward and object icons from Shape values, with coordinates centred near x = 128 and
 * y growing downwards. Icons made of several parts usually lay one Base under the union of those
 * parts, then paint the parts from back to front, so that inner joints get no outline of their
 * own. Small details follow as plain fills, and sparkles come last. Offsets and gradient ends are
 * often derived by hand from the shape they belong to, so moving a shape means moving those
 * numbers too.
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

constexpr uint32_t kGold = 0xFFC83D;
constexpr uint32_t kYellow = 0xFFD84A;
constexpr uint32_t kPink = 0xFF7EB3;
constexpr uint32_t kCoral = 0xFF6B6B;
// The control icons use the same name for a different value (0x4FD6A0), and kLilac differs as
// well. Each unnamed namespace keeps its own set, so the two sources can't be merged into one
// translation unit without renaming.
constexpr uint32_t kMint = 0x5ED6A0;
constexpr uint32_t kSky = 0x5BB8FF;
constexpr uint32_t kLilac = 0xB18CFF;
constexpr uint32_t kPeach = 0xFFA66B;
constexpr uint32_t kWood = 0xD89A5B;
constexpr uint32_t kSilver = 0xD5DEEC;
constexpr uint32_t kPlum = 0x4A2F5A;

V Direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

// The inner radius of 0.54 makes the arms fatter than those of a regular pentagram, whose ratio is
// about 0.38. The last argument scales with the radius too, so small and large stars keep the same
// look.
Shape PlumpStar(V center, float radius) { return Shape::Star(center, radius, radius * 0.54f, 5, radius * 0.13f); }

}  // namespace

void Coin(PictureCanvas& c) {
    const V center(128.0f, 128.0f);
    const glm::vec4 gold = Hex(kGold);
    kStyle.Toy(c, Shape::Circle(center, 104.0f), gold);
    c.Stroke(Shape::Circle(center, 80.0f), 8.0f, Paint::Solid(Shade(gold, -0.22f)));
    // This disc fills the inside of the ring: a stroke of 8 on radius 80 covers 76 to 84. The
    // gradient ends, 52 and 204, are the disc's own top and bottom, 128 - 76 and 128 + 76.
    c.Fill(Shape::Circle(center, 76.0f), Paint::Linear(V(0, 52), Shade(gold, 0.12f), V(0, 204), Shade(gold, -0.1f)));
    c.Fill(PlumpStar(center + V(0, 4), 46.0f), Shade(gold, -0.3f));
    c.Fill(PlumpStar(center, 46.0f), Shade(gold, 0.3f));
    c.Fill(Shape::Capsule(V(70, 96), V(92, 66), 7.0f), Hex(0xFFFFFF, 0.7f));
    kStyle.Sparkle(c, V(186, 62), 20.0f);
}

void Star(PictureCanvas& c) {
    const Shape star = PlumpStar(V(128, 136), 112.0f);
    kStyle.Toy(c, star, Hex(kYellow));
    c.Fill(Shape::Ellipse(V(100, 104), V(11, 16)).Rotated(V(100, 104), 0.5f), Hex(0xFFFFFF, 0.75f));
    kStyle.Sparkle(c, V(206, 50), 16.0f);
}

void StarOutline(PictureCanvas& c) {
    const Shape star = PlumpStar(V(128, 136), 104.0f);
    const glm::vec4 pale = Hex(0xD9CFEA);
    kStyle.Base(c, star.Outline(22.0f), ToyStyle::OutlineOf(pale));
    // Shrinking by 11, half the band's 22, makes the pale inside end where the band begins. The
    // band's Body comes afterwards and covers the seam.
    c.Fill(star.Grown(-11.0f), Hex(0xFFFFFF, 0.35f));
    kStyle.Body(c, star.Outline(22.0f), pale);
}

void Cards(PictureCanvas& c) {
    const Shape card = Shape::RoundedBox(V(128, 128), V(56, 80), 16.0f);
    const Shape back = card.Rotated(V(128, 128), -0.32f).Moved(V(-34, 6));
    kStyle.Toy(c, back, Hex(kLilac));
    // Repeats the back card's rotation and move exactly, after shrinking, so the border stays
    // parallel to the card's edge. Rotation has to come before the move: the pivot is the unmoved
    // centre, and a shifted card would swing around it.
    c.Stroke(card.Grown(-14.0f).Rotated(V(128, 128), -0.32f).Moved(V(-34, 6)), 5.0f, Paint::Solid(Hex(0xFFFFFF, 0.6f)));
    const Shape front = card.Rotated(V(128, 128), 0.22f).Moved(V(30, 0));
    kStyle.Toy(c, front, Hex(0xFFFFFF));
    const V mid = V(158, 128);
    c.Fill(Shape::Heart(mid, 64.0f), Hex(kPink));
    c.Fill(Shape::Circle(mid + V(-12, -10), 5.0f), Hex(0xFFFFFF, 0.8f));
}

void Wheel(PictureCanvas& c) {
    const V center(128, 136);
    const Shape disc = Shape::Circle(center, 98.0f);
    kStyle.Base(c, disc, ToyStyle::OutlineOf(Hex(kLilac)));
    const uint32_t wedges[] = {kPink, kYellow, kMint, kSky, kCoral, kGold, kLilac, kPeach};
    const Shape face = Shape::Circle(center, 90.0f);
    for (int i = 0; i < 8; ++i) {
        // Starting half a wedge early centres wedge 0 on angle 0. Wedge 6 is then centred on 3 pi
        // / 2, straight up, and lies beneath the pointer. A wedge ends at the angle where the next
        // begins.
        const float a0 = static_cast<float>(i) * kPi / 4.0f - kPi / 8.0f;
        const float a1 = a0 + kPi / 4.0f;
        const Shape wedge =
            Shape::Polygon({center, center + 140.0f * Direction(a0), center + 140.0f * Direction((a0 + a1) * 0.5f),
                            center + 140.0f * Direction(a1)});
        // The polygon reaches 140 and its outer edges stay about 137 from the centre, well beyond
        // the face's 90, so the intersection alone shapes the round rim.
        c.Fill(Shape::Intersect(face, wedge),
               Paint::Radial(center, 90.0f, Shade(Hex(wedges[i]), 0.35f), Hex(wedges[i])));
    }
    // A stroke of 10 on radius 94 covers 89 to 99, which hides both the wedge ends at 90 and the
    // disc's edge at 98.
    c.Stroke(Shape::Circle(center, 94.0f), 10.0f, Paint::Solid(Hex(0xFFE7A3)));
    for (int i = 0; i < 12; ++i) {
        c.Fill(Shape::Circle(center + 94.0f * Direction(static_cast<float>(i) * kPi / 6.0f), 4.0f), Hex(0xFFFFFF));
    }
    kStyle.Gloss(c, disc, 0.3f);
    kStyle.Toy(c, Shape::Circle(center, 18.0f), Hex(kGold));
    kStyle.Toy(c, Shape::Polygon({V(108, 18), V(148, 18), V(128, 58)}).Grown(6.0f), Hex(kCoral));
}

void Chest(PictureCanvas& c) {
    const glm::vec4 wood = Hex(0xC98A4B);
    const glm::vec4 gold = Hex(kGold);
    const Shape body = Shape::RoundedBox(V(128, 164), V(96, 56), 14.0f);
    const Shape lid = Shape::RoundedBox(V(128, 96), V(96, 36), 30.0f);
    kStyle.Base(c, Shape::Union(body, lid), ToyStyle::OutlineOf(wood));
    kStyle.Body(c, body, wood);
    // The lid reaches down to y = 132 and the body starts at y = 108, so the lid has to be painted
    // second to cover the body's top edge.
    kStyle.Body(c, lid, Shade(wood, 0.15f));
    c.Fill(Shape::RoundedBox(V(128, 122), V(96, 4), 2.0f), Shade(wood, -0.4f));
    for (const float x : {66.0f, 190.0f}) {
        c.Fill(Shape::RoundedBox(V(x, 146), V(12, 74), 5.0f), Shade(gold, -0.15f));
        // The brighter strip is narrower and shifted 2 to the left. For x = 66 it covers 56 to 72
        // of the strap's 54 to 78, leaving a dark edge of 2 on the left and 6 on the right.
        c.Fill(Shape::RoundedBox(V(x - 2, 146), V(8, 72), 4.0f), gold);
    }
    kStyle.Toy(c, Shape::RoundedBox(V(128, 132), V(20, 24), 8.0f), gold);
    c.Fill(Shape::Union(Shape::Circle(V(128, 128), 7.0f),
                        Shape::Polygon({V(123, 130), V(133, 130), V(136, 146), V(120, 146)})),
           Hex(kPlum));
    kStyle.Sparkle(c, V(54, 66), 14.0f);
}

void Trophy(PictureCanvas& c) {
    const glm::vec4 gold = Hex(kGold);
    const Shape rim = Shape::RoundedBox(V(128, 48), V(76, 16), 10.0f);
    const Shape bowl =
        Shape::Intersect(Shape::Ellipse(V(128, 58), V(70, 86)), Shape::RoundedBox(V(128, 120), V(80, 70), 0.0f));
    // From pi / 2 to 3 pi / 2 the cosine is negative, which gives the left half of a circle; the
    // second arc is its mirror image on the right.
    const Shape handles = Shape::Union(Shape::Arc(V(64, 84), 28.0f, 14.0f, kPi * 0.5f, kPi * 1.5f),
                                       Shape::Arc(V(192, 84), 28.0f, 14.0f, -kPi * 0.5f, kPi * 0.5f));
    const Shape stem = Shape::RoundedBox(V(128, 164), V(14, 22), 4.0f);
    const Shape plinth = Shape::RoundedBox(V(128, 204), V(60, 22), 10.0f);
    const Shape cup = Shape::Union(Shape::Union(rim, bowl), Shape::Union(handles, stem));
    kStyle.Base(c, Shape::Union(cup, plinth), ToyStyle::OutlineOf(gold));
    kStyle.Body(c, cup, gold);
    kStyle.Body(c, rim, Shade(gold, 0.15f));
    kStyle.Body(c, plinth, Hex(kLilac));
    c.Fill(Shape::RoundedBox(V(128, 206), V(34, 8), 4.0f), Hex(0xFFFFFF, 0.6f));
    c.Fill(PlumpStar(V(128, 104), 30.0f), Shade(gold, 0.45f));
    kStyle.Sparkle(c, V(208, 36), 16.0f);
}

void Crown(PictureCanvas& c) {
    const glm::vec4 gold = Hex(kGold);
    const Shape spikes =
        Shape::Polygon({V(42, 196), V(40, 96), V(86, 136), V(128, 66), V(170, 136), V(216, 96), V(214, 196)})
            .Grown(8.0f);
    const Shape balls = Shape::Union(Shape::Union(Shape::Circle(V(40, 84), 15.0f), Shape::Circle(V(128, 52), 16.0f)),
                                     Shape::Circle(V(216, 84), 15.0f));
    kStyle.Base(c, Shape::Union(spikes, balls), ToyStyle::OutlineOf(gold));
    kStyle.Body(c, spikes, gold);
    kStyle.Body(c, balls, Shade(gold, 0.2f));
    // The band isn't part of the Base union, so it has to stay within the spikes' silhouette. It
    // ends at y = 202, just above the grown lower edge at 204.
    const Shape band = Shape::RoundedBox(V(128, 184), V(90, 18), 9.0f);
    kStyle.Body(c, band, Shade(gold, -0.12f));
    const uint32_t jewels[] = {kPink, kSky, kMint};
    for (int i = 0; i < 3; ++i) {
        const V at(84.0f + 44.0f * static_cast<float>(i), 184.0f);
        c.Fill(Shape::Circle(at, 12.0f), Shade(Hex(jewels[i]), -0.3f));
        kStyle.Body(c, Shape::Circle(at, 9.0f), Hex(jewels[i]));
    }
}

void Heart(PictureCanvas& c) {
    kStyle.Toy(c, Shape::Heart(V(128, 128), 178.0f), Hex(0xFF5C8A));
    c.Fill(Shape::Ellipse(V(84, 82), V(12, 20)).Rotated(V(84, 82), 0.7f), Hex(0xFFFFFF, 0.75f));
    kStyle.Sparkle(c, V(206, 52), 16.0f);
}

void Gift(PictureCanvas& c) {
    const glm::vec4 box = Hex(kPink);
    const glm::vec4 ribbon = Hex(kYellow);
    const Shape body = Shape::RoundedBox(V(128, 170), V(82, 58), 12.0f);
    const Shape lid = Shape::RoundedBox(V(128, 104), V(94, 22), 10.0f);
    const Shape loops = Shape::Union(Shape::Ellipse(V(96, 66), V(34, 20)).Rotated(V(96, 66), 0.45f),
                                     Shape::Ellipse(V(160, 66), V(34, 20)).Rotated(V(160, 66), -0.45f));
    kStyle.Base(c, Shape::Union(Shape::Union(body, lid), loops), ToyStyle::OutlineOf(box));
    // The loops are painted before the lid, which starts at y = 82 and hides their lower parts.
    // The knot, painted last, covers the middle where the two loops meet.
    kStyle.Body(c, loops, ribbon);
    c.Fill(Shape::Ellipse(V(96, 68), V(16, 7)).Rotated(V(96, 68), 0.45f), Shade(ribbon, -0.35f));
    c.Fill(Shape::Ellipse(V(160, 68), V(16, 7)).Rotated(V(160, 68), -0.45f), Shade(ribbon, -0.35f));
    kStyle.Body(c, body, Shade(box, -0.05f));
    kStyle.Body(c, lid, Shade(box, 0.12f));
    c.Fill(Shape::RoundedBox(V(128, 170), V(16, 58), 0.0f), ribbon);
    c.Fill(Shape::RoundedBox(V(128, 104), V(18, 22), 0.0f), Shade(ribbon, 0.15f));
    kStyle.Toy(c, Shape::Circle(V(128, 78), 14.0f), ribbon);
}

void Knife(PictureCanvas& c) {
    const V pivot(128, 128);
    const float tilt = -0.7f;
    const Shape blade =
        Shape::Polygon({V(118, 104), V(214, 104), V(240, 112), V(232, 124), V(198, 146), V(118, 152)}).Grown(3.0f);
    const Shape handle = Shape::Capsule(V(30, 128), V(100, 128), 18.0f);
    const Shape bolster = Shape::RoundedBox(V(110, 128), V(9, 22), 4.0f);
    // Parts are built lying level and turned at the moment of drawing. A new part needs the same
    // pivot and tilt, or it comes away from the knife; the sparkle is placed directly in canvas
    // coordinates.
    kStyle.Base(c, Shape::Union(Shape::Union(blade, handle), bolster).Rotated(pivot, tilt),
                ToyStyle::OutlineOf(Hex(0x9AA6BA)));
    kStyle.Body(c, blade.Rotated(pivot, tilt), Hex(kSilver));
    // The intersection is taken before the rotation because both shapes are given in level
    // coordinates. It keeps the part of the blade below a line from (110, 136) to (250, 118).
    c.Fill(Shape::Intersect(blade, Shape::Polygon({V(110, 136), V(250, 118), V(250, 170), V(110, 170)}))
               .Rotated(pivot, tilt),
           Hex(0xB7C6DD));
    kStyle.Body(c, handle.Rotated(pivot, tilt), Hex(0xFF8A65));
    kStyle.Body(c, bolster.Rotated(pivot, tilt), Hex(0xAAB6CA));
    for (const float x : {50.0f, 80.0f}) {
        c.Fill(Shape::Circle(V(x, 128), 5.0f).Rotated(pivot, tilt), Hex(0xFFE3D6));
    }
    kStyle.Sparkle(c, V(196, 36), 14.0f);
}

void Table(PictureCanvas& c) {
    const glm::vec4 wood = Hex(kWood);
    const Shape top = Shape::RoundedBox(V(128, 116), V(108, 18), 12.0f);
    const Shape legs =
        Shape::Union(Shape::RoundedBox(V(58, 176), V(11, 50), 6.0f), Shape::RoundedBox(V(198, 176), V(11, 50), 6.0f));
    const Shape block = Shape::RoundedBox(V(128, 74), V(40, 26), 12.0f);
    kStyle.Base(c, Shape::Union(Shape::Union(top, legs), block), ToyStyle::OutlineOf(wood));
    // The legs start at y = 126 and the top ends at y = 134, so painting the top afterwards hides
    // the leg ends.
    kStyle.Body(c, legs, Shade(wood, -0.1f));
    kStyle.Body(c, top, wood);
    c.Fill(Shape::RoundedBox(V(128, 140), V(90, 5), 3.0f), Shade(wood, -0.3f));
    kStyle.Body(c, block, Hex(0xC7A8FF));
    kStyle.Sparkle(c, V(184, 48), 12.0f);
}

void Sky(PictureCanvas& c) {
    const V sunAt(158, 94);
    const Shape rays = Shape::Star(sunAt, 84.0f, 62.0f, 12, 8.0f);
    kStyle.Toy(c, rays, Hex(0xFFB340));
    // The disc's radius of 54 is less than the rays' inner radius of 62, which leaves a darker
    // ring between them.
    kStyle.Body(c, Shape::Circle(sunAt, 54.0f), Hex(kYellow));
    const Shape cloud =
        Shape::Union(Shape::Union(Shape::Circle(V(84, 160), 38.0f), Shape::Circle(V(128, 138), 48.0f)),
                     Shape::Union(Shape::Circle(V(172, 164), 36.0f), Shape::RoundedBox(V(128, 178), V(90, 26), 26.0f)));
    // The cloud gets its Base late, after the finished sun, because it has to overlap it. The
    // gradient below runs from 90 to 204, the cloud's highest and lowest points.
    kStyle.Base(c, cloud, Hex(0x8FAEDC));
    c.Fill(cloud, Paint::Linear(V(0, 90), Hex(0xFFFFFF), V(0, 204), Hex(0xDCE9FF)));
}

void Clock(PictureCanvas& c) {
    const V center(128, 138);
    const glm::vec4 coral = Hex(kCoral);
    kStyle.Toy(c, Shape::Circle(V(60, 58), 26.0f), coral);
    kStyle.Toy(c, Shape::Circle(V(196, 58), 26.0f), coral);
    kStyle.Toy(c, Shape::Circle(center, 98.0f), Hex(kSky));
    c.Fill(Shape::Circle(center, 76.0f), Paint::Linear(V(0, 62), Hex(0xFFFFFF), V(0, 214), Hex(0xE6F1FF)));
    for (int i = 0; i < 12; ++i) {
        const V d = Direction(static_cast<float>(i) * kPi / 6.0f);
        // Ticks start at radius 62 and grow inwards, to 52 for i = 0, 3, 6 and 9 and to 58
        // otherwise, so the outer ends form an even circle.
        c.Fill(Shape::Capsule(center + d * 62.0f, center + d * (i % 3 == 0 ? 52.0f : 58.0f), 3.5f), Hex(0x8A9BC0));
    }
    c.Fill(Shape::Capsule(center, center + V(0, -48), 7.0f), Hex(kPlum));
    // Angle 0 is three o'clock and pi / 6 is one hour further clockwise, so with the long hand
    // straight up the clock shows four.
    c.Fill(Shape::Capsule(center, center + 36.0f * Direction(kPi / 6.0f), 7.0f), Hex(kPlum));
    c.Fill(Shape::Circle(center, 10.0f), coral);
}

void Lock(PictureCanvas& c) {
    const glm::vec4 steel = Hex(0xC9D3E3);
    // The arc from pi to 2 pi is the upper half circle. Its ends fall at x = 128 - 46 = 82 and 128
    // + 46 = 174, where the straight legs begin, and its width of 22 is twice their radius.
    const Shape shackle = Shape::Union(
        Shape::Arc(V(128, 96), 46.0f, 22.0f, kPi, 2.0f * kPi),
        Shape::Union(Shape::Capsule(V(82, 96), V(82, 130), 11.0f), Shape::Capsule(V(174, 96), V(174, 130), 11.0f)));
    const Shape body = Shape::RoundedBox(V(128, 168), V(82, 60), 24.0f);
    kStyle.Base(c, Shape::Union(shackle, body), ToyStyle::OutlineOf(Hex(0xB98A2A)));
    kStyle.Body(c, shackle, steel);
    kStyle.Body(c, body, Hex(kGold));
    c.Fill(Shape::Union(Shape::Circle(V(128, 156), 15.0f),
                        Shape::Polygon({V(120, 160), V(136, 160), V(140, 194), V(116, 194)}).Grown(3.0f)),
           Hex(kPlum));
}

void Video(PictureCanvas& c) {
    const glm::vec4 body = Hex(0xFF6F91);
    const Shape reels = Shape::Union(Shape::Circle(V(70, 70), 32.0f), Shape::Circle(V(146, 64), 38.0f));
    const Shape box = Shape::RoundedBox(V(112, 152), V(84, 56), 20.0f);
    const Shape lens = Shape::Polygon({V(188, 134), V(236, 104), V(236, 200), V(188, 170)}).Grown(8.0f);
    kStyle.Base(c, Shape::Union(Shape::Union(reels, box), lens), ToyStyle::OutlineOf(body));
    kStyle.Body(c, reels, Hex(kLilac));
    for (const V at : {V(70, 70), V(146, 64)}) c.Fill(Shape::Circle(at, 10.0f), Shade(Hex(kLilac), -0.4f));
    kStyle.Body(c, lens, Shade(body, -0.1f));
    // The box comes after the reels and the lens to cover their inner ends: both reels reach y =
    // 102, below the box's top at 96.
    kStyle.Body(c, box, body);
    kStyle.Toy(c, Shape::Polygon({V(96, 126), V(140, 152), V(96, 178)}).Grown(5.0f), Hex(0xFFFFFF));
}

}  // namespace bw::icon_art
