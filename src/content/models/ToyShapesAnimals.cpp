/*
 * Builds animal toys as distance fields in toy units, resting on y = 0 and facing +z. The
 * functions follow one path: blend the main masses, paint patches onto them, attach smaller parts
 * with narrow blends, join the lot and trim it with FlatBase. The local enum numbers the slots and
 * the returned name list must keep the same order, since a slot is looked up by its index. Paired
 * parts are modelled on the +x side and mirrored. No state is shared between the functions.
 */
#include "content/models/ToyShapeParts.h"
#include "content/models/ToyShapes.h"

namespace bw::shapes {
namespace {

using glm::vec3;
constexpr vec3 kAxisX(1, 0, 0), kAxisY(0, 1, 0), kAxisZ(0, 0, 1);

Sdf Ellipsoid(vec3 radii, vec3 at, int slot) { return Sdf::Ellipsoid(radii, slot).Translated(at); }
Sdf Ball(float radius, vec3 at, int slot) { return Sdf::Sphere(radius, slot).Translated(at); }

}  // namespace

ToyShape Duck() {
    enum { Body, Beak, Wings, Eyes };
    // The tail is turned after it has been placed, so the turn about the origin moves it as well
    // as tilting it. Swapping the two steps would put it elsewhere.
    Sdf body = Blend({Ellipsoid({0.42f, 0.3f, 0.36f}, {0, 0.3f, 0}, Body), Ball(0.22f, {0, 0.68f, 0.12f}, Body),
                      Ellipsoid({0.1f, 0.08f, 0.16f}, {0, 0.45f, -0.36f}, Body).Rotated(kAxisX, -25.0f)},
                     0.12f);
    Sdf beak = Ellipsoid({0.11f, 0.045f, 0.12f}, {0, 0.64f, 0.33f}, Beak);
    Sdf wings = Ellipsoid({0.08f, 0.16f, 0.24f}, {0.36f, 0.34f, -0.02f}, Wings).MirroredX();
    Sdf eyes = SpherePair({0.09f, 0.74f, 0.3f}, 0.045f, Eyes);
    // The body goes into two unions so that wings and beak can have their own blend widths and do
    // not melt into each other. The repeated body coincides with itself in the hard join. The eyes
    // stay outside the blends and keep a crisp edge.
    return {FlatBase(Join({SmoothUnion(body, wings, 0.04f), SmoothUnion(beak, body, 0.03f), eyes})),
            {"Body", "Beak", "Wings", "Eyes"}};
}

ToyShape Bear(bool plush) {
    enum { Body, Belly, Ears, Muzzle, Nose, Eyes };
    Sdf arms = Sdf::Capsule({0.24f, 0.46f, 0.08f}, {0.34f, 0.26f, 0.16f}, 0.08f, Body).MirroredX();
    // The feet reach down to 0.09 - 0.11 = -0.02, so FlatBase trims them to flat soles.
    Sdf legs = SpherePair({0.17f, 0.09f, 0.12f}, 0.11f, Body);
    Sdf body = Blend(
        {Ellipsoid({0.32f, 0.3f, 0.28f}, {0, 0.3f, 0}, Body), Ball(0.25f, {0, 0.74f, 0.04f}, Body), arms, legs}, 0.06f);
    // Paint changes the slot where the body lies inside the ellipsoid and adds no volume. It comes
    // before ears and muzzle are attached, so those keep their own slots.
    body = Paint(body, Ellipsoid({0.19f, 0.2f, 0.2f}, {0, 0.3f, 0.2f}, 0), Belly);
    Sdf ears = SpherePair({0.18f, 0.94f, 0.0f}, 0.09f, Ears);
    Sdf muzzle = Ellipsoid({0.11f, 0.08f, 0.08f}, {0, 0.68f, 0.25f}, Muzzle);
    Sdf nose = Ball(0.04f, {0, 0.71f, 0.33f}, Nose);
    Sdf eyes = SpherePair({0.09f, 0.8f, 0.24f}, 0.035f, Eyes);
    // With `plush` the Body and Ears slots become "Fur_Body" and "Fur_Ears". Belly, muzzle, nose
    // and eyes keep plain names and so are not found as fur.
    return {FlatBase(Join({SmoothUnion(body, ears, 0.04f), SmoothUnion(muzzle, body, 0.03f), nose, eyes})),
            {FurName(plush, "Body"), "Belly", FurName(plush, "Ears"), "Muzzle", "Nose", "Eyes"}};
}

ToyShape Bunny(bool plush) {
    enum { Body, Ears, Tail, Eyes, Nose, Feet };
    Sdf body =
        Blend({Ellipsoid({0.3f, 0.28f, 0.27f}, {0, 0.28f, 0}, Body), Ball(0.22f, {0, 0.64f, 0.05f}, Body)}, 0.08f);
    Sdf ears = Sdf::Capsule({0.08f, 0.78f, 0.0f}, {0.14f, 1.08f, -0.03f}, 0.06f, Ears).MirroredX();
    // The ears are already mirrored here, so the painted region has to be mirrored too or one ear
    // would stay plain. It sits forward of the ears, which limits the patch to their front. The
    // patch shares the Nose slot and therefore its material.
    ears = Paint(ears, Ellipsoid({0.05f, 0.14f, 0.04f}, {0.12f, 0.95f, 0.04f}, 0).MirroredX(), Nose);
    Sdf tail = Ball(0.08f, {0, 0.25f, -0.28f}, Tail);
    Sdf feet = Ellipsoid({0.09f, 0.05f, 0.14f}, {0.14f, 0.04f, 0.16f}, Feet).MirroredX();
    Sdf eyes = SpherePair({0.08f, 0.7f, 0.23f}, 0.035f, Eyes);
    Sdf nose = Ball(0.03f, {0, 0.63f, 0.27f}, Nose);
    // Ears, tail and feet are each blended with the body alone, which allows a wider blend for the
    // ears (0.04) than for the others (0.03).
    return {FlatBase(Join({SmoothUnion(body, ears, 0.04f), SmoothUnion(body, tail, 0.03f),
                           SmoothUnion(body, feet, 0.03f), eyes, nose})),
            {FurName(plush, "Body"), FurName(plush, "Ears"), FurName(plush, "Tail"), "Eyes", "Nose", "Feet"}};
}

ToyShape Cat(bool plush) {
    enum { Body, Ears, Tail, Eyes, Nose };
    Sdf body =
        Blend({Ellipsoid({0.28f, 0.26f, 0.32f}, {0, 0.27f, 0}, Body), Ball(0.23f, {0, 0.64f, 0.12f}, Body)}, 0.08f);
    // The muzzle patch borrows the Nose slot; this toy has no separate nose part.
    body = Paint(body, Ellipsoid({0.15f, 0.1f, 0.1f}, {0, 0.58f, 0.3f}, 0), Nose);
    // The cone is tilted about its own centre first, then placed, then mirrored. That order keeps
    // the ear where the translation says and makes the two ears lean opposite ways.
    Sdf ears = Sdf::Cone(0.09f, 0.015f, 0.08f, Ears).Rotated(kAxisZ, -20.0f).Translated(0.14f, 0.85f, 0.1f).MirroredX();
    Sdf tail = Sdf::Capsule({0, 0.18f, -0.3f}, {0.12f, 0.56f, -0.42f}, 0.055f, Tail);
    Sdf eyes = SpherePair({0.085f, 0.69f, 0.31f}, 0.04f, Eyes);
    return {FlatBase(Join({SmoothUnion(body, ears, 0.03f), SmoothUnion(body, tail, 0.04f), eyes})),
            {FurName(plush, "Body"), FurName(plush, "Ears"), FurName(plush, "Tail"), "Eyes", "Nose"}};
}

ToyShape Pig(bool plush) {
    enum { Body, Snout, Ears, Legs, Eyes, Tail };
    Sdf body = Ellipsoid({0.36f, 0.3f, 0.4f}, {0, 0.36f, 0}, Body);
    // Cylinders stand along y, so a quarter turn about x points the flat end forwards.
    Sdf snout = Sdf::Cylinder(0.11f, 0.05f, 0.025f, Snout).Rotated(kAxisX, 90.0f).Translated(0, 0.42f, 0.4f);
    Sdf ears = Sdf::Cone(0.08f, 0.01f, 0.07f, Ears).Rotated(kAxisX, 30.0f).Translated(0.18f, 0.64f, 0.2f).MirroredX();
    // Front and back legs are made on one side and mirrored together into four. They run from
    // -0.02 to 0.14, and FlatBase removes the part below the table.
    Sdf legs = Join({Sdf::Cylinder(0.08f, 0.08f, 0.03f, Legs).Translated(0.18f, 0.06f, 0.2f),
                     Sdf::Cylinder(0.08f, 0.08f, 0.03f, Legs).Translated(0.18f, 0.06f, -0.2f)})
                   .MirroredX();
    // A torus lies flat by default; the quarter turn stands it up as a curl behind the body.
    Sdf tail = Sdf::Torus(0.05f, 0.018f, Tail).Rotated(kAxisX, 90.0f).Translated(0, 0.44f, -0.42f);
    Sdf eyes = SpherePair({0.11f, 0.52f, 0.33f}, 0.035f, Eyes);
    return {FlatBase(Join({SmoothUnion(body, legs, 0.05f), SmoothUnion(snout, body, 0.03f),
                           SmoothUnion(body, ears, 0.03f), SmoothUnion(body, tail, 0.02f), eyes})),
            {FurName(plush, "Body"), "Snout", FurName(plush, "Ears"), "Legs", "Eyes", "Tail"}};
}

ToyShape Frog() {
    enum { Body, Eyes, Belly, Mouth, Legs };
    Sdf body = Blend(
        {Ellipsoid({0.4f, 0.25f, 0.34f}, {0, 0.25f, 0}, Body), SpherePair({0.17f, 0.46f, 0.1f}, 0.12f, Body)}, 0.08f);
    body = Paint(body, Ellipsoid({0.24f, 0.14f, 0.2f}, {0, 0.15f, 0.25f}, 0), Belly);
    // This capsule is a cutting tool, not an added part: it is subtracted below to leave a groove,
    // and nothing else uses the Mouth slot.
    Sdf mouth = Sdf::Capsule({-0.15f, 0.29f, 0.33f}, {0.15f, 0.29f, 0.33f}, 0.018f, Mouth);
    Sdf legs = Ellipsoid({0.12f, 0.07f, 0.19f}, {0.32f, 0.07f, 0.05f}, Legs).MirroredX();
    Sdf eyes = SpherePair({0.18f, 0.5f, 0.2f}, 0.06f, Eyes);
    // The eyes are joined after the groove is cut, so the cut cannot touch them.
    return {FlatBase(Join({SmoothSubtract(SmoothUnion(body, legs, 0.05f), mouth, 0.01f), eyes})),
            {"Body", "Eyes", "Belly", "Mouth", "Legs"}};
}

ToyShape Penguin() {
    enum { Body, Belly, Beak, Eyes, Feet };
    // Made at the origin so that the tilt happens in place, and only then moved to the shoulder
    // and mirrored.
    Sdf flippers = Ellipsoid({0.05f, 0.22f, 0.12f}, {0, 0, 0}, Body)
                       .Rotated(kAxisZ, 15.0f)
                       .Translated(0.29f, 0.46f, 0)
                       .MirroredX();
    Sdf body = Blend({Ellipsoid({0.3f, 0.45f, 0.28f}, {0, 0.45f, 0}, Body), flippers}, 0.04f);
    body = Paint(body, Ellipsoid({0.22f, 0.33f, 0.2f}, {0, 0.38f, 0.16f}, 0), Belly);
    // The narrow end of the cone is its top, which the quarter turn about x points forwards.
    Sdf beak = Sdf::Cone(0.06f, 0.005f, 0.06f, Beak).Rotated(kAxisX, 90.0f).Translated(0, 0.68f, 0.31f);
    Sdf feet = Ellipsoid({0.09f, 0.04f, 0.12f}, {0.1f, 0.03f, 0.18f}, Feet).MirroredX();
    Sdf eyes = SpherePair({0.08f, 0.76f, 0.23f}, 0.035f, Eyes);
    return {FlatBase(Join({body, SmoothUnion(beak, body, 0.02f), SmoothUnion(body, feet, 0.03f), eyes})),
            {"Body", "Belly", "Beak", "Eyes", "Feet"}};
}

ToyShape Fish() {
    enum { Body, Fins, Stripes, Eyes };
    Sdf body = Ellipsoid({0.18f, 0.3f, 0.42f}, {0, 0.32f, 0.05f}, Body);
    // The box is larger than the body across x and y but only 0.08 thick along z, so it paints a
    // band right round the fish from z = 0.04 to 0.12.
    body = Paint(body, Sdf::Box({0.5f, 0.5f, 0.04f}, 0.0f, 0).Translated(0, 0.32f, 0.08f), Stripes);
    Sdf tail = Sdf::Box({0.04f, 0.18f, 0.1f}, 0.03f, Fins).Translated(0, 0.34f, -0.44f);
    Sdf fin = Ellipsoid({0.04f, 0.12f, 0.15f}, {0, 0.6f, -0.04f}, Fins);
    Sdf eyes = SpherePair({0.13f, 0.4f, 0.27f}, 0.045f, Eyes);
    return {FlatBase(Join({SmoothUnion(body, tail, 0.08f), SmoothUnion(body, fin, 0.04f), eyes})),
            {"Body", "Fins", "Stripes", "Eyes"}};
}

ToyShape Whale() {
    enum { Body, Belly, Eyes, Spout };
    // The fluke is first set 0.12 to the side, so turning it about the origin swings it round its
    // root. It is then carried to the end of the tail and mirrored.
    Sdf flukes = Ellipsoid({0.16f, 0.04f, 0.1f}, {0.12f, 0.0f, 0.0f}, Body)
                     .Rotated(kAxisY, 20.0f)
                     .Translated(0, 0.48f, -0.55f)
                     .MirroredX();
    Sdf body = Blend({Ellipsoid({0.38f, 0.32f, 0.5f}, {0, 0.32f, 0}, Body),
                      Sdf::Capsule({0, 0.36f, -0.3f}, {0, 0.46f, -0.52f}, 0.09f, Body), flukes},
                     0.08f);
    body = Paint(body, Ellipsoid({0.3f, 0.18f, 0.45f}, {0, 0.08f, 0.12f}, 0), Belly);
    // The stem starts at 0.6, inside the body whose top is at 0.32 + 0.32 = 0.64, so the spout has
    // something to blend into.
    Sdf spout = Blend({Sdf::Capsule({0, 0.6f, 0.05f}, {0, 0.78f, 0.05f}, 0.03f, Spout),
                       SpherePair({0.06f, 0.82f, 0.05f}, 0.06f, Spout)},
                      0.04f);
    Sdf eyes = SpherePair({0.28f, 0.36f, 0.3f}, 0.04f, Eyes);
    return {FlatBase(Join({SmoothUnion(body, spout, 0.03f), eyes})), {"Body", "Belly", "Eyes", "Spout"}};
}

ToyShape Turtle() {
    enum { Shell, Pattern, Skin, Eyes };
    // The cut passes through the ellipsoid's centre at 0.1 and leaves a dome with its top at 0.42.
    Sdf shell = CutAtHeight(Ellipsoid({0.4f, 0.32f, 0.45f}, {0, 0.1f, 0}, Shell), 0.1f, false);
    shell = Paint(shell, Sdf::Torus(0.22f, 0.04f, 0).Translated(0, 0.34f, 0), Pattern);
    // The rim is a solid disc in the Pattern slot that covers the edge where the dome was cut.
    Sdf rim = Sdf::Cylinder(0.42f, 0.03f, 0.02f, Pattern).Translated(0, 0.12f, 0);
    Sdf head = Ball(0.13f, {0, 0.22f, 0.5f}, Skin);
    Sdf legs = Join({Ball(0.1f, {0.3f, 0.08f, 0.3f}, Skin), Ball(0.1f, {0.3f, 0.08f, -0.3f}, Skin)}).MirroredX();
    Sdf eyes = SpherePair({0.06f, 0.27f, 0.6f}, 0.03f, Eyes);
    // A blend width of zero makes head and legs a hard union. They do not touch, so this only
    // gathers the Skin parts.
    return {FlatBase(Join({SmoothUnion(shell, rim, 0.03f), SmoothUnion(head, legs, 0.0f), eyes})),
            {"Shell", "Pattern", "Skin", "Eyes"}};
}

ToyShape Snail() {
    enum { Shell, Spiral, Body, Eyes };
    Sdf shell = Ball(0.3f, {0, 0.44f, -0.08f}, Shell);
    // Rings where planes across x meet the shell's ball, so they lie on its sides.
    Sdf rings = Union(Sdf::Torus(0.17f, 0.035f, 0).Rotated(kAxisZ, 90.0f).Translated(0.247f, 0.44f, -0.08f),
                      Sdf::Torus(0.08f, 0.03f, 0).Rotated(kAxisZ, 90.0f).Translated(0.289f, 0.44f, -0.08f));
    // The ring radii follow from the ball's radius of 0.3: at x = 0.247 the cross-section is
    // sqrt(0.09 - 0.061) = 0.17, and at 0.289 it is 0.08. If the shell changes, the offsets and
    // radii must be worked out again or the rings leave the surface.
    shell = Paint(shell, rings.MirroredX(), Spiral);
    // Only the eye stalks are mirrored, as the foot and neck lie on the centre line.
    Sdf body = Blend({Sdf::Capsule({0, 0.08f, -0.38f}, {0, 0.08f, 0.34f}, 0.09f, Body),
                      Sdf::Capsule({0, 0.08f, 0.34f}, {0, 0.34f, 0.42f}, 0.085f, Body),
                      Sdf::Capsule({0.04f, 0.38f, 0.42f}, {0.09f, 0.56f, 0.46f}, 0.022f, Body).MirroredX()},
                     0.05f);
    // The eyes are centred just above the stalk ends at (0.09, 0.56, 0.46) and must move with
    // them.
    Sdf eyes = SpherePair({0.09f, 0.58f, 0.46f}, 0.04f, Eyes);
    return {FlatBase(Join({SmoothUnion(body, shell, 0.04f), eyes})), {"Shell", "Spiral", "Body", "Eyes"}};
}

ToyShape Owl() {
    enum { Body, Face, Eyes, Beak, Belly };
    Sdf tufts = Sdf::Cone(0.08f, 0.01f, 0.09f, Body).Rotated(kAxisZ, -25.0f).Translated(0.2f, 0.86f, 0).MirroredX();
    Sdf body = Blend({Ellipsoid({0.32f, 0.42f, 0.3f}, {0, 0.42f, 0}, Body), tufts}, 0.05f);
    body = Paint(body, Ellipsoid({0.2f, 0.2f, 0.2f}, {0, 0.28f, 0.2f}, 0), Belly);
    Sdf face =
        Sdf::Cylinder(0.11f, 0.03f, 0.02f, Face).Rotated(kAxisX, 90.0f).Translated(0.12f, 0.6f, 0.25f).MirroredX();
    Sdf eyes = SpherePair({0.12f, 0.6f, 0.29f}, 0.05f, Eyes);
    // The radii are narrow at the bottom and wide at the top, so the beak points down without a
    // rotation.
    Sdf beak = Sdf::Cone(0.005f, 0.04f, 0.06f, Beak).Translated(0, 0.5f, 0.3f);
    return {FlatBase(Join({SmoothUnion(body, face, 0.03f), eyes, beak})), {"Body", "Face", "Eyes", "Beak", "Belly"}};
}

}  // namespace bw::shapes
