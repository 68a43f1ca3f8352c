/*
 * Draws the ice creams, cupcake, donut, fruit, mushroom, cake and burger. Each painter builds its
 * parts as shapes, joins the ones that make up the outer edge into a silhouette, hands that to
 * look.Base, then paints the parts from back to front. Base has to run first, because the parts
 * are painted over what it lays down. The portrait supplies colours by part name and the look
 * turns them into a material. Y grows downwards here, so a smaller y is higher up.
 */
#include <cmath>
#include <utility>
#include <vector>

#include "content/pictures/ToyArtParts.h"

namespace bw::toy_art {
namespace {

// The ice creams put this shape in their silhouettes and PaintCone fills the same one, so cone and
// outline move together when the points change.
Shape Cone() { return Shape::Polygon({V(86, 146), V(170, 146), V(128, 238)}).Grown(6.0f); }

// The waffle cone with its topping ring, drawn under the cream.
void PaintCone(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const glm::vec4 cone = t.Color("SPECIALCONE");
    const Shape shape = Cone();
    look.Detail(c, shape, cone);
    for (int i = -2; i <= 2; ++i) {
        const float x = 128.0f + 20.0f * static_cast<float>(i);
        // Each step adds a cross centred on (x, 186), at x = 88, 108, 128, 148 and 168, and
        // together they form the lattice. The arms run past the tapering sides, so they are cut to
        // the cone shrunk by 3 px, which also leaves a plain rim.
        const Shape line = Shape::Union(Shape::Capsule(V(x - 36, 150), V(x + 36, 222), 2.5f),
                                        Shape::Capsule(V(x + 36, 150), V(x - 36, 222), 2.5f));
        c.Fill(Shape::Intersect(line, shape.Grown(-3.0f)), Shade(cone, -0.25f));
    }
    look.Detail(c, Shape::Capsule(V(84, 146), V(172, 146), 9.0f), t.Color("Topping"));
}

// A scoop whose lower edge drips in the topping colour.
void PaintScoop(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c, const Shape& scoop, float dripY) {
    look.Body(c, scoop, t.Color("Cream"));
    // The topping is the part of the scoop below dripY: the box starts there, and the two circles
    // rise 5 and 9 px above it to make the edge wavy. With dripY = 128 they peak at 123 and 119.
    // Cutting to the scoop shrunk by 2 px keeps a thin cream edge.
    look.Detail(c,
                Shape::Intersect(
                    scoop.Grown(-2.0f),
                    Shape::UnionOf({Shape::RoundedBox(V(128, dripY + 40), V(80, 40), 0.0f),
                                    Shape::Circle(V(100, dripY + 4), 9.0f), Shape::Circle(V(150, dripY + 2), 11.0f)})),
                t.Color("Topping"));
}

Shape Cherry(V at, float radius) {
    // The stem starts at the cherry's centre and ends radius + 8 px higher, so it clears the fruit
    // whatever the radius. For a radius of 15 at (128, 46) it ends at (136, 23).
    return Shape::Union(Shape::Circle(at, radius), Shape::Capsule(at, at + V(8, -radius - 8), 2.5f));
}

}  // namespace

Shape CherryCone(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape scoop = Shape::Circle(V(128, 104), 54.0f);
    const Shape cherry = Cherry(V(128, 46), 15.0f);
    const Shape all = Shape::UnionOf({Cone(), scoop, cherry});
    look.Base(c, all, t.Main());
    PaintCone(t, look, c);
    PaintScoop(t, look, c, scoop, 128.0f);
    look.Body(c, cherry, t.Color("Cherry"));
    look.Face(c, V(128, 100), 0.8f);
    return all;
}

Shape DoubleScoop(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape lower = Shape::Circle(V(128, 118), 46.0f);
    const Shape upper = Shape::Circle(V(128, 66), 38.0f);
    const Shape cherry = Cherry(V(128, 24), 12.0f);
    const Shape all = Shape::UnionOf({Cone(), lower, upper, cherry});
    look.Base(c, all, t.Main());
    PaintCone(t, look, c);
    PaintScoop(t, look, c, lower, 138.0f);
    // The upper scoop reaches down to y 104 and the lower one starts at 72, so this must follow
    // PaintScoop to sit in front.
    look.Body(c, upper, t.Color("Topping"));
    look.Body(c, cherry, t.Color("Cherry"));
    look.Face(c, V(128, 116), 0.7f);
    return all;
}

Shape SoftServe(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape swirl = Shape::UnionOf({Shape::Ellipse(V(128, 132), V(56, 22)), Shape::Ellipse(V(128, 104), V(44, 20)),
                                        Shape::Ellipse(V(128, 78), V(32, 17)),
                                        Shape::Polygon({V(110, 70), V(146, 70), V(128, 36)}).Grown(4.0f)});
    const Shape cherry = Cherry(V(128, 30), 11.0f);
    const Shape all = Shape::UnionOf({Cone(), swirl, cherry});
    look.Base(c, all, t.Main());
    PaintCone(t, look, c);
    look.Body(c, swirl, t.Color("Cream"));
    for (const float y : {116.0f, 90.0f}) {
        // Each groove's circle is centred 30 px above y with radius 40, so it bottoms out at y +
        // 10. That gives 126 and 100, just under the lower edges of the middle and top tiers at
        // 124 and 95.
        c.Fill(Shape::Intersect(swirl.Grown(-3.0f), Shape::Arc(V(128, y - 30), 40.0f, 3.0f, kPi * 0.25f, kPi * 0.75f)),
               Shade(t.Color("Cream"), -0.2f));
    }
    look.Body(c, cherry, t.Color("Cherry"));
    return all;
}

Shape Cupcake(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape wrapper = Shape::Polygon({V(72, 150), V(184, 150), V(168, 222), V(88, 222)}).Grown(6.0f);
    const Shape frosting = Shape::UnionOf({Shape::Circle(V(84, 138), 28.0f), Shape::Circle(V(172, 138), 28.0f),
                                           Shape::Circle(V(128, 112), 48.0f), Shape::Circle(V(128, 74), 22.0f)});
    const Shape cherry = Cherry(V(128, 42), 15.0f);
    const Shape all = Shape::UnionOf({wrapper, frosting, cherry});
    look.Base(c, all, t.Main());
    const glm::vec4 paper = t.Color("Wrapper");
    look.Detail(c, wrapper, paper);
    for (int i = 0; i < 5; ++i) {
        const float x = 90.0f + 19.0f * static_cast<float>(i);
        c.Fill(Shape::Intersect(wrapper.Grown(-3.0f), Shape::Capsule(V(x, 150), V(x + 4.0f, 226), 3.0f)),
               Shade(paper, -0.2f));
    }
    look.Body(c, frosting, t.Color("Frosting"));
    const glm::vec4 sprinkles = Shade(t.Color("Sprinkles"), -0.15f);
    for (int i = 0; i < 8; ++i) {
        // (i * 5) % 3 runs 0, 2, 1 and repeats, so neighbouring sprinkles sit at y 104, 128 and
        // 116 instead of in a row. They are not clipped, so these positions have to stay within
        // the frosting.
        const V at(90.0f + 10.0f * static_cast<float>(i), 104.0f + 12.0f * static_cast<float>((i * 5) % 3));
        c.Fill(Shape::Capsule(at, at + V(6.0f, (i % 2 == 0) ? 4.0f : -4.0f), 3.0f), sprinkles);
    }
    look.Body(c, cherry, t.Color("Cherry"));
    look.Face(c, V(128, 182), 0.8f);
    return all;
}

Shape Donut(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape hole = Shape::Ellipse(V(128, 132), V(30, 18));
    // The hole is cut out before Base sees the dough, so the outline and the returned silhouette
    // are rings too.
    const Shape dough = Shape::Subtract(Shape::Ellipse(V(128, 144), V(104, 74)), hole);
    look.Base(c, dough, t.Main());
    look.Body(c, dough, t.Color("Dough"));
    const Shape icing =
        Shape::Subtract(Shape::UnionOf({Shape::Ellipse(V(128, 134), V(94, 58)), Shape::Circle(V(66, 178), 12.0f),
                                        Shape::Circle(V(150, 190), 14.0f), Shape::Circle(V(192, 168), 10.0f)}),
                        hole.Grown(6.0f));
    look.Body(c, icing, t.Color("Icing"));
    const glm::vec4 sprinkles = Shade(t.Color("Sprinkles"), -0.15f);
    for (int i = 0; i < 12; ++i) {
        const float a = kPi * 2.0f * static_cast<float>(i) / 12.0f;
        // Even sprinkles lie at 0.78 and odd ones at 0.55 of a 90 by 56 ellipse. The inner ellipse
        // is thus 49.5 by 30.8, which starts its sprinkles outside the icing's 36 by 24 hole.
        const float r = i % 2 == 0 ? 0.78f : 0.55f;
        const V at = V(128, 134) + V(std::cos(a) * 90.0f * r, std::sin(a) * 56.0f * r);
        c.Fill(Shape::Capsule(at, at + V(7.0f, (i % 3 == 0) ? 4.0f : -4.0f), 3.0f), sprinkles);
    }
    return dough;
}

Shape Apple(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape body = Shape::SmoothUnion(Shape::Circle(V(100, 150), 62.0f), Shape::Circle(V(156, 150), 62.0f), 20.0f);
    const Shape stem = Shape::Capsule(V(128, 92), V(136, 52), 7.0f);
    const Shape leaf = Shape::Ellipse(V(162, 60), V(26, 12)).Rotated(V(162, 60), -0.4f);
    const Shape all = Shape::Union(Shape::Union(body, stem), leaf);
    look.Base(c, all, t.Main());
    // Stem and leaf go in before the body so that the skin covers the stem's foot.
    look.Detail(c, stem, t.Color("Stem"));
    look.Detail(c, leaf, t.Color("Leaf"));
    look.Body(c, body, t.Color("Skin"));
    look.Face(c, V(128, 156), 1.15f);
    return all;
}

Shape Strawberry(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape berry = Shape::SmoothUnion(Shape::Circle(V(128, 118), 72.0f), Shape::Circle(V(128, 218), 16.0f), 50.0f);
    const Shape leaves =
        Shape::Union(Shape::Star(V(128, 58), 50.0f, 20.0f, 5, 6.0f, kPi), Shape::Capsule(V(128, 52), V(134, 22), 6.0f));
    const Shape all = Shape::Union(berry, leaves);
    look.Base(c, all, t.Main());
    look.Body(c, berry, t.Color("Berry"));
    const glm::vec4 seeds = Shade(t.Color("Seeds"), -0.1f);
    for (int row = 0; row < 5; ++row) {
        for (int k = 0; k < 5; ++k) {
            const V at(76.0f + 26.0f * static_cast<float>(k) + (row % 2 == 0 ? 0.0f : 13.0f),
                       96.0f + 26.0f * static_cast<float>(row));
            // Odd rows shift by 13 px, half the spacing. The grid is wider than the berry, so
            // seeds at the edge are cut and those outside vanish: the last one of row 3, at (193,
            // 174), is 86 px from the centre of a circle of radius 72.
            c.Fill(Shape::Intersect(berry.Grown(-8.0f), Shape::Ellipse(at, V(4.0f, 6.0f))), seeds);
        }
    }
    look.Detail(c, leaves, t.Color("Leaves"));
    return all;
}

Shape Mushroom(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    // The box keeps only y 40 to 134 of the ellipse, which gives the flat underside. Growing by 4
    // px moves that edge to 138, past the stem's top at 136; without it the two parts would not
    // meet.
    const Shape cap =
        Shape::Intersect(Shape::Ellipse(V(128, 128), V(108, 88)), Shape::RoundedBox(V(128, 84), V(120, 50), 0.0f))
            .Grown(4.0f);
    const Shape stem = Shape::RoundedBox(V(128, 186), V(42, 50), 22.0f);
    const Shape all = Shape::Union(cap, stem);
    look.Base(c, all, t.Main());
    look.Body(c, stem, t.Color("Stem"));
    look.Body(c, cap, t.Color("Cap"));
    const Shape spots = Shape::UnionOf({Shape::Circle(V(128, 68), 16.0f), Shape::Circle(V(70, 98), 13.0f),
                                        Shape::Circle(V(186, 98), 13.0f), Shape::Circle(V(98, 60), 8.0f),
                                        Shape::Circle(V(162, 62), 9.0f)});
    look.Detail(c, Shape::Intersect(spots, cap.Grown(-4.0f)), t.Color("Spots"));
    look.Face(c, V(128, 178), 0.7f);
    return all;
}

Shape Cake(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape lower = Shape::RoundedBox(V(128, 192), V(94, 38), 12.0f);
    const Shape upper = Shape::RoundedBox(V(128, 128), V(66, 30), 12.0f);
    const Shape candle = Shape::RoundedBox(V(128, 78), V(8, 22), 3.0f);
    const Shape flame = Shape::Ellipse(V(128, 44), V(9, 13));
    const Shape all = Shape::UnionOf({lower, upper, candle, flame});
    look.Base(c, all, t.Main());
    const glm::vec4 sponge = t.Color("Sponge");
    const glm::vec4 icing = t.Color("Icing");
    look.Body(c, lower, sponge);
    look.Body(c, upper, sponge);
    // Each pair is the height of an icing band and half the width of its tier. The band at y 160
    // covers the seam where the tiers overlap, between 154 and 158, and the circles placed by half
    // become its drips.
    for (const auto& [y, half] : {std::pair{160.0f, 94.0f}, std::pair{102.0f, 66.0f}}) {
        const Shape band = Shape::UnionOf({Shape::RoundedBox(V(128, y), V(half, 8), 8.0f),
                                           Shape::Circle(V(128 - half * 0.5f, y + 8), 8.0f),
                                           Shape::Circle(V(128 + half * 0.4f, y + 10), 9.0f)});
        look.Detail(c, band, icing);
    }
    // The candle follows the icing because its foot at y 100 stands in front of the upper band,
    // which spans 94 to 110.
    look.Detail(c, candle, t.Color("Candle"));
    look.Body(c, flame, t.Color("Flame"));
    return all;
}

Shape Burger(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape bottom = Shape::RoundedBox(V(128, 206), V(86, 18), 14.0f);
    const Shape patty = Shape::RoundedBox(V(128, 178), V(92, 14), 12.0f);
    const Shape cheese =
        Shape::Polygon({V(40, 158), V(216, 158), V(186, 182), V(150, 162), V(112, 186), V(70, 162)}).Grown(3.0f);
    std::vector<Shape> waves;
    // The circles are 21 px apart and 24 px wide, so they overlap into one unbroken frill from x
    // 32 to 224.
    for (int i = 0; i < 9; ++i) waves.push_back(Shape::Circle(V(44.0f + 21.0f * static_cast<float>(i), 152), 12.0f));
    const Shape lettuce = Shape::UnionOf(waves);
    const Shape top =
        Shape::Intersect(Shape::Ellipse(V(128, 148), V(88, 86)), Shape::RoundedBox(V(128, 96), V(100, 50), 0.0f))
            .Grown(4.0f);
    const Shape all = Shape::UnionOf({bottom, patty, cheese, lettuce, top});
    look.Base(c, all, t.Main());
    const glm::vec4 bun = t.Color("Bun");
    look.Body(c, bottom, bun);
    look.Body(c, patty, t.Color("Patty"));
    look.Detail(c, lettuce, t.Color("Lettuce"));
    look.Detail(c, cheese, t.Color("Cheese"));
    // The top bun reaches down to y 150 and the lettuce starts at 140, so it is painted last to
    // rest on the filling.
    look.Body(c, top, bun);
    const glm::vec4 seeds = Shade(t.Color("Seeds"), -0.1f);
    for (const V at : {V(98, 90), V(128, 76), V(158, 90), V(112, 112), V(146, 112), V(80, 116), V(176, 116)}) {
        c.Fill(Shape::Ellipse(at, V(6.0f, 4.0f)).Rotated(at, 0.4f), seeds);
    }
    return all;
}

}  // namespace bw::toy_art
