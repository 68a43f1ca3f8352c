/*
 * Builds button and settings icons from simple shapes on a square of about 256 units centred on
 * (128, 128). Icons of one colour merge their parts into a single shape before styling it, so that
 * the parts read as one piece. Some with several colours instead draw one base from the union of
 * all parts and then a body for each part on top, in that order. Flat details such as shines and
 * grooves are filled last. The functions share only the style and the palette, and can be called
 * in any order.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "content/pictures/IconArt.h"
#include "content/pictures/ToyStyle.h"

namespace bw::icon_art {
namespace {

using V = glm::vec2;
constexpr float kPi = std::numbers::pi_v<float>;
const ToyStyle kStyle;

constexpr uint32_t kPink = 0xFF7EB3;
constexpr uint32_t kCoral = 0xFF6B6B;
constexpr uint32_t kGreen = 0x5CCB5C;
constexpr uint32_t kMint = 0x4FD6A0;
constexpr uint32_t kSky = 0x4FB3FF;
constexpr uint32_t kLilac = 0xA47BFF;
constexpr uint32_t kYellow = 0xFFD84A;
constexpr uint32_t kSilver = 0xC9D3E3;
constexpr uint32_t kPlum = 0x4A2F5A;

}  // namespace

void Gear(PictureCanvas& c) {
    const V center(128, 128);
    Shape gear = Shape::Circle(center, 78.0f);
    for (int i = 0; i < 8; ++i) {
        // Every tooth is built at the top and then turned about the centre by 45 degrees times i.
        // It reaches from y = 12 to 60 and the disc starts at 50, so the two overlap by 10 and
        // stay joined.
        const Shape tooth = Shape::RoundedBox(center - V(0, 92), V(19, 24), 7.0f);
        gear = Shape::SmoothUnion(gear, tooth.Rotated(center, static_cast<float>(i) * kPi / 4.0f), 6.0f);
    }
    // The hole is cut only after all the teeth are merged. The stroke that follows runs along the
    // same radius and darkens its edge.
    kStyle.Toy(c, Shape::Subtract(gear, Shape::Circle(center, 30.0f)), Hex(0x8EA6D8));
    c.Stroke(Shape::Circle(center, 30.0f), 10.0f, Paint::Solid(Shade(Hex(0x8EA6D8), -0.55f)));
}

void Gallery(PictureCanvas& c) {
    const Shape frame = Shape::RoundedBox(V(128, 128), V(104, 86), 22.0f);
    kStyle.Toy(c, frame, Hex(kPink));
    const Shape picture = Shape::RoundedBox(V(128, 130), V(80, 62), 12.0f);
    c.Fill(picture, Paint::Linear(V(0, 68), Hex(0x8ED0FF), V(0, 192), Hex(0xD8F0FF)));
    // Two large circles clipped to the picture serve as hills; both peak at y = 150, and the left
    // one is painted over the right.
    c.Fill(Shape::Intersect(picture, Shape::Circle(V(200, 246), 96.0f)), Hex(0x4FC98E));
    c.Fill(Shape::Intersect(picture, Shape::Circle(V(90, 250), 100.0f)), Hex(0x7EE0A8));
    c.Fill(Shape::Circle(V(168, 98), 16.0f), Hex(kYellow));
    // Comes last so that it covers the edges where the sky and hills were clipped.
    c.Stroke(picture, 6.0f, Paint::Solid(Shade(Hex(kPink), -0.4f)));
}

void Brush(PictureCanvas& c) {
    const V pivot(128, 128);
    const float tilt = -0.75f;
    // The brush is laid out flat along y = 128, which keeps the numbers simple. Each part is then
    // turned by the same tilt about the same pivot, or the pieces would come apart.
    const Shape handle = Shape::Capsule(V(24, 128), V(132, 128), 15.0f);
    const Shape ferrule = Shape::RoundedBox(V(146, 128), V(16, 20), 5.0f);
    const Shape tuft = Shape::Polygon({V(160, 106), V(196, 110), V(238, 128), V(196, 146), V(160, 150)}).Grown(6.0f);
    // Has to precede the three bodies, as it covers their whole area in the dark colour.
    kStyle.Base(c, Shape::Union(Shape::Union(handle, ferrule), tuft).Rotated(pivot, tilt), Hex(kPlum));
    kStyle.Body(c, handle.Rotated(pivot, tilt), Hex(0xFF9A5C));
    kStyle.Body(c, ferrule.Rotated(pivot, tilt), Hex(kSilver));
    kStyle.Body(c, tuft.Rotated(pivot, tilt), Hex(kSky));
    kStyle.Toy(c, Shape::SmoothUnion(Shape::Circle(V(206, 204), 16.0f), Shape::Circle(V(188, 222), 10.0f), 8.0f),
               Hex(kSky));
}

void Play(PictureCanvas& c) {
    // Growing by 20 rounds the corners and enlarges the triangle, so its points are set that much
    // inside the wanted outline: the left side moves from 94 to 74.
    kStyle.Toy(c, Shape::Polygon({V(94, 62), V(198, 128), V(94, 194)}).Grown(20.0f), Hex(kGreen));
}

void Close(PictureCanvas& c) {
    const Shape cross =
        Shape::Union(Shape::Capsule(V(72, 72), V(184, 184), 24.0f), Shape::Capsule(V(184, 72), V(72, 184), 24.0f));
    kStyle.Toy(c, cross, Hex(kCoral));
}

void Back(PictureCanvas& c) {
    // The shaft starts at x = 96, inside the head that ends at 120, so no gap opens between them.
    const Shape arrow = Shape::Union(Shape::Capsule(V(96, 128), V(200, 128), 22.0f),
                                     Shape::Polygon({V(50, 128), V(120, 66), V(120, 190)}).Grown(12.0f));
    kStyle.Toy(c, arrow, Hex(kSky));
}

void Share(PictureCanvas& c) {
    const V a(176, 66);
    const V b(76, 128);
    const V d(176, 190);
    const Shape links = Shape::Union(Shape::Capsule(a, b, 12.0f), Shape::Capsule(b, d, 12.0f));
    const Shape dots =
        Shape::Union(Shape::Union(Shape::Circle(a, 32.0f), Shape::Circle(b, 32.0f)), Shape::Circle(d, 32.0f));
    kStyle.Toy(c, Shape::Union(links, dots), Hex(kLilac));
}

void Music(PictureCanvas& c) {
    // Each note head turns about its own centre, so the tilt does not move it away from its stem.
    const Shape heads = Shape::Union(Shape::Ellipse(V(84, 190), V(32, 25)).Rotated(V(84, 190), -0.35f),
                                     Shape::Ellipse(V(184, 170), V(32, 25)).Rotated(V(184, 170), -0.35f));
    const Shape stems =
        Shape::Union(Shape::Capsule(V(108, 184), V(108, 66), 10.0f), Shape::Capsule(V(208, 164), V(208, 46), 10.0f));
    const Shape beam = Shape::Polygon({V(100, 52), V(216, 30), V(216, 66), V(100, 88)}).Grown(5.0f);
    kStyle.Toy(c, Shape::Union(Shape::Union(heads, stems), beam), Hex(kPink));
}

void Sound(PictureCanvas& c) {
    const glm::vec4 teal = Hex(0x3CC8B4);
    const Shape speaker = Shape::SmoothUnion(Shape::RoundedBox(V(64, 128), V(28, 32), 8.0f),
                                             Shape::Polygon({V(72, 100), V(128, 54), V(128, 202), V(72, 156)}), 6.0f)
                              .Grown(4.0f);
    kStyle.Toy(c, speaker, teal);
    // Angle 0 points right, so a range of equal size on both sides of it makes a wave facing away
    // from the speaker. Both waves share one centre and differ in radius.
    kStyle.Toy(c, Shape::Arc(V(128, 128), 44.0f, 16.0f, -0.8f, 0.8f), teal);
    kStyle.Toy(c, Shape::Arc(V(128, 128), 84.0f, 16.0f, -0.85f, 0.85f), teal);
}

void Vibrate(PictureCanvas& c) {
    const glm::vec4 orange = Hex(0xFFA24D);
    kStyle.Toy(c, Shape::RoundedBox(V(128, 128), V(46, 80), 18.0f), orange);
    c.Fill(Shape::RoundedBox(V(128, 120), V(32, 58), 8.0f),
           Paint::Linear(V(0, 62), Hex(0xFFF4E0), V(0, 178), Hex(0xFFE0B8)));
    c.Fill(Shape::Circle(V(128, 192), 7.0f), Shade(orange, -0.3f));
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Shape> strokes;
        const float ys[] = {80, 104, 128, 152, 176};
        for (int i = 0; i + 1 < 5; ++i) {
            // Even and odd segments swap their inner and outer ends, so each one begins where the
            // last stopped: on the right side x runs 206, 222, 206, 222, 206. A side of -1 mirrors
            // this about x = 128.
            const float x0 = 128.0f + side * (i % 2 == 0 ? 78.0f : 94.0f);
            const float x1 = 128.0f + side * (i % 2 == 0 ? 94.0f : 78.0f);
            strokes.push_back(Shape::Capsule(V(x0, ys[i]), V(x1, ys[i + 1]), 6.0f));
        }
        // Merged before styling, so the joints between the four segments do not show.
        const Shape wiggle = Shape::UnionOf(strokes);
        kStyle.Toy(c, wiggle, orange);
    }
}

void Tips(PictureCanvas& c) {
    const glm::vec4 glow = Hex(kYellow);
    for (int i = 0; i < 5; ++i) {
        // Gives -150, -120, -90, -60 and -30 degrees. As y runs down, -90 is straight up, so the
        // rays fan out evenly over the bulb.
        const float a = -kPi + kPi * (static_cast<float>(i) + 1.0f) / 6.0f;
        const V d(std::cos(a), std::sin(a));
        kStyle.Toy(c, Shape::Capsule(V(128, 100) + d * 86.0f, V(128, 100) + d * 106.0f, 7.0f), glow);
    }
    const Shape bulb =
        Shape::SmoothUnion(Shape::Circle(V(128, 104), 62.0f), Shape::RoundedBox(V(128, 160), V(32, 24), 10.0f), 24.0f);
    const Shape base =
        Shape::Union(Shape::RoundedBox(V(128, 192), V(34, 11), 9.0f), Shape::RoundedBox(V(128, 214), V(24, 11), 9.0f));
    // One base lies under both bulb and socket, in an outline colour derived from a deeper yellow
    // than the glow itself.
    kStyle.Base(c, Shape::Union(bulb, base), ToyStyle::OutlineOf(Hex(0xE0A020)));
    kStyle.Body(c, bulb, glow);
    kStyle.Body(c, base, Hex(kSilver));
    c.Fill(Shape::Arc(V(128, 128), 16.0f, 7.0f, kPi * 1.1f, kPi * 1.9f), Hex(0xFFFFFF, 0.9f));
    c.Fill(Shape::Ellipse(V(100, 82), V(10, 18)).Rotated(V(100, 82), 0.6f), Hex(0xFFFFFF, 0.8f));
}

void Check(PictureCanvas& c) {
    const Shape tick =
        Shape::Union(Shape::Capsule(V(62, 134), V(106, 182), 24.0f), Shape::Capsule(V(106, 182), V(196, 80), 24.0f));
    kStyle.Toy(c, tick, Hex(kGreen));
}

void Plus(PictureCanvas& c) {
    const Shape plus =
        Shape::Union(Shape::Capsule(V(128, 54), V(128, 202), 26.0f), Shape::Capsule(V(54, 128), V(202, 128), 26.0f));
    kStyle.Toy(c, plus, Hex(kMint));
}

void Trash(PictureCanvas& c) {
    const glm::vec4 bin = Hex(0x9AA8C8);
    const Shape lid =
        Shape::Union(Shape::Capsule(V(58, 68), V(198, 68), 13.0f), Shape::RoundedBox(V(128, 50), V(28, 14), 9.0f));
    const Shape body = Shape::Polygon({V(68, 92), V(188, 92), V(174, 214), V(82, 214)}).Grown(10.0f);
    kStyle.Base(c, Shape::Union(lid, body), ToyStyle::OutlineOf(bin));
    kStyle.Body(c, body, bin);
    kStyle.Body(c, lid, Shade(bin, 0.15f));
    for (const float x : {100.0f, 128.0f, 156.0f}) {
        // The lower end moves a tenth of the way towards the middle, following the bin's taper:
        // 100 ends at 102.8, 128 stays straight and 156 ends at 153.2.
        c.Fill(Shape::Capsule(V(x, 120), V(x + (128.0f - x) * 0.1f, 192), 6.0f), Shade(bin, -0.3f));
    }
}

void GuideLine(PictureCanvas& c) {
    kStyle.Toy(c, Shape::RoundedBox(V(128, 142), V(94, 66), 30.0f), Hex(0xC7A8FF));
    for (int i = 0; i < 6; ++i) {
        // Dashes start at 36, 74, 112 and on to 226. The plate covers 76 to 208, so the first and
        // last dashes stick out beyond it and the line seems to run through.
        const float y = 36.0f + static_cast<float>(i) * 38.0f;
        kStyle.Toy(c, Shape::Capsule(V(128, y), V(128, y + 16.0f), 6.0f), Hex(0xFFFFFF));
    }
    kStyle.Sparkle(c, V(64, 50), 14.0f);
}

void Mail(PictureCanvas& c) {
    const Shape envelope = Shape::RoundedBox(V(128, 132), V(102, 72), 18.0f);
    kStyle.Toy(c, envelope, Hex(0xFFFFFF));
    const Shape flap =
        Shape::Union(Shape::Capsule(V(40, 78), V(128, 140), 6.0f), Shape::Capsule(V(128, 140), V(216, 78), 6.0f));
    // The two strokes form the flap's fold; clipping them to the envelope shrunk by 6 keeps them
    // off its border.
    c.Fill(Shape::Intersect(flap, envelope.Grown(-6.0f)), Hex(0x9DC3FF));
    // Centred on the point where the two fold strokes meet, which it hides, so it has to be drawn
    // after them.
    kStyle.Toy(c, Shape::Heart(V(128, 140), 46.0f), Hex(kCoral));
}

void Privacy(PictureCanvas& c) {
    const Shape shield =
        Shape::Polygon({V(128, 30), V(206, 58), V(200, 148), V(128, 222), V(56, 148), V(50, 58)}).Grown(10.0f);
    kStyle.Toy(c, shield, Hex(kSky));
    // Both strokes share the point (118, 156) and the same radius, which gives the bend a smooth
    // round corner.
    const Shape tick =
        Shape::Union(Shape::Capsule(V(90, 128), V(118, 156), 14.0f), Shape::Capsule(V(118, 156), V(168, 98), 14.0f));
    kStyle.Toy(c, tick, Hex(0xFFFFFF));
}

}  // namespace bw::icon_art
