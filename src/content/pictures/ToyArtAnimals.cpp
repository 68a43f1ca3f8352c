/*
 * Draws the animal toys from simple shapes at fixed pixel positions, with x = 128 as the mirror
 * line of those seen from the front. Each painter first builds its parts and joins them into a
 * silhouette, lays that down with look.Base in the main colour, then paints the parts from back to
 * front and returns the silhouette. Later fills cover earlier ones, so the order of calls decides
 * what is in front. A new part has to join the silhouette too, or the base and the caller will not
 * know about it.
 */
#include "content/pictures/ToyArtParts.h"

namespace bw::toy_art {

// Side view facing left. Body and head are blended into one soft form, while the beak joins with a
// plain union and keeps a crisp crease.
Shape Duck(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape body = Shape::SmoothUnion(Shape::Ellipse(V(142, 178), V(82, 50)),
                                          Shape::Polygon({V(196, 150), V(232, 120), V(222, 176)}).Grown(6.0f), 12.0f);
    const Shape head = Shape::Circle(V(104, 102), 46.0f);
    const Shape beak = Shape::Ellipse(V(48, 112), V(24, 12));
    const Shape all = Shape::Union(Shape::SmoothUnion(body, head, 14.0f), beak);
    look.Base(c, all, t.Main());
    look.Detail(c, beak, t.Color("Beak"));
    // Painted after the beak, which reaches x = 72 while the head starts near 58, so the beak's
    // inner end is hidden behind the head. The blend of 14 must match the one in the silhouette.
    look.Body(c, Shape::SmoothUnion(body, head, 14.0f), t.Color("Body"));
    // Turned about its own centre, so the wing tilts without moving.
    look.Detail(c, Shape::Ellipse(V(150, 172), V(42, 24)).Rotated(V(150, 172), 0.25f), t.Color("Wings"));
    c.Fill(Shape::Ellipse(V(94, 96), V(8, 10)), kInk);
    c.Fill(Shape::Circle(V(97, 92), 3.0f), Hex(0xFFFFFF));
    c.Fill(Shape::Ellipse(V(80, 120), V(10, 6)), Hex(0xFF6F9A, 0.45f));
    return all;
}

// The head goes on after the body and belly: it reaches down to y = 154 while the body starts at
// 136, so the chin overlaps the chest. The ears come before it and tuck about 10 px behind.
Shape Bear(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape head = Shape::Circle(V(128, 98), 56.0f);
    // s is the side: -1 and 1 put the ears at x = 80 and 176.
    const Shape ears = Mirrored([](float s) { return Shape::Circle(V(128 + s * 48, 50), 22.0f); });
    const Shape body = Shape::Union(Shape::Ellipse(V(128, 186), V(64, 50)),
                                    Mirrored([](float s) { return Shape::Circle(V(128 + s * 44, 226), 20.0f); }));
    const Shape all = Shape::UnionOf({head, ears, body});
    look.Base(c, all, t.Main());
    look.Body(c, ears, t.Color("Ears"));
    look.Body(c, body, t.Color("Body"));
    look.Detail(c, Shape::Ellipse(V(128, 190), V(36, 32)), t.Color("Belly"));
    look.Body(c, head, t.Color("Body"));
    look.Detail(c, Shape::Ellipse(V(128, 120), V(26, 19)), t.Color("Muzzle"));
    c.Fill(Shape::Ellipse(V(128, 110), V(10, 7)), Shade(t.Color("Nose"), -0.5f));
    Eyes(c, V(128, 90), 22.0f, 1.0f);
    return all;
}

// Tail and ears are painted before body and head, which hide their inner ends. The feet come after
// the body because they stand in front of it.
Shape Bunny(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape body = Shape::Ellipse(V(128, 190), V(60, 46));
    const Shape head = Shape::Circle(V(128, 122), 48.0f);
    const Shape ears =
        Mirrored([](float s) { return Shape::Capsule(V(128 + s * 20, 84), V(128 + s * 32, 28), 17.0f); });
    const Shape feet = Mirrored([](float s) { return Shape::Ellipse(V(128 + s * 32, 230), V(22, 11)); });
    const Shape tail = Shape::Circle(V(186, 200), 15.0f);
    const Shape all = Shape::UnionOf({body, head, ears, feet, tail});
    look.Base(c, all, t.Main());
    look.Body(c, tail, t.Color("Tail"));
    look.Body(c, ears, t.Color("Ears"));
    // The inner ear follows the ear at a radius of 7 instead of 17, leaving a border of the ear
    // colour around it. Its lower end slips under the head painted later.
    look.Detail(c, Mirrored([](float s) { return Shape::Capsule(V(128 + s * 21, 76), V(128 + s * 31, 36), 7.0f); }),
                t.Color("Nose"));
    look.Body(c, body, t.Color("Body"));
    look.Body(c, head, t.Color("Body"));
    look.Detail(c, feet, t.Color("Feet"));
    c.Fill(Shape::Ellipse(V(128, 134), V(7, 5)), Shade(t.Color("Nose"), -0.35f));
    Eyes(c, V(128, 118), 20.0f, 1.0f);
    return all;
}

Shape Cat(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape body = Shape::Ellipse(V(128, 192), V(56, 44));
    const Shape head = Shape::Ellipse(V(128, 116), V(62, 50));
    const Shape ears = Mirrored([](float s) {
        // Growing the triangle by 6 rounds its corners and also makes the ear 6 px larger on each
        // side.
        return Shape::Polygon({V(128 + s * 60, 104), V(128 + s * 56, 36), V(128 + s * 14, 74)}).Grown(6.0f);
    });
    const Shape tail = Shape::Capsule(V(170, 216), V(210, 140), 11.0f);
    const Shape all = Shape::UnionOf({body, head, ears, tail});
    look.Base(c, all, t.Main());
    look.Body(c, tail, t.Color("Tail"));
    look.Body(c, ears, t.Color("Ears"));
    look.Body(c, body, t.Color("Body"));
    look.Body(c, head, t.Color("Body"));
    look.Detail(c, Shape::Ellipse(V(128, 136), V(28, 17)), t.Color("Nose"));
    for (const float side : {-1.0f, 1.0f}) {
        for (const float dy : {-5.0f, 5.0f}) {
            // Both whiskers of a side start at one point and fan out, ending at y = 126 and 146.
            // Their tips pass the head's edge and are not part of the returned silhouette.
            c.Fill(Shape::Capsule(V(128 + side * 40, 136), V(128 + side * 74, 136 + dy * 2.0f), 2.0f),
                   Hex(0x4A2F5A, 0.7f));
        }
    }
    // The patch beneath uses the same Nose colour, so the nose itself is shaded to stand out from
    // it.
    c.Fill(Shape::Polygon({V(121, 128), V(135, 128), V(128, 135)}).Grown(2.0f), Shade(t.Color("Nose"), -0.4f));
    Eyes(c, V(128, 108), 24.0f, 1.05f);
    return all;
}

// One large ellipse serves as both head and body. Legs and tail are painted before it and ears
// after it, so the ears lie in front.
Shape Pig(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape body = Shape::Ellipse(V(128, 142), V(86, 72));
    const Shape ears = Mirrored([](float s) {
        return Shape::Polygon({V(128 + s * 30, 80), V(128 + s * 72, 44), V(128 + s * 70, 96)}).Grown(6.0f);
    });
    const Shape legs = Mirrored([](float s) { return Shape::RoundedBox(V(128 + s * 44, 212), V(16, 20), 8.0f); });
    // The ring spans x = 209 to 235 and the body ends near 213, so the curl looks attached once
    // the body covers its left edge.
    const Shape tail = Shape::Ring(V(222, 132), 10.0f, 6.0f);
    const Shape all = Shape::UnionOf({body, ears, legs, tail});
    look.Base(c, all, t.Main());
    look.Detail(c, legs, t.Color("Legs"));
    look.Detail(c, tail, t.Color("Tail"));
    look.Body(c, body, t.Color("Body"));
    look.Body(c, ears, t.Color("Ears"));
    const Shape snout = Shape::Ellipse(V(128, 156), V(32, 22));
    look.Detail(c, snout, t.Color("Snout"));
    for (const float side : {-1.0f, 1.0f}) {
        c.Fill(Shape::Ellipse(V(128 + side * 11, 156), V(5, 8)), Shade(t.Color("Snout"), -0.45f));
    }
    Eyes(c, V(128, 118), 34.0f, 1.0f);
    return all;
}

Shape Frog(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape bumps = Mirrored([](float s) { return Shape::Circle(V(128 + s * 46, 100), 30.0f); });
    // The eye bumps are blended into the body, so they rise smoothly from the head and take its
    // colour. The ellipse alone tops out at y = 108, the bumps at 70.
    const Shape body = Shape::SmoothUnion(Shape::Ellipse(V(128, 166), V(92, 58)), bumps, 14.0f);
    const Shape legs = Mirrored([](float s) { return Shape::Ellipse(V(128 + s * 84, 212), V(32, 16)); });
    const Shape all = Shape::Union(body, legs);
    look.Base(c, all, t.Main());
    look.Detail(c, legs, t.Color("Legs"));
    look.Body(c, body, t.Color("Body"));
    look.Detail(c, Shape::Ellipse(V(128, 190), V(52, 30)), t.Color("Belly"));
    for (const float side : {-1.0f, 1.0f}) {
        // The whites must go down before Eyes or they would cover the pupils. Their offset of 46
        // is also the value passed to Eyes, so change both together.
        c.Fill(Shape::Circle(V(128 + side * 46, 98), 18.0f), Hex(0xFFFFFF));
    }
    Eyes(c, V(128, 100), 46.0f, 1.1f);
    // With y down, 0.2 pi to 0.8 pi is the lower part of the circle, which makes a smile.
    c.Fill(Shape::Arc(V(128, 128), 34.0f, 6.0f, kPi * 0.2f, kPi * 0.8f), Shade(t.Color("Mouth"), -0.45f));
    return all;
}

Shape Penguin(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape body = Shape::Ellipse(V(128, 138), V(64, 96));
    const Shape flippers = Mirrored([](float s) {
        // The angle changes sign with the side to keep the flippers mirrored. Their lower ends
        // swing outwards by about 13 px (44 * sin 0.3), clear of the body that is painted over
        // their inner parts.
        return Shape::Ellipse(V(128 + s * 66, 148), V(15, 44)).Rotated(V(128 + s * 66, 148), s * -0.3f);
    });
    const Shape feet = Mirrored([](float s) { return Shape::Ellipse(V(128 + s * 28, 234), V(24, 10)); });
    const Shape all = Shape::UnionOf({body, flippers, feet});
    look.Base(c, all, t.Main());
    look.Detail(c, feet, t.Color("Feet"));
    look.Body(c, flippers, t.Color("Body"));
    look.Body(c, body, t.Color("Body"));
    look.Detail(c, Shape::Ellipse(V(128, 156), V(44, 70)), t.Color("Belly"));
    look.Detail(c, Shape::Polygon({V(114, 104), V(142, 104), V(128, 122)}).Grown(3.0f), t.Color("Beak"));
    Eyes(c, V(128, 86), 20.0f, 0.9f);
    return all;
}

Shape Fish(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape body = Shape::Ellipse(V(112, 136), V(80, 56));
    // The third point is set in to x = 222 between corners at 232, which notches the tail fin.
    const Shape tail = Shape::Polygon({V(176, 136), V(232, 92), V(222, 136), V(232, 180)}).Grown(8.0f);
    const Shape fin = Shape::Polygon({V(96, 84), V(136, 64), V(142, 96)}).Grown(6.0f);
    const Shape all = Shape::Union(Shape::Union(body, tail), fin);
    look.Base(c, all, t.Main());
    look.Body(c, Shape::Union(tail, fin), t.Color("Fins"));
    look.Body(c, body, t.Color("Body"));
    // Cutting the 20 px wide bar with the body shrunk by 2 px makes the stripe's ends follow the
    // belly and back, leaving a thin edge of body colour.
    look.Detail(c, Shape::Intersect(body.Grown(-2.0f), Shape::RoundedBox(V(124, 136), V(10, 60), 4.0f)),
                t.Color("Stripes"));
    look.Face(c, V(76, 132), 0.9f);
    return all;
}

Shape Whale(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape body = Shape::SmoothUnion(Shape::Ellipse(V(112, 158), V(92, 62)),
                                          Shape::Capsule(V(180, 160), V(214, 116), 14.0f), 16.0f);
    // The two ellipses tilt opposite ways and form a V whose low point meets the end of the tail
    // stem at (214, 116).
    const Shape flukes = Shape::Union(Shape::Ellipse(V(200, 100), V(24, 10)).Rotated(V(200, 100), 0.5f),
                                      Shape::Ellipse(V(232, 104), V(22, 10)).Rotated(V(232, 104), -0.6f));
    const Shape spout = Shape::UnionOf({Shape::Capsule(V(104, 96), V(104, 62), 6.0f), Shape::Circle(V(92, 54), 11.0f),
                                        Shape::Circle(V(116, 54), 11.0f)});
    const Shape all = Shape::UnionOf({body, flukes, spout});
    look.Base(c, all, t.Main());
    // Painted before the body, which then covers the foot of the spout: the jet reaches down to y
    // = 102 and the body starts at 96.
    look.Detail(c, spout, t.Color("Spout"));
    look.Body(c, Shape::SmoothUnion(body, flukes, 8.0f), t.Color("Body"));
    // The ellipse sits low, with its top at y = 172, so only the underside is coloured. Shrinking
    // the body by 3 px keeps a rim of its colour.
    look.Detail(c, Shape::Intersect(body.Grown(-3.0f), Shape::Ellipse(V(104, 212), V(96, 40))), t.Color("Belly"));
    look.Face(c, V(72, 156), 0.85f);
    return all;
}

Shape Turtle(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    // The square-cornered box ends at y = 174 and slices the ellipse flat there, leaving a dome.
    const Shape shell =
        Shape::Intersect(Shape::Ellipse(V(118, 168), V(88, 84)), Shape::RoundedBox(V(118, 124), V(100, 50), 0.0f));
    const Shape head = Shape::Circle(V(214, 150), 28.0f);
    const Shape legs = Shape::Union(Shape::Ellipse(V(66, 190), V(22, 18)), Shape::Ellipse(V(170, 190), V(22, 18)));
    const Shape rim = Shape::Capsule(V(30, 172), V(206, 172), 9.0f);
    const Shape all = Shape::UnionOf({shell, head, legs, rim});
    look.Base(c, all, t.Main());
    look.Body(c, Shape::Union(head, legs), t.Color("Skin"));
    look.Body(c, shell, t.Color("Shell"));
    // The ring would reach y = 171, so it is cut to the shell shrunk by 4 px, which ends at 170.
    look.Detail(c, Shape::Intersect(shell.Grown(-4.0f), Shape::Ring(V(118, 132), 34.0f, 10.0f)), t.Color("Pattern"));
    // Comes last of the shell parts, as its band from y = 163 to 181 hides the flat cut.
    look.Detail(c, rim, t.Color("Pattern"));
    Eyes(c, V(218, 144), 10.0f, 0.8f);
    return all;
}

Shape Snail(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape shell = Shape::Circle(V(112, 124), 66.0f);
    // One union holds the foot, the neck and two thin eye stalks, so they are painted as a single
    // piece without seams. The shell is painted later and overlaps the foot by 6 px.
    const Shape body =
        Shape::UnionOf({Shape::Capsule(V(36, 204), V(206, 204), 20.0f), Shape::Capsule(V(200, 204), V(210, 146), 20.0f),
                        Shape::Capsule(V(202, 140), V(190, 94), 5.0f), Shape::Capsule(V(216, 140), V(230, 96), 5.0f)});
    const Shape all = Shape::Union(shell, body);
    look.Base(c, all, t.Main());
    look.Body(c, body, t.Color("Body"));
    look.Body(c, shell, t.Color("Shell"));
    const glm::vec4 spiral = t.Color("Spiral");
    // Two concentric rings stand in for the spiral, covering radii 36.5 to 47.5 and 12 to 22 of
    // the 66 px shell.
    look.Detail(c, Shape::Ring(V(112, 124), 42.0f, 11.0f), spiral);
    look.Detail(c, Shape::Ring(V(112, 124), 17.0f, 10.0f), spiral);
    c.Fill(Shape::Circle(V(190, 92), 8.0f), kInk);
    c.Fill(Shape::Circle(V(230, 94), 8.0f), kInk);
    c.Fill(Shape::Arc(V(210, 164), 9.0f, 4.0f, kPi * 0.15f, kPi * 0.85f), kInk);
    return all;
}

Shape Owl(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape tufts = Mirrored([](float s) {
        return Shape::Polygon({V(128 + s * 34, 62), V(128 + s * 66, 20), V(128 + s * 70, 72)}).Grown(5.0f);
    });
    // The ear tufts are blended in, so this one shape is both the body and the whole silhouette,
    // and no separate union is needed.
    const Shape body = Shape::SmoothUnion(Shape::Ellipse(V(128, 142), V(76, 96)), tufts, 10.0f);
    look.Base(c, body, t.Main());
    look.Body(c, body, t.Color("Body"));
    look.Detail(c, Shape::Ellipse(V(128, 196), V(46, 38)), t.Color("Belly"));
    const glm::vec4 face = t.Color("Face");
    for (const float side : {-1.0f, 1.0f}) {
        // Radius 27 at an offset of 28 leaves a 2 px gap between the discs.
        look.Detail(c, Shape::Circle(V(128 + side * 28, 108), 27.0f), face);
        c.Fill(Shape::Circle(V(128 + side * 28, 108), 13.0f), kInk);
        // The glint sits 4 px to the right in both eyes rather than mirrored, as if lit from one
        // side.
        c.Fill(Shape::Circle(V(132 + side * 28, 103), 4.0f), Hex(0xFFFFFF));
    }
    look.Detail(c, Shape::Polygon({V(118, 132), V(138, 132), V(128, 150)}).Grown(2.0f), t.Color("Beak"));
    return body;
}

}  // namespace bw::toy_art
