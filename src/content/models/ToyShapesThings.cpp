/*
 * Builds buildings, vehicles and other objects as distance fields in toy units, standing on y = 0
 * with the front towards +z. Shapes start from rounded boxes, cylinders and capsules; windows are
 * mostly painted, while doors and screens are carved. The order of steps matters: cuts come before
 * the parts they must not touch, and turns about the origin come before the final lift. FlatBase
 * ends each toy, and the slot names follow the order of the local enum.
 */
#include "content/models/ToyShapeParts.h"
#include "content/models/ToyShapes.h"

namespace bw::shapes {
namespace {

using glm::vec3;
constexpr vec3 kAxisX(1, 0, 0), kAxisY(0, 1, 0), kAxisZ(0, 0, 1);

Sdf Ball(float radius, vec3 at, int slot) { return Sdf::Sphere(radius, slot).Translated(at); }
// `half` holds half extents, so a box resting on the table has its centre at y equal to half.y.
Sdf RoundBox(vec3 half, float rounding, vec3 at, int slot) { return Sdf::Box(half, rounding, slot).Translated(at); }

// Four wheels at (±x, radius, ±z), axles along x.
Sdf Wheels(float x, float z, float radius, int slot) {
    // The quarter turn lays the cylinder's axis along x. Placing the centre at a height of
    // `radius` makes the wheel just touch y = 0.
    Sdf wheel = Sdf::Cylinder(radius, 0.045f, 0.025f, slot).Rotated(kAxisZ, 90.0f);
    return Join({wheel.Translated(x, radius, z), wheel.Translated(x, radius, -z)}).MirroredX();
}

}  // namespace

ToyShape Castle() {
    enum { Walls, Towers, Door, Flag };
    Sdf walls = RoundBox({0.36f, 0.16f, 0.36f}, 0.03f, {0, 0.16f, 0}, Walls);
    Sdf tower = Sdf::Cylinder(0.11f, 0.25f, 0.03f, Towers);
    // Two towers on the +x side are mirrored into four, one at each corner.
    Sdf towers = Join({tower.Translated(0.34f, 0.25f, 0.34f), tower.Translated(0.34f, 0.25f, -0.34f)}).MirroredX();
    Sdf keep = Sdf::Cylinder(0.17f, 0.33f, 0.04f, Towers).Translated(0, 0.33f, 0);
    // Two crossed bars cut four notches into the rim of the keep. They span 0.62 to 0.70 over a
    // keep that ends at 0.66, and the corner towers stop at 0.5, below their reach.
    Sdf notches = Join({RoundBox({0.03f, 0.04f, 0.3f}, 0.01f, {0, 0.66f, 0}, Towers),
                        RoundBox({0.3f, 0.04f, 0.03f}, 0.01f, {0, 0.66f, 0}, Towers)});
    Sdf body = SmoothSubtract(Blend({walls, towers, keep}, 0.04f), notches, 0.01f);
    Sdf door = RoundBox({0.08f, 0.1f, 0.05f}, 0.03f, {0, 0.08f, 0.37f}, Door);
    // The pole starts at 0.6, under the notch floor at 0.62, so it is still held by the keep. The
    // flag is joined after both cuts, which leaves it whole.
    Sdf flag = Join({Sdf::Capsule({0, 0.6f, 0}, {0, 0.86f, 0}, 0.015f, Flag),
                     RoundBox({0.06f, 0.04f, 0.015f}, 0.01f, {0.06f, 0.82f, 0}, Flag)});
    // The door is carved rather than added: its box reaches back to z = 0.32 and the wall's face
    // is at 0.36, giving a recess 0.04 deep.
    return {FlatBase(Join({SmoothSubtract(body, door, 0.01f), flag})), {"Walls", "Towers", "Door", "Flag"}};
}

ToyShape Heart() {
    enum { Body, Shine, Eyes, Cheeks };
    Sdf lobes = Sdf::Ellipsoid({0.25f, 0.25f, 0.18f}, Body).Translated(0.17f, 0.66f, 0).MirroredX();
    // Two slanted slabs meet in the point at the bottom.
    Sdf side = Sdf::Box({0.08f, 0.3f, 0.13f}, 0.07f, Body).Rotated(kAxisZ, -40.0f).Translated(0.16f, 0.37f, 0);
    Sdf body = SmoothUnion(lobes, side.MirroredX(), 0.12f);
    // Not mirrored, unlike the cheeks: the shine is a single patch on the -x side.
    body = Paint(body, Ball(0.07f, {-0.2f, 0.74f, 0.16f}, 0), Shine);
    body = Paint(body, Ball(0.05f, {0.18f, 0.5f, 0.15f}, 0).MirroredX(), Cheeks);
    Sdf eyes = SpherePair({0.09f, 0.58f, 0.19f}, 0.035f, Eyes);
    return {FlatBase(Join({body, eyes})), {"Heart", "Shine", "Eyes", "Cheeks"}};
}

ToyShape Star() {
    enum { Body, Eyes, Cheeks };
    Sdf arm = Sdf::Capsule({0, 0, 0}, {0, 0.42f, 0}, 0.11f, Body);
    Sdf arms = arm;
    // The arms are turned while they still start at the origin, because the rotation is about that
    // point. Five arms at 72 degree steps close the circle, and the star is lifted only
    // afterwards.
    for (int i = 1; i < 5; ++i) arms = SmoothUnion(arms, arm.Rotated(kAxisZ, 72.0f * static_cast<float>(i)), 0.12f);
    Sdf body = Sdf::Ellipsoid({1.0f, 1.0f, 0.55f}, Body).Scaled(0.2f);
    // The lift is set by the two lower arms: their ends are at 0.42 * cos(144 degrees) = -0.34,
    // less the radius 0.11, so 0.46 puts them about 0.01 above the table. Longer or thicker arms
    // need a larger lift.
    Sdf star = SmoothUnion(arms, body, 0.1f).Translated(0, 0.46f, 0);
    star = Paint(star, Ball(0.045f, {0.14f, 0.42f, 0.12f}, 0).MirroredX(), Cheeks);
    Sdf eyes = SpherePair({0.07f, 0.52f, 0.14f}, 0.035f, Eyes);
    return {FlatBase(Join({star, eyes})), {"Star", "Eyes", "Cheeks"}};
}

ToyShape Car() {
    // The underscore matters: an enumerator called Wheels would hide the Wheels function inside
    // this body and the call below would not compile.
    enum { Body, Windows, Wheels_, Lights };
    Sdf body = Blend({RoundBox({0.28f, 0.12f, 0.45f}, 0.08f, {0, 0.24f, 0}, Body),
                      RoundBox({0.24f, 0.13f, 0.24f}, 0.09f, {0, 0.42f, -0.05f}, Body)},
                     0.06f);
    // The region is wider and longer than the cabin, so the windows run round all its sides. Its
    // height of 0.37 to 0.51 leaves the roof in the body's slot.
    body = Paint(body, RoundBox({0.3f, 0.07f, 0.3f}, 0.0f, {0, 0.44f, -0.05f}, 0), Windows);
    Sdf lights = SpherePair({0.17f, 0.27f, 0.43f}, 0.05f, Lights);
    return {FlatBase(Join({SmoothUnion(body, lights, 0.01f), Wheels(0.26f, 0.28f, 0.12f, Wheels_)})),
            {"Body", "Windows", "Wheels", "Lights"}};
}

ToyShape Bus() {
    enum { Body, Windows, Wheels_, Lights };
    Sdf body = RoundBox({0.28f, 0.27f, 0.55f}, 0.1f, {0, 0.38f, 0}, Body);
    // Wider than the bus but ending at z = 0.48, short of the front at 0.55, so it paints the
    // sides and leaves the front to the next step.
    body = Paint(body, RoundBox({0.3f, 0.08f, 0.5f}, 0.0f, {0, 0.5f, -0.02f}, 0), Windows);
    // The windscreen is narrower than the body (0.22 against 0.28), which leaves a painted frame
    // at the corners.
    body = Paint(body, RoundBox({0.22f, 0.08f, 0.1f}, 0.0f, {0, 0.5f, 0.55f}, 0), Windows);
    Sdf lights = SpherePair({0.18f, 0.24f, 0.54f}, 0.05f, Lights);
    return {FlatBase(Join({SmoothUnion(body, lights, 0.01f), Wheels(0.26f, 0.34f, 0.12f, Wheels_)})),
            {"Body", "Windows", "Wheels", "Lights"}};
}

ToyShape Rocket() {
    enum { Body, Nose, Fins, Window };
    Sdf body = SmoothUnion(Sdf::Capsule({0, 0.28f, 0}, {0, 0.7f, 0}, 0.19f, Body),
                           Sdf::Cone(0.17f, 0.0f, 0.2f, Body).Translated(0, 0.9f, 0), 0.12f);
    // The nose is not a part of its own: what lies above y = 0.8 is recoloured, across both
    // capsule and cone.
    body = Paint(body, RoundBox({0.4f, 0.2f, 0.4f}, 0.0f, {0, 1.0f, 0}, 0), Nose);
    body = Paint(body, Sdf::Cylinder(0.08f, 0.4f, 0.0f, 0).Rotated(kAxisX, 90.0f).Translated(0, 0.62f, 0.2f), Window);
    Sdf fin = RoundBox({0.03f, 0.14f, 0.12f}, 0.02f, {0.22f, 0.14f, 0}, Fins);
    // The first fin stands off the axis at x = 0.22, so turns about y spread three evenly. They
    // reach down to 0 while the hull ends at 0.09, so the rocket stands on its fins.
    Sdf fins = Join({fin, fin.Rotated(kAxisY, 120.0f), fin.Rotated(kAxisY, 240.0f)});
    return {FlatBase(SmoothUnion(body, fins, 0.04f)), {"Body", "Nose", "Fins", "Window"}};
}

ToyShape House() {
    enum { Walls, Roof, Door, Windows, Chimney };
    Sdf walls = RoundBox({0.34f, 0.25f, 0.3f}, 0.03f, {0, 0.25f, 0}, Walls);
    // The box is deeper than the house (0.4 against 0.3), so one mirrored region paints two
    // windows on the front and two on the back. It ends at x = 0.26 and does not reach the side
    // walls.
    walls = Paint(walls, RoundBox({0.07f, 0.07f, 0.4f}, 0.0f, {0.19f, 0.3f, 0}, 0).MirroredX(), Windows);
    // A square bar turned by 45 degrees and cut just above its centre leaves a ridge along z. The
    // cut at 0.48 is below the wall top at 0.5, so roof and walls overlap.
    Sdf roof = CutAtHeight(
        RoundBox({0.3f, 0.3f, 0.36f}, 0.03f, {0, 0, 0}, Roof).Rotated(kAxisZ, 45.0f).Translated(0, 0.46f, 0), 0.48f,
        false);
    Sdf chimney = RoundBox({0.05f, 0.12f, 0.05f}, 0.015f, {0.2f, 0.72f, -0.1f}, Chimney);
    Sdf door = RoundBox({0.07f, 0.12f, 0.05f}, 0.02f, {0, 0.12f, 0.31f}, Door);
    return {FlatBase(Join({SmoothUnion(walls, door, 0.01f), roof, chimney})),
            {"Walls", "Roof", "Door", "Windows", "Chimney"}};
}

ToyShape Phone(bool catEars) {
    enum { Case, Screen, Camera, Buttons };
    Sdf body = RoundBox({0.3f, 0.5f, 0.08f}, 0.07f, {0, 0.5f, 0}, Case);
    if (catEars) {
        // The ears are added before the screen is carved, so the case is complete when it is cut.
        Sdf ears =
            Sdf::Cone(0.09f, 0.015f, 0.08f, Case).Rotated(kAxisZ, -20.0f).Translated(0.18f, 1.02f, 0).MirroredX();
        body = SmoothUnion(body, ears, 0.04f);
    }
    // The box starts at z = 0.065 and the case's front is at 0.08, so subtracting it sinks the
    // screen by 0.015. The Screen slot is used by this cutter alone.
    Sdf screen = RoundBox({0.25f, 0.43f, 0.02f}, 0.02f, {0, 0.52f, 0.085f}, Screen);
    Sdf camera = Sdf::Cylinder(0.05f, 0.03f, 0.01f, Camera).Rotated(kAxisX, 90.0f).Translated(0.18f, 0.86f, -0.08f);
    Sdf button = RoundBox({0.02f, 0.06f, 0.025f}, 0.01f, {0.3f, 0.7f, 0}, Buttons);
    // The foot is twice as deep as the case, 0.16 against 0.08 each way, giving a wider base. It
    // is added after the carving and keeps its shape.
    Sdf stand = RoundBox({0.22f, 0.04f, 0.16f}, 0.03f, {0, 0.03f, 0}, Case);
    Sdf carved = SmoothUnion(SmoothSubtract(body, screen, 0.01f), stand, 0.03f);
    // `carved` is used again for the button. The uncut body there would fill the screen recess in
    // the join.
    return {FlatBase(Join({carved, camera, SmoothUnion(carved, button, 0.01f)})),
            {"Case", "PhoneScreen", "Camera", "Buttons"}};
}

ToyShape Robot() {
    enum { Body, Eyes, Antenna, Limbs, Panel };
    Sdf body = RoundBox({0.25f, 0.2f, 0.19f}, 0.06f, {0, 0.4f, 0}, Body);
    body = Paint(body, RoundBox({0.14f, 0.1f, 0.1f}, 0.0f, {0, 0.4f, 0.2f}, 0), Panel);
    // The head starts at 0.61 and the body ends at 0.6. That gap is narrower than the 0.03 blend
    // that ties them together, so moving either part can separate them.
    Sdf head = RoundBox({0.2f, 0.15f, 0.17f}, 0.06f, {0, 0.76f, 0}, Body);
    Sdf eyes = SpherePair({0.08f, 0.78f, 0.16f}, 0.045f, Eyes);
    Sdf antenna =
        Join({Sdf::Capsule({0, 0.9f, 0}, {0, 1.02f, 0}, 0.02f, Antenna), Ball(0.045f, {0, 1.04f, 0}, Antenna)});
    Sdf arms = Sdf::Capsule({0.26f, 0.5f, 0}, {0.34f, 0.3f, 0.08f}, 0.06f, Limbs).MirroredX();
    Sdf legs = RoundBox({0.08f, 0.12f, 0.1f}, 0.04f, {0.13f, 0.12f, 0}, Limbs).MirroredX();
    return {FlatBase(Join({Blend({body, head}, 0.03f), eyes, SmoothUnion(head, antenna, 0.02f),
                           SmoothUnion(body, arms, 0.03f), SmoothUnion(body, legs, 0.03f)})),
            {"Body", "Eyes", "Antenna", "Limbs", "Panel"}};
}

ToyShape Boat() {
    enum { Hull, Cabin, Chimney, Windows };
    // Keeping the part below the centre gives a bowl with a flat deck at 0.3. Its lowest point is
    // -0.02, which FlatBase turns into a small flat keel.
    Sdf hull = CutAtHeight(Sdf::Ellipsoid({0.32f, 0.32f, 0.55f}, Hull).Translated(0, 0.3f, 0), 0.3f, true);
    // A stripe from 0.21 to 0.27 right round the hull, sharing the Windows slot with the
    // portholes.
    hull = Paint(hull, Sdf::Box({0.5f, 0.03f, 0.7f}, 0.0f, 0).Translated(0, 0.24f, 0), Windows);
    Sdf cabin = RoundBox({0.2f, 0.12f, 0.22f}, 0.05f, {0, 0.4f, -0.05f}, Cabin);
    // The balls are centred just outside the cabin walls at x = 0.2, so they leave round patches
    // there.
    cabin = Paint(cabin, SpherePair({0.21f, 0.42f, 0.0f}, 0.05f, 0), Windows);
    Sdf chimney = Sdf::Cylinder(0.06f, 0.1f, 0.02f, Chimney).Translated(0, 0.6f, -0.1f);
    return {FlatBase(Join({SmoothUnion(hull, cabin, 0.03f), SmoothUnion(cabin, chimney, 0.02f)})),
            {"Hull", "Cabin", "Chimney", "Windows"}};
}

ToyShape Teapot() {
    enum { Body, Lid, Spout, Handle, Pattern };
    Sdf body = Sdf::Ellipsoid({0.34f, 0.28f, 0.34f}, Body).Translated(0, 0.29f, 0);
    body = Paint(body, Sdf::Torus(0.34f, 0.05f, 0).Translated(0, 0.3f, 0), Pattern);
    Sdf lid = Join({Sdf::Ellipsoid({0.2f, 0.08f, 0.2f}, Lid).Translated(0, 0.55f, 0), Ball(0.05f, {0, 0.64f, 0}, Lid)});
    Sdf spout = Sdf::Capsule({0, 0.25f, 0.25f}, {0, 0.5f, 0.5f}, 0.05f, Spout);
    // The quarter turn stands the ring upright in the y-z plane. Its centre is close to the back
    // of the body at z = -0.34, so about half is buried and the rest forms the loop.
    Sdf handle = Sdf::Torus(0.14f, 0.035f, Handle).Rotated(kAxisZ, 90.0f).Translated(0, 0.32f, -0.33f);
    return {FlatBase(Join(
                {SmoothUnion(body, lid, 0.03f), SmoothUnion(body, spout, 0.06f), SmoothUnion(body, handle, 0.03f)})),
            {"Body", "Lid", "Spout", "Handle", "Pattern"}};
}

}  // namespace bw::shapes
