/*
 * Describes the knives as fields put together from simple solids. Small helpers make the parts
 * that knives share, and one function per knife shapes a blade, usually by cutting or rounding a
 * slab, and joins it to a handle near x = 0. Each solid is tagged with the blade or handle slot.
 * The table at the end stores the functions themselves, so a field is built only when make is
 * called.
 */
#include "content/models/KnifeShapes.h"

#include "content/models/ToyShapeParts.h"

namespace bw {
namespace {

using glm::vec3;
constexpr vec3 kAxisX(1, 0, 0), kAxisZ(0, 0, 1);
constexpr int B = kKnifeBladeSlot;
constexpr int H = kKnifeHandleSlot;
// Half the blade's thickness: thin enough to read as a blade, thick enough for the lattice.
constexpr float kBladeHalfThickness = 0.05f;

// The z of half is ignored, which is why callers pass 0: the thickness comes from
// kBladeHalfThickness. A half length of 1.6 centred at x = 1.6 gives a blade from 0 to 3.2.
Sdf Slab(vec3 half, vec3 at, float rounding = 0.03f) {
    return Sdf::Box({half.x, half.y, kBladeHalfThickness}, rounding, B).Translated(at);
}

Sdf Grip(float from, float to, float radius) { return Sdf::Capsule({from, 0, 0}, {to, 0, 0}, radius, H); }

Sdf Bolster(float x, float radius) {
    return Sdf::Cylinder(radius, 0.06f, 0.03f, H).Rotated(kAxisZ, 90.0f).Translated(x, 0, 0);
}

// Bands of the grip's colour round a handle.
Sdf Bands(Sdf handle, float from, float to, int count, float radius) {
    for (int i = 0; i < count; ++i) {
        // Each ring sits in the middle of its equal share of the span: three bands from -1.6 to
        // -0.2 land at about -1.37, -0.9 and -0.43.
        float x = from + (to - from) * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        handle = SmoothUnion(handle, Sdf::Torus(radius, 0.04f, H).Rotated(kAxisZ, 90.0f).Translated(x, 0, 0), 0.03f);
    }
    return handle;
}

Sdf Chef() {
    // The ellipsoid is centred on the slab's top edge, so the back stays straight at y = 0.35
    // while the lower edge rises from -0.35 at the handle to about 0.17 at x = 3.2.
    Sdf blade = SmoothIntersect(Slab({1.6f, 0.35f, 0}, {1.6f, 0, 0}),
                                Sdf::Ellipsoid({3.3f, 0.72f, 1.0f}, B).Translated(0, 0.35f, 0), 0.02f);
    return Join({blade, Bolster(-0.05f, 0.22f), Grip(-1.7f, -0.1f, 0.17f)});
}

Sdf Cleaver() {
    // The quarter turn about x points the cylinder through the flat side, making a round hole near
    // the blade's far upper corner.
    Sdf blade =
        SmoothSubtract(Slab({1.4f, 0.5f, 0}, {1.45f, -0.1f, 0}, 0.05f),
                       Sdf::Cylinder(0.1f, 0.2f, 0.0f, B).Rotated(kAxisX, 90.0f).Translated(2.55f, 0.22f, 0), 0.02f);
    Sdf handle = Sdf::Box({0.8f, 0.13f, 0.11f}, 0.08f, H).Translated(-0.85f, 0.15f, 0);
    return Join({blade, handle});
}

Sdf Santoku() {
    // Here the ellipsoid's centre lies below the blade, so the lower edge stays straight and the
    // back curves down to meet it near x = 2.9.
    Sdf blade = SmoothIntersect(Slab({1.5f, 0.38f, 0}, {1.5f, 0, 0}),
                                Sdf::Ellipsoid({3.1f, 1.2f, 1.0f}, B).Translated(0, -0.8f, 0), 0.02f);
    return Join({blade, Bolster(-0.05f, 0.2f), Bands(Grip(-1.7f, -0.1f, 0.15f), -1.6f, -0.2f, 3, 0.15f)});
}

Sdf Bread() {
    Sdf blade = Slab({1.8f, 0.26f, 0}, {1.8f, 0, 0}, 0.1f);
    for (int i = 0; i < 16; ++i) {
        // Notches run from x = 0.3 to 3.3. Their centres lie 0.04 below the edge at y = -0.26, so
        // a radius of 0.07 bites about 0.03 into it.
        float x = 0.3f + 0.2f * static_cast<float>(i);
        blade = SmoothSubtract(blade, Sdf::Sphere(0.07f, B).Translated(x, -0.3f, 0), 0.02f);
    }
    Sdf handle = Sdf::Ellipsoid({0.85f, 0.2f, 0.15f}, H).Translated(-0.85f, 0, 0);
    return Join({blade, handle});
}

Sdf Paring() {
    Sdf blade = SmoothIntersect(Slab({1.0f, 0.25f, 0}, {1.0f, 0, 0}),
                                Sdf::Ellipsoid({2.1f, 0.5f, 1.0f}, B).Translated(0, 0.25f, 0), 0.02f);
    return Join({blade, Grip(-1.4f, -0.1f, 0.22f), Sdf::Sphere(0.26f, H).Translated(-1.5f, 0, 0)});
}

Sdf Butter() {
    // The disc matches the slab's half height of 0.22 and is centred just inside its end at x =
    // 2.65, which rounds the tip out to about 2.82.
    Sdf blade = SmoothUnion(
        Slab({1.3f, 0.22f, 0}, {1.35f, 0, 0}),
        Sdf::Cylinder(0.22f, kBladeHalfThickness, 0.03f, B).Rotated(kAxisX, 90.0f).Translated(2.6f, 0, 0), 0.05f);
    Sdf handle = Sdf::Box({0.85f, 0.16f, 0.12f}, 0.1f, H).Translated(-0.9f, 0, 0);
    return Join({blade, handle});
}

Sdf Heartline() {
    Sdf blade = SmoothIntersect(Slab({1.6f, 0.4f, 0}, {1.6f, 0, 0}),
                                Sdf::Ellipsoid({3.3f, 0.8f, 1.0f}, B).Translated(0, 0.4f, 0), 0.02f);
    // The cut-out is a heart: two spheres side by side for the lobes, and two capsules running
    // from them to a shared point at (0.7, 0.02).
    Sdf hole =
        Join({Sdf::Sphere(0.09f, B).Translated(0.63f, 0.15f, 0), Sdf::Sphere(0.09f, B).Translated(0.77f, 0.15f, 0),
              Sdf::Capsule({0.7f, 0.02f, 0}, {0.63f, 0.15f, 0}, 0.05f, B),
              Sdf::Capsule({0.7f, 0.02f, 0}, {0.77f, 0.15f, 0}, 0.05f, B)});
    Sdf handle = Join({Grip(-1.6f, -0.1f, 0.16f), Sdf::Sphere(0.24f, H).Translated(-1.75f, 0, 0)});
    return Join({SmoothSubtract(blade, hole, 0.01f), Bolster(-0.05f, 0.22f), handle});
}

Sdf Sword() {
    // An ellipsoid instead of a slab, so the blade is thickest in the middle and thins towards its
    // edges and point.
    Sdf blade = Sdf::Ellipsoid({1.9f, 0.3f, kBladeHalfThickness}, B).Translated(1.9f, 0, 0);
    Sdf guard = Sdf::Box({0.08f, 0.45f, 0.1f}, 0.06f, H).Translated(0.0f, 0, 0);
    Sdf handle = Bands(Grip(-1.3f, -0.1f, 0.13f), -1.2f, -0.2f, 4, 0.13f);
    return Join({blade, guard, handle, Sdf::Sphere(0.2f, H).Translated(-1.4f, 0, 0)});
}

const std::array<KnifeDesign, kKnifeCount> kKnives = {{
    {"knife_chef", "Chef", Chef},
    {"knife_cleaver", "Cleaver", Cleaver},
    {"knife_santoku", "Santoku", Santoku},
    {"knife_bread", "Bread Knife", Bread},
    {"knife_paring", "Paring Knife", Paring},
    {"knife_butter", "Butter Knife", Butter},
    {"knife_heart", "Sweetheart", Heartline},
    {"knife_sword", "Toy Sword", Sword},
}};

}  // namespace

const std::array<KnifeDesign, kKnifeCount>& KnifeDesigns() { return kKnives; }

}  // namespace bw
