/*
 * Draws the castle, heart, star, vehicles, house, phones, robot and teapot. Each painter builds
 * its parts, joins them into a silhouette, calls look.Base with it and then paints from back to
 * front, so that later parts hide the inner ends of earlier ones. Parts that should carry the
 * toy's material go through the look, while eyes, mouths, tyres and window frames are filled
 * straight on the canvas in flat colours. Coordinates are fixed numbers, so parts that touch have
 * to be moved together.
 */
#include <vector>

#include "content/pictures/Pictures.h"
#include "content/pictures/ToyArtParts.h"

namespace bw::toy_art {
namespace {

// Two wheels with hubs, in the wheels' colour.
void PaintWheels(const ToyPortrait& t, PictureCanvas& c, V left, V right, float radius) {
    // Tyre and hub share one model colour, so the tyre is darkened to tell them apart. A radius of
    // 22 gives a hub of 9.9.
    const glm::vec4 tyre = Shade(t.Color("Wheels"), -0.45f);
    for (const V at : {left, right}) {
        c.Fill(Shape::Circle(at, radius), tyre);
        c.Fill(Shape::Circle(at, radius * 0.45f), t.Color("Wheels"));
    }
}

// The phone: a case around the phone screen picture; `ears` adds the kitty case's ears.
Shape PaintPhone(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c, bool ears) {
    Shape body = Shape::RoundedBox(V(128, 136), V(62, 100), 24.0f);
    if (ears) {
        // The ears join the body before Base runs, so the outline, the case fill and the returned
        // silhouette all include them.
        body = Shape::SmoothUnion(
            body, Mirrored([](float s) {
                return Shape::Polygon({V(128 + s * 62, 60), V(128 + s * 58, 12), V(128 + s * 22, 40)}).Grown(5.0f);
            }),
            6.0f);
    }
    look.Base(c, body, t.Main());
    look.Body(c, body, t.Color("Case"));
    const V screenMin(80, 52);
    const V screenSize(96, 160);
    // Half the screen size plus 3 px gives an ink plate from (77, 49) to (179, 215), which leaves
    // a 3 px frame around the picture drawn over it next.
    c.Fill(Shape::RoundedBox(screenMin + screenSize * 0.5f, screenSize * 0.5f + 3.0f, 12.0f), kInk);
    c.Draw(PictureCanvas::FromTexture(*Pictures::PhoneScreen(PhoneScreenState::Normal)), screenMin, screenSize);
    look.Detail(c, Shape::Capsule(V(116, 224), V(140, 224), 4.0f), t.Color("Buttons"));
    look.Detail(c, Shape::RoundedBox(V(192, 112), V(5, 16), 4.0f), t.Color("Buttons"));
    return body;
}

}  // namespace

Shape Castle(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    // Cuts two notches into the top edge, halfway between the centre and each side, leaving three
    // teeth. The cutting box is centred on the edge, so only its lower 10 px bite into the block.
    // For the walls, with half = (86, 36), the notches are 34.4 px wide and centred on x = 85 and
    // 171.
    auto crenellated = [](V center, V half) {
        Shape block = Shape::RoundedBox(center, half, 5.0f);
        const float top = center.y - half.y;
        for (const float f : {-0.5f, 0.5f}) {
            block =
                Shape::Subtract(block, Shape::RoundedBox(V(center.x + f * half.x, top), V(half.x * 0.2f, 10.0f), 2.0f));
        }
        return block;
    };
    const Shape walls = crenellated(V(128, 192), V(86, 36));
    const Shape towers = Shape::UnionOf(
        {crenellated(V(46, 164), V(24, 64)), crenellated(V(210, 164), V(24, 64)), crenellated(V(128, 138), V(38, 90))});
    const Shape flag = Shape::Union(Shape::Capsule(V(128, 48), V(128, 14), 3.0f),
                                    Shape::Polygon({V(130, 14), V(164, 22), V(130, 32)}).Grown(2.0f));
    const Shape all = Shape::UnionOf({walls, towers, flag});
    look.Base(c, all, t.Main());
    look.Detail(c, flag, t.Color("Flag"));
    look.Body(c, towers, t.Color("Towers"));
    // Towers and walls share their bottom at y 228, but the walls rise only to 156. Painted after
    // the towers, they stand in front and leave the tower tops visible.
    look.Body(c, walls, t.Color("Walls"));
    look.Detail(c, Shape::Union(Shape::Circle(V(128, 200), 18.0f), Shape::RoundedBox(V(128, 216), V(18, 14), 0.0f)),
                t.Color("Door"));
    for (const V at : {V(46, 140), V(210, 140), V(128, 100)}) c.Fill(Shape::RoundedBox(at, V(6, 11), 5.0f), kInk);
    return all;
}

Shape Heart(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape heart = Shape::Heart(V(128, 132), 190.0f);
    look.Base(c, heart, t.Main());
    look.Body(c, heart, t.Color("Heart"));
    c.Fill(Shape::Circle(V(84, 88), 14.0f), WithAlpha(t.Color("Shine"), 0.8f));
    // look.Face has a fixed pink for its cheeks; drawing the face piece by piece lets the model's
    // Cheeks colour through.
    for (const float side : {-1.0f, 1.0f}) {
        c.Fill(Shape::Ellipse(V(128 + side * 46, 150), V(14, 9)), Shade(t.Color("Cheeks"), -0.1f));
    }
    Eyes(c, V(128, 128), 26.0f, 1.1f);
    c.Fill(Shape::Arc(V(128, 142), 11.0f, 5.0f, kPi * 0.15f, kPi * 0.85f), kInk);
    return heart;
}

Shape Star(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    // The numbers after the centre make a star with tips 110 px out and inner corners 60 px out,
    // five points and softened corners.
    const Shape star = Shape::Star(V(128, 138), 110.0f, 60.0f, 5, 16.0f);
    look.Base(c, star, t.Main());
    look.Body(c, star, t.Color("Star"));
    for (const float side : {-1.0f, 1.0f}) {
        c.Fill(Shape::Ellipse(V(128 + side * 40, 160), V(13, 8)), Shade(t.Color("Cheeks"), -0.1f));
    }
    Eyes(c, V(128, 140), 24.0f, 1.0f);
    c.Fill(Shape::Arc(V(128, 154), 10.0f, 5.0f, kPi * 0.15f, kPi * 0.85f), kInk);
    return star;
}

Shape Car(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape body = Shape::SmoothUnion(Shape::RoundedBox(V(128, 156), V(98, 34), 26.0f),
                                          Shape::RoundedBox(V(124, 110), V(58, 34), 26.0f), 10.0f);
    // The wheel centres appear here and again in the PaintWheels call, and the two must match.
    // This radius is 24 and the painted one 22, so a 2 px ring of what Base drew stays visible
    // below the body.
    const Shape wheels = Shape::Union(Shape::Circle(V(76, 190), 24.0f), Shape::Circle(V(180, 190), 24.0f));
    const Shape all = Shape::Union(body, wheels);
    look.Base(c, all, t.Main());
    look.Body(c, body, t.Color("Body"));
    look.Detail(c,
                Shape::Union(Shape::RoundedBox(V(100, 110), V(22, 20), 10.0f),
                             Shape::RoundedBox(V(150, 110), V(22, 20), 10.0f)),
                t.Color("Windows"));
    PaintWheels(t, c, V(76, 190), V(180, 190), 22.0f);
    look.Detail(c, Shape::Ellipse(V(218, 150), V(8, 10)), t.Color("Lights"));
    return all;
}

Shape Bus(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape body = Shape::RoundedBox(V(128, 140), V(106, 62), 22.0f);
    const Shape wheels = Shape::Union(Shape::Circle(V(70, 204), 24.0f), Shape::Circle(V(186, 204), 24.0f));
    const Shape all = Shape::Union(body, wheels);
    look.Base(c, all, t.Main());
    look.Body(c, body, t.Color("Body"));
    std::vector<Shape> windows;
    for (int i = 0; i < 4; ++i)
        windows.push_back(Shape::RoundedBox(V(54.0f + 42.0f * static_cast<float>(i), 116), V(16, 18), 7.0f));
    // The loop's windows stand at x = 54, 96, 138 and 180; this narrower one at 218 sits near the
    // front edge at 234, on the same side as the light.
    windows.push_back(Shape::RoundedBox(V(218, 116), V(10, 20), 6.0f));
    look.Detail(c, Shape::UnionOf(windows), t.Color("Windows"));
    PaintWheels(t, c, V(70, 204), V(186, 204), 22.0f);
    look.Detail(c, Shape::Circle(V(224, 170), 9.0f), t.Color("Lights"));
    return all;
}

Shape Rocket(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape body = Shape::SmoothUnion(Shape::Capsule(V(128, 176), V(128, 112), 46.0f),
                                          Shape::Polygon({V(84, 100), V(172, 100), V(128, 20)}).Grown(4.0f), 24.0f);
    const Shape fins = Mirrored([](float s) {
        return Shape::Polygon({V(128 + s * 40, 150), V(128 + s * 84, 210), V(128 + s * 84, 238), V(128 + s * 36, 212)})
            .Grown(5.0f);
    });
    const Shape all = Shape::Union(body, fins);
    look.Base(c, all, t.Main());
    // The fins' upper inner corners are 40 px from the middle, inside the body's 46 px radius, so
    // painting the body next hides the join.
    look.Body(c, fins, t.Color("Fins"));
    look.Body(c, body, t.Color("Body"));
    // The nose is the body's own tip down to y 80, so its sides follow the hull whatever shape the
    // blend gives them.
    look.Detail(c, Shape::Intersect(body.Grown(-2.0f), Shape::RoundedBox(V(128, 40), V(60, 40), 0.0f)),
                t.Color("Nose"));
    // This 24 px disc lies under an 18 px pane, which leaves a dark frame 6 px wide.
    c.Fill(Shape::Circle(V(128, 128), 24.0f), Shade(t.Color("Body"), -0.45f));
    look.Detail(c, Shape::Circle(V(128, 128), 18.0f), t.Color("Window"));
    c.Fill(Shape::Circle(V(121, 121), 5.0f), Hex(0xFFFFFF, 0.85f));
    return all;
}

Shape House(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape walls = Shape::RoundedBox(V(128, 178), V(78, 58), 8.0f);
    const Shape roof = Shape::Polygon({V(32, 130), V(224, 130), V(128, 42)}).Grown(8.0f);
    const Shape chimney = Shape::RoundedBox(V(178, 70), V(13, 28), 4.0f);
    const Shape all = Shape::UnionOf({walls, roof, chimney});
    look.Base(c, all, t.Main());
    // The chimney's foot ends at y 98 behind the roof slope, and the walls start at 120, above the
    // eaves at 130. Painting the roof after both covers these ends.
    look.Body(c, chimney, t.Color("Chimney"));
    look.Body(c, walls, t.Color("Walls"));
    look.Body(c, roof, t.Color("Roof"));
    look.Detail(c, Shape::RoundedBox(V(128, 206), V(19, 30), 9.0f), t.Color("Door"));
    look.Detail(
        c,
        Shape::Union(Shape::RoundedBox(V(82, 176), V(19, 19), 5.0f), Shape::RoundedBox(V(174, 176), V(19, 19), 5.0f)),
        t.Color("Windows"));
    return all;
}

Shape Phone(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) { return PaintPhone(t, look, c, false); }

Shape KittyPhone(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) { return PaintPhone(t, look, c, true); }

Shape Robot(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape head = Shape::RoundedBox(V(128, 82), V(52, 38), 16.0f);
    const Shape body = Shape::RoundedBox(V(128, 164), V(60, 46), 18.0f);
    const Shape antenna = Shape::Union(Shape::Capsule(V(128, 44), V(128, 22), 4.0f), Shape::Circle(V(128, 18), 10.0f));
    const Shape limbs = Shape::Union(
        Mirrored([](float s) { return Shape::Capsule(V(128 + s * 62, 138), V(128 + s * 86, 186), 11.0f); }),
        Mirrored([](float s) { return Shape::RoundedBox(V(128 + s * 30, 226), V(17, 16), 6.0f); }));
    const Shape all = Shape::UnionOf({head, body, antenna, limbs});
    look.Base(c, all, t.Main());
    look.Detail(c, antenna, t.Color("Antenna"));
    look.Body(c, limbs, t.Color("Limbs"));
    look.Body(c, body, t.Color("Body"));
    // Head and body share a colour but are painted apart, because the gradient is fitted to each
    // shape's own bounds. One joint fill would shade them as a single block.
    look.Body(c, head, t.Color("Body"));
    look.Detail(c, Shape::RoundedBox(V(128, 166), V(30, 22), 8.0f), t.Color("Panel"));
    for (const float side : {-1.0f, 1.0f}) {
        c.Fill(Shape::Circle(V(128 + side * 22, 80), 13.0f), t.Color("Eyes"));
        c.Fill(Shape::Circle(V(128 + side * 22, 80), 7.0f), kInk);
    }
    c.Fill(Shape::Arc(V(128, 94), 10.0f, 4.0f, kPi * 0.15f, kPi * 0.85f), kInk);
    return all;
}

Shape Boat(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape hull = Shape::Polygon({V(24, 148), V(232, 148), V(200, 212), V(58, 212)}).Grown(6.0f);
    const Shape cabin = Shape::RoundedBox(V(118, 118), V(54, 32), 14.0f);
    const Shape chimney = Shape::RoundedBox(V(166, 74), V(15, 28), 6.0f);
    const Shape all = Shape::UnionOf({hull, cabin, chimney});
    look.Base(c, all, t.Main());
    look.Body(c, chimney, t.Color("Chimney"));
    look.Body(c, cabin, t.Color("Cabin"));
    look.Body(c, hull, t.Color("Hull"));
    const glm::vec4 windows = t.Color("Windows");
    // The stripe's box spans x 8 to 248, wider than the hull, so the cut gives it the hull's
    // slanted ends.
    look.Detail(c, Shape::Intersect(hull.Grown(-2.0f), Shape::RoundedBox(V(128, 172), V(120, 7), 0.0f)), windows);
    for (const float x : {92.0f, 144.0f}) {
        c.Fill(Shape::Circle(V(x, 116), 13.0f), Shade(t.Color("Cabin"), -0.4f));
        look.Detail(c, Shape::Circle(V(x, 116), 9.0f), windows);
    }
    return all;
}

Shape Teapot(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c) {
    const Shape body = Shape::Ellipse(V(128, 160), V(80, 64));
    const Shape lid = Shape::Union(Shape::Ellipse(V(128, 98), V(48, 16)), Shape::Circle(V(128, 78), 11.0f));
    const Shape spout = Shape::Capsule(V(188, 172), V(232, 110), 11.0f);
    // Angles from pi/2 to 3 pi/2 have a negative cosine, so the arc bulges to the left, with its
    // centre line reaching x = 52 - 32 = 20.
    const Shape handle = Shape::Arc(V(52, 156), 32.0f, 13.0f, kPi * 0.5f, kPi * 1.5f);
    const Shape all = Shape::UnionOf({body, lid, spout, handle});
    look.Base(c, all, t.Main());
    look.Body(c, handle, t.Color("Handle"));
    look.Body(c, spout, t.Color("Spout"));
    look.Body(c, body, t.Color("Body"));
    look.Detail(c, Shape::Intersect(body.Grown(-2.0f), Shape::RoundedBox(V(128, 164), V(90, 9), 0.0f)),
                t.Color("Pattern"));
    look.Body(c, lid, t.Color("Lid"));
    // Drawn last because the cheeks, centred at y 144 + 18 * 0.9 = 160.2, lie over the pattern
    // band, which spans 155 to 173.
    look.Face(c, V(128, 144), 0.9f);
    return all;
}

}  // namespace bw::toy_art
