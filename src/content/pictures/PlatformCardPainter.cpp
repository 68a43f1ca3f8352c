/*
 * Draws a reward card showing a table in perspective, with a surface chosen by identifier.
 * PaintPlatformCard looks up a PlatformLook, paints backdrop, shadow and front edge, calls the
 * look's surface function, then adds outline, gloss, sparkle and rim. The surface functions place
 * their details through OnTop in table coordinates and mostly intersect them with the top shape,
 * so that nothing spills over its edge. Scattered details come from generators with fixed seeds,
 * so their order of draws is part of the look.
 */
#include <array>
#include <functional>

#include "content/pictures/PictureNoise.h"
#include "content/pictures/PicturePainters.h"
#include "content/pictures/RewardCard.h"
#include "content/pictures/ToyStyle.h"

namespace bw {
namespace {

using V = glm::vec2;
const ToyStyle kStyle;

// The table top seen from the front and above: a trapezoid whose far edge is narrower.
constexpr V kFarLeft(44, 112);
constexpr V kFarRight(212, 112);
constexpr V kNearLeft(14, 192);
constexpr V kNearRight(242, 192);

// A point of the table top from (u, v) in [0, 1]: u left to right, v far to near.
V OnTop(float u, float v) { return glm::mix(glm::mix(kFarLeft, kFarRight, u), glm::mix(kNearLeft, kNearRight, u), v); }

// Growing by 8 pixels moves the far edge from y = 112 to 104 and the near edge from 192 to 200,
// which is the span the surface gradients use. The visible top thus reaches a little beyond u and
// v in [0, 1].
Shape TopShape() { return Shape::Polygon({kFarLeft, kFarRight, kNearRight, kNearLeft}).Grown(8.0f); }

Shape Quad(float u0, float v0, float u1, float v1) {
    return Shape::Polygon({OnTop(u0, v0), OnTop(u1, v0), OnTop(u1, v1), OnTop(u0, v1)});
}

void Planks(PictureCanvas& c, const Shape& top, uint32_t wood) {
    const glm::vec4 base = Hex(wood);
    c.Fill(top, Paint::Linear(V(0, 104), Shade(base, 0.1f), V(0, 200), Shade(base, -0.05f)));
    // Seeding with the wood colour gives the two wooden tables different grain.
    PictureRng rng(wood);
    for (int i = 1; i < 6; ++i) {
        const float u = static_cast<float>(i) / 6.0f;
        // Running v from -0.1 to 1.1 carries each seam from y = 104 to 200, across the grown rim
        // as well; the intersection trims the rounded ends.
        c.Fill(Shape::Intersect(top, Shape::Capsule(OnTop(u, -0.1f), OnTop(u, 1.1f), 1.5f)), Shade(base, -0.35f));
    }
    for (int i = 0; i < 10; ++i) {
        const float u = rng.Range(0.05f, 0.95f);
        const float v = rng.Range(0.1f, 0.8f);
        c.Fill(Shape::Intersect(top, Shape::Capsule(OnTop(u, v), OnTop(u + 0.02f, v + 0.2f), 1.2f)),
               Shade(base, -0.18f));
    }
}

void Water(PictureCanvas& c, const Shape& top) {
    c.Fill(top, Paint::Linear(V(0, 104), Hex(0x8FE3FF), V(0, 200), Hex(0x3FA8E8)));
    const V centers[] = {OnTop(0.3f, 0.5f), OnTop(0.72f, 0.35f), OnTop(0.55f, 0.8f)};
    for (const V at : centers) {
        for (int r = 1; r <= 3; ++r) {
            const float rx = 10.0f * static_cast<float>(r);
            // Heights are 0.35 of the widths, so rings 10, 20 and 30 wide from the centre look
            // flat on the table.
            c.Fill(Shape::Intersect(top, Shape::Ellipse(at, V(rx, rx * 0.35f)).Outline(2.0f)), Hex(0xFFFFFF, 0.6f));
        }
    }
}

void Marble(PictureCanvas& c, const Shape& top) {
    c.Fill(top, Paint::Linear(V(0, 104), Hex(0xFFFFFF), V(0, 200), Hex(0xE9E4F2)));
    PictureRng rng(0x3A4B1Eu);
    for (int vein = 0; vein < 4; ++vein) {
        V p = OnTop(rng.Range(0.0f, 0.3f), rng.Range(0.0f, 1.0f));
        for (int step = 0; step < 8; ++step) {
            // Eight steps of 18 to 34 pixels carry a vein 144 to 272 pixels to the right. Long
            // ones pass the table's edge and are cut off by the intersection.
            const V next = p + V(rng.Range(18.0f, 34.0f), rng.Range(-12.0f, 12.0f));
            c.Fill(Shape::Intersect(top, Shape::Capsule(p, next, 1.4f)), Hex(0xA89CC8, 0.7f));
            p = next;
        }
    }
}

void Tiles(PictureCanvas& c, const Shape& top) {
    c.Fill(top, Hex(0xFFFFFF));
    constexpr int kN = 6;
    for (int row = 0; row < kN / 2 + 1; ++row) {
        for (int col = 0; col < kN; ++col) {
            // Skipped squares show the white base. The grid is 6 columns by 4 rows, each tile 1/6
            // wide and 1/4 deep in table coordinates.
            if ((row + col) % 2 == 1) continue;
            const float u = static_cast<float>(col) / kN;
            const float v = static_cast<float>(row) / (kN / 2 + 1);
            c.Fill(Shape::Intersect(top, Quad(u, v, u + 1.0f / kN, v + 1.0f / (kN / 2 + 1))), Hex(0xFFB8D6));
        }
    }
}

void Grass(PictureCanvas& c, const Shape& top) {
    c.Fill(top, Paint::Linear(V(0, 104), Hex(0x9BE57A), V(0, 200), Hex(0x5CC24A)));
    PictureRng rng(0x6A55u);
    for (int i = 0; i < 260; ++i) {
        const V root = OnTop(rng.Range(0.0f, 1.0f), rng.Range(0.05f, 1.0f));
        // Subtracting from y points the blade upwards, as y grows downwards on the canvas.
        const V tip = root + V(rng.Range(-3.0f, 3.0f), -rng.Range(5.0f, 10.0f));
        c.Fill(Shape::Intersect(top, Shape::Capsule(root, tip, 1.2f)),
               rng.Below(2) == 0 ? Hex(0x3FA83A, 0.8f) : Hex(0xC8F5A0, 0.8f));
    }
    for (int i = 0; i < 5; ++i) {
        // The flowers are not intersected with the top; these narrower ranges keep their 6 pixel
        // radius inside it.
        const V at = OnTop(rng.Range(0.1f, 0.9f), rng.Range(0.2f, 0.9f));
        c.Fill(Shape::Star(at, 6.0f, 4.0f, 5, 1.5f), Hex(0xFFFFFF));
        c.Fill(Shape::Circle(at, 2.0f), Hex(0xFFC83D));
    }
}

void Sand(PictureCanvas& c, const Shape& top) {
    c.Fill(top, Paint::Linear(V(0, 104), Hex(0xFFE9B8), V(0, 200), Hex(0xEFCB86)).Grained(0.25f, 0x5A9Du));
    kStyle.Toy(c, Shape::Star(OnTop(0.25f, 0.55f), 14.0f, 7.0f, 5, 3.0f, 0.3f), Hex(0xFF8A80));
    kStyle.Toy(c, Shape::Ellipse(OnTop(0.75f, 0.5f), V(11, 8)), Hex(0xFFD6E6));
}

void Ice(PictureCanvas& c, const Shape& top) {
    c.Fill(top, Paint::Linear(V(0, 104), Hex(0xF0FBFF), V(0, 200), Hex(0xB8E6FF)));
    for (int i = 0; i < 3; ++i) {
        const float u = 0.15f + 0.3f * static_cast<float>(i);
        c.Fill(Shape::Intersect(top, Shape::Capsule(OnTop(u, 0.9f), OnTop(u + 0.15f, 0.1f), 4.0f)),
               Hex(0xFFFFFF, 0.7f));
    }
    c.Fill(Shape::Intersect(top, Shape::Capsule(OnTop(0.6f, 0.3f), OnTop(0.8f, 0.7f), 1.0f)), Hex(0x7FBFE8));
}

// The surface function fills the whole top itself; the edge colour serves both the front board
// and, lightened, the outline.
struct PlatformLook {
    std::function<void(PictureCanvas&, const Shape&)> top;
    uint32_t edge;
    uint32_t backdropTop;
    uint32_t backdropBottom;
};

// By platform identifier: 1 is water, 5 grass and 6 sand; the others wood, marble, tiles and ice.
const std::array<PlatformLook, Pictures::kThemeCount>& Platforms() {
    // Built once on first use, which C++ guarantees even when several painting threads arrive
    // together. The order is the identifier, and kThemeCount entries are needed: a missing one
    // would leave an empty function that throws when called. Planks is wrapped in lambdas to
    // supply its extra wood colour.
    static const std::array<PlatformLook, Pictures::kThemeCount> kLooks = {{
        {[](PictureCanvas& c, const Shape& t) { Planks(c, t, 0xE8B77E); }, 0xB9814A, 0xFFF4E3, 0xFFE3C7},
        {Water, 0x2E8FCF, 0xE3F7FF, 0xC9ECFF},
        {Marble, 0xCFC4E3, 0xF7F3FF, 0xE6DEF7},
        {Tiles, 0xE58FB5, 0xFFF0F6, 0xFFDDEB},
        {[](PictureCanvas& c, const Shape& t) { Planks(c, t, 0xA86B4A); }, 0x6F4330, 0xFFEBDD, 0xF2D4C2},
        {Grass, 0x4AA83C, 0xE8FFE0, 0xCCF2C2},
        {Sand, 0xD6A85E, 0xFFF7E0, 0xFFE6B8},
        {Ice, 0x8FC8EA, 0xF0FAFF, 0xD9F0FF},
    }};
    return kLooks;
}

}  // namespace

void PaintPlatformCard(int identifier, PictureCanvas& canvas) {
    // The remainder keeps the lookup inside the array, so identifier 8 would show look 0.
    const PlatformLook& look = Platforms()[static_cast<size_t>(identifier) % Platforms().size()];
    PaintCardBackground(canvas, look.backdropTop, look.backdropBottom);
    const Shape top = TopShape();
    const Shape front = Shape::RoundedBox(V(128, 206), V(122, 16), 10.0f);
    // One shadow for both shapes joined, so it does not darken where they overlap.
    canvas.Shadow(Shape::Union(top, front), V(0, 8), 8.0f, Hex(0x4A2F5A, 0.25f));
    // The board spans y = 190 to 222 and the top reaches down to 200, so it must be painted before
    // the surface, which then covers the overlap.
    canvas.Fill(front, Paint::Linear(V(0, 190), Hex(look.edge), V(0, 222), Shade(Hex(look.edge), -0.25f)));
    look.top(canvas, top);
    canvas.Stroke(top, 3.0f, Paint::Solid(Shade(Hex(look.edge), 0.2f)));
    kStyle.Gloss(canvas, top, 0.25f);
    kStyle.Sparkle(canvas, V(200, 60), 14.0f);
    PaintCardRim(canvas);
}

}  // namespace bw
