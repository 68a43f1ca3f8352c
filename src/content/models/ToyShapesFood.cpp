/*
 * Builds food toys as distance fields in toy units, standing on y = 0. Solid parts are stacked
 * with small overlaps so that they blend into one piece, and details such as seeds, icing and
 * sprinkles are painted on without adding volume. DotRing supplies the painted dots; SoftServe and
 * Scoops are the alternative tops for IceCream. A later Paint covers an earlier one, so broad
 * patches come first and dots last. The slot names are returned in the order of the local enum.
 */
#include <cmath>

#include "content/models/ToyShapeParts.h"
#include "content/models/ToyShapes.h"

namespace bw::shapes {
namespace {

using glm::vec3;
constexpr vec3 kAxisZ(0, 0, 1);

Sdf Ball(float radius, vec3 at, int slot) { return Sdf::Sphere(radius, slot).Translated(at); }

// Small dots spread round a ring at `height`, for seeds and sprinkles painted on a surface.
Sdf DotRing(int count, float ringRadius, float height, float dotRadius, float turn) {
    // The first dot seeds the union, so the result has at least one dot even for a count below
    // one. The slot 0 given to the dots is a filler, as Paint is told the slot separately.
    Sdf dots = Ball(dotRadius, {ringRadius, height, 0}, 0);
    for (int i = 1; i < count; ++i) {
        float angle = turn + 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        dots = Union(dots, Ball(dotRadius, {ringRadius * std::cos(angle), height, ringRadius * std::sin(angle)}, 0));
    }
    return dots;
}

Sdf SoftServe(int slot) {
    // Three rings shrink as they rise. Their centres are 0.13 and 0.12 apart, less than a ring is
    // thick, so they merge into a swirl. The cone closes the tip at 0.98 + 0.08 = 1.06.
    return Blend({Sdf::Torus(0.17f, 0.08f, slot).Translated(0, 0.62f, 0),
                  Sdf::Torus(0.12f, 0.075f, slot).Translated(0, 0.75f, 0),
                  Sdf::Torus(0.06f, 0.07f, slot).Translated(0, 0.87f, 0),
                  Sdf::Cone(0.08f, 0.0f, 0.08f, slot).Translated(0, 0.98f, 0)},
                 0.05f);
}

Sdf Scoops(bool two, int slot, int dripSlot) {
    // The ring round the lower half of the scoop is recoloured as drips. The second scoop is made
    // wholly of the drip slot, so it shares that material.
    Sdf cream = Paint(Ball(0.25f, {0, 0.66f, 0}, slot), Sdf::Torus(0.23f, 0.05f, 0).Translated(0, 0.58f, 0), dripSlot);
    return two ? SmoothUnion(cream, Ball(0.21f, {0, 0.96f, 0}, dripSlot), 0.06f) : cream;
}

}  // namespace

ToyShape IceCream(int style) {
    enum { Cone, Cream, Topping, Cherry };
    // The arguments are bottom radius, top radius and half height: the cone widens from 0.09 to
    // 0.23 and spans 0 to 0.56.
    Sdf cone = Sdf::Cone(0.09f, 0.23f, 0.28f, Cone).Translated(0, 0.28f, 0);
    cone = Paint(cone, Sdf::Torus(0.2f, 0.03f, 0).Translated(0, 0.5f, 0), Topping);
    // A style other than 1 or 2 gives a single scoop.
    Sdf cream = style == 2 ? SoftServe(Cream) : Scoops(style == 1, Cream, Topping);
    // The heights sink the cherry 0.03 into the top. One scoop ends at 0.91 and the cherry starts
    // at 0.95 - 0.07 = 0.88; two scoops give 1.17 and 1.14, soft serve 1.06 and 1.03. Move it
    // whenever a top changes height.
    Sdf cherry = Ball(0.07f, {0, style == 1 ? 1.21f : (style == 2 ? 1.1f : 0.95f), 0}, Cherry);
    return {FlatBase(Join({SmoothUnion(cone, cream, 0.03f), SmoothUnion(cream, cherry, 0.02f)})),
            {"SPECIALCONE", "Cream", "Topping", "Cherry"}};
}

ToyShape Cupcake() {
    enum { Wrapper, Frosting, Cherry, Sprinkles };
    Sdf wrapper = Sdf::Cone(0.24f, 0.31f, 0.17f, Wrapper).Translated(0, 0.17f, 0);
    Sdf frosting =
        Blend({Sdf::Torus(0.22f, 0.11f, Frosting).Translated(0, 0.4f, 0),
               Sdf::Torus(0.13f, 0.1f, Frosting).Translated(0, 0.54f, 0), Ball(0.11f, {0, 0.64f, 0}, Frosting)},
              0.06f);
    // Dots show only where they cross the surface. The lower ones lie 0.094 from the middle of a
    // ring 0.11 thick, so with their radius of 0.03 they reach 0.124 and break through. Dots set
    // deeper would vanish.
    frosting =
        Paint(frosting, Union(DotRing(9, 0.3f, 0.45f, 0.03f, 0.0f), DotRing(7, 0.2f, 0.6f, 0.03f, 0.4f)), Sprinkles);
    Sdf cherry = Ball(0.075f, {0, 0.8f, 0}, Cherry);
    return {FlatBase(Join({SmoothUnion(wrapper, frosting, 0.03f), SmoothUnion(frosting, cherry, 0.02f)})),
            {"Wrapper", "Frosting", "Cherry", "Sprinkles"}};
}

ToyShape Donut() {
    enum { Dough, Icing, Sprinkles };
    Sdf donut = Sdf::Torus(0.3f, 0.15f, Dough).Translated(0, 0.15f, 0);
    // The box covers y from 0.2 to 0.4, so the icing takes the top third of a donut that is 0.3
    // tall.
    donut = Paint(donut, Sdf::Box({0.6f, 0.1f, 0.6f}, 0.0f, 0).Translated(0, 0.3f, 0), Icing);
    donut =
        Paint(donut, Union(DotRing(10, 0.38f, 0.26f, 0.035f, 0.0f), DotRing(8, 0.24f, 0.28f, 0.035f, 0.3f)), Sprinkles);
    return {FlatBase(donut), {"Dough", "Icing", "Sprinkles"}};
}

ToyShape Apple() {
    enum { Skin, Stem, Leaf };
    // The two balls offset along x overlap into a broad body, and the third fills out the front.
    Sdf body = SmoothUnion(Ball(0.3f, {0.07f, 0.33f, 0}, Skin).MirroredX(), Ball(0.28f, {0, 0.33f, 0.05f}, Skin), 0.1f);
    // The cutter has the Skin slot too, so the dimple brings in no other material.
    body = SmoothSubtract(body, Ball(0.08f, {0, 0.66f, 0.02f}, Skin), 0.06f);
    // The stem starts at 0.56, below the dimple's floor at 0.66 - 0.08 = 0.58, so it stays rooted
    // in the fruit.
    Sdf stem = Sdf::Capsule({0, 0.56f, 0.02f}, {0.04f, 0.78f, 0.02f}, 0.025f, Stem);
    Sdf leaf = Sdf::Ellipsoid({0.11f, 0.02f, 0.05f}, Leaf).Rotated(kAxisZ, 25.0f).Translated(0.1f, 0.72f, 0.02f);
    return {FlatBase(Join({body, SmoothUnion(stem, leaf, 0.02f)})), {"Skin", "Stem", "Leaf"}};
}

ToyShape Strawberry() {
    enum { Berry, Seeds, Leaves };
    // The blend width of 0.35 is larger than either radius on purpose: it fills the space between
    // the big and the small ball, giving a taper instead of two lumps.
    Sdf berry = SmoothUnion(Ball(0.3f, {0, 0.46f, 0}, Berry), Ball(0.1f, {0, 0.1f, 0}, Berry), 0.35f);
    berry = Paint(berry,
                  Union(DotRing(8, 0.3f, 0.45f, 0.03f, 0.0f),
                        Union(DotRing(7, 0.25f, 0.28f, 0.03f, 0.4f), DotRing(6, 0.22f, 0.62f, 0.03f, 0.2f))),
                  Seeds);
    Sdf leaf = Sdf::Ellipsoid({0.07f, 0.025f, 0.16f}, Leaves).Translated(0, 0.74f, 0.1f);
    Sdf leaves = leaf;
    // The leaf is offset along z before it is copied, so turns of 72 degrees about y spread five
    // leaves round the stem. `leaf` itself stays unturned, which keeps the angles from adding up.
    for (int i = 1; i < 5; ++i) leaves = Union(leaves, leaf.Rotated({0, 1, 0}, 72.0f * static_cast<float>(i)));
    Sdf stem = Sdf::Capsule({0, 0.72f, 0}, {0, 0.86f, 0}, 0.03f, Leaves);
    return {FlatBase(Join({SmoothUnion(berry, leaves, 0.02f), stem})), {"Berry", "Seeds", "Leaves"}};
}

ToyShape Mushroom() {
    enum { Cap, Spots, Stem, Eyes };
    Sdf stem = Sdf::Cylinder(0.14f, 0.22f, 0.06f, Stem).Translated(0, 0.22f, 0);
    // Cutting just below the centre leaves a dome with a flat underside at 0.38. The stem reaches
    // 0.44, so the two overlap.
    Sdf cap = CutAtHeight(Sdf::Ellipsoid({0.4f, 0.26f, 0.4f}, Cap).Translated(0, 0.4f, 0), 0.38f, false);
    cap = Paint(cap, Union(DotRing(6, 0.3f, 0.5f, 0.06f, 0.2f), Ball(0.07f, {0, 0.66f, 0}, 0)), Spots);
    Sdf eyes = SpherePair({0.05f, 0.26f, 0.13f}, 0.025f, Eyes);
    return {FlatBase(Join({SmoothUnion(stem, cap, 0.04f), eyes})), {"Cap", "Spots", "Stem", "Eyes"}};
}

ToyShape Cake() {
    enum { Sponge, Icing, Candle, Flame };
    Sdf tiers = SmoothUnion(Sdf::Cylinder(0.38f, 0.16f, 0.05f, Sponge).Translated(0, 0.16f, 0),
                            Sdf::Cylinder(0.27f, 0.13f, 0.05f, Sponge).Translated(0, 0.44f, 0), 0.03f);
    // The rings have the same radii as the tiers and sit near their top edges, so they paint the
    // rims.
    tiers = Paint(
        tiers,
        Union(Sdf::Torus(0.38f, 0.06f, 0).Translated(0, 0.3f, 0), Sdf::Torus(0.27f, 0.06f, 0).Translated(0, 0.56f, 0)),
        Icing);
    // The slab from 0.56 to 0.60 takes in the upper tier's top at 0.57, which the ring alone would
    // leave bare in the middle.
    tiers = Paint(tiers, Sdf::Box({0.5f, 0.02f, 0.5f}, 0.0f, 0).Translated(0, 0.58f, 0), Icing);
    Sdf candle = Sdf::Cylinder(0.035f, 0.1f, 0.01f, Candle).Translated(0, 0.66f, 0);
    Sdf flame = Sdf::Ellipsoid({0.04f, 0.06f, 0.04f}, Flame).Translated(0, 0.8f, 0);
    return {FlatBase(Join({SmoothUnion(tiers, candle, 0.01f), SmoothUnion(candle, flame, 0.01f)})),
            {"Sponge", "Icing", "Candle", "Flame"}};
}

ToyShape Burger() {
    enum { Bun, Patty, Lettuce, Cheese, Seeds };
    Sdf bottom = Sdf::Cylinder(0.34f, 0.08f, 0.07f, Bun).Translated(0, 0.08f, 0);
    Sdf patty = Sdf::Cylinder(0.36f, 0.06f, 0.05f, Patty).Translated(0, 0.21f, 0);
    Sdf lettuce = Sdf::Cylinder(0.38f, 0.03f, 0.03f, Lettuce).Translated(0, 0.3f, 0);
    // Turned by 45 degrees, the square's corners reach about 0.42 and stick out past the lettuce
    // at 0.38.
    Sdf cheese = Sdf::Box({0.3f, 0.025f, 0.3f}, 0.015f, Cheese).Rotated({0, 1, 0}, 45.0f).Translated(0, 0.28f, 0);
    Sdf top = CutAtHeight(Sdf::Ellipsoid({0.35f, 0.22f, 0.35f}, Bun).Translated(0, 0.33f, 0), 0.33f, false);
    top = Paint(top, Union(DotRing(7, 0.2f, 0.5f, 0.03f, 0.0f), Ball(0.03f, {0, 0.55f, 0}, 0)), Seeds);
    // The layers overlap or just meet: bun to 0.16, patty from 0.15 to 0.27, lettuce to 0.33, top
    // from 0.33. The blend is kept small so that the seams between them stay visible.
    return {FlatBase(Blend({bottom, patty, lettuce, cheese, top}, 0.015f)),
            {"Bun", "Patty", "Lettuce", "Cheese", "Seeds"}};
}

}  // namespace bw::shapes
