/*
 * Checks the geometry behind interface drawing without creating a graphics context. The fill tests
 * pass an ImageFill to FillTriangles and measure the returned triangle list with two helpers, one
 * for how much is covered and one for where it lies. The draw list tests issue calls on a
 * DrawList2D of their own, then read back its commands, its vertices or the problems it logged.
 * Fills live in a unit square and y points up throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/DrawList2D.h"
#include "platform/render/ImageFill.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

// Adds up half the absolute cross product of two edges for every three points, so winding does not
// matter. Overlapping triangles would be counted twice, so a correct sum also speaks against
// overlap. The triangle (0,0), (1,0), (1,1) gives |1 * 1 - 0 * 1| / 2 = 0.5.
float Area(const std::vector<glm::vec2>& triangles) {
    float area = 0.0f;
    // Adding to i, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping round.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec2 a = triangles[i + 1] - triangles[i], b = triangles[i + 2] - triangles[i];
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

// An empty list passes, so this only means something next to a check of the area.
bool Inside(const std::vector<glm::vec2>& triangles, glm::vec2 lo, glm::vec2 hi) {
    for (const glm::vec2& p : triangles) {
        if (p.x < lo.x - 1e-5f || p.y < lo.y - 1e-5f || p.x > hi.x + 1e-5f || p.y > hi.y + 1e-5f) return false;
    }
    return true;
}

// Radial fills sweep an angle, so the shown area equals the amount at multiples of 1/8 (the corners).
TEST(ImageFillTest, ShownAreaIsTheAmountOnTheRightSide) {
    // From 9 o'clock, 0.125 gives the triangle between the centre, the left middle and the top
    // left corner: 0.5 * 0.5 / 2 = 0.125.
    const struct {
        FillMethod method;
        FillOrigin origin;
        float amount;
        glm::vec2 lo, hi;  // where the shown part must lie
    } cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.3f, {0, 0}, {0.3f, 1}},
        {FillMethod::Horizontal, FillOrigin::Right, 0.3f, {0.7f, 0}, {1, 1}},
        {FillMethod::Vertical, FillOrigin::Bottom, 0.6f, {0, 0}, {1, 0.6f}},
        {FillMethod::Vertical, FillOrigin::Top, 0.6f, {0, 0.4f}, {1, 1}},
        {FillMethod::Radial360, FillOrigin::Top, 0.25f, {0.5f, 0.5f}, {1, 1}},  // clockwise from 12 o'clock
        {FillMethod::Radial360, FillOrigin::Bottom, 0.5f, {0, 0}, {0.5f, 1}},   // clockwise from 6 o'clock
        {FillMethod::Radial360, FillOrigin::Left, 0.125f, {0, 0.5f}, {0.5f, 1}},
        {FillMethod::Radial360, FillOrigin::Right, 0.625f, {0, 0}, {1, 1}},
        {FillMethod::Radial360, FillOrigin::Top, 1.0f, {0, 0}, {1, 1}},
    };
    for (const auto& c : cases) {
        const ImageFill fill{c.method, c.origin, c.amount, true};
        const std::vector<glm::vec2> t = FillTriangles(fill);
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << "/" << static_cast<int>(c.origin) << " "
                                        << c.amount);
        EXPECT_NEAR(Area(t), c.amount, 1e-4f);
        EXPECT_TRUE(Inside(t, c.lo, c.hi));
    }
}

// Amounts are clamped to 0..1: -2 behaves as 0 and gives no triangles, 7 as 1 and fills the
// square.
TEST(ImageFillTest, EmptyAndOutOfRangeAmounts) {
    EXPECT_TRUE(FillTriangles({FillMethod::Radial360, FillOrigin::Top, 0.0f, true}).empty());
    EXPECT_TRUE(FillTriangles({FillMethod::Horizontal, FillOrigin::Left, -2.0f, true}).empty());
    EXPECT_NEAR(Area(FillTriangles({FillMethod::Vertical, FillOrigin::Bottom, 7.0f, true})), 1.0f, 1e-5f);
}

TEST(ImageFillTest, RadialEdgeFollowsTheSweptAngle) {
    // 10% clockwise from 12 o'clock: 36 degrees, the edge meets the top side right of the middle.
    const std::vector<glm::vec2> t = FillTriangles({FillMethod::Radial360, FillOrigin::Top, 0.1f, true});
    // The sweep stops before the corner at 45 degrees, so one triangle is enough. The assertion
    // guards the reads of t[2].
    ASSERT_EQ(t.size(), 3u);
    // The top side is 0.5 above the centre, so the edge meets it at 0.5 + 0.5 * 0.727, about
    // 0.863.
    EXPECT_NEAR(t[2].x, 0.5f + 0.5f * std::tan(glm::radians(36.0f)), 1e-4f);
    EXPECT_NEAR(t[2].y, 1.0f, 1e-4f);
}

TEST(ImageFillTest, CounterClockwiseMirrorsClockwise) {
    const std::vector<glm::vec2> ccw = FillTriangles({FillMethod::Radial360, FillOrigin::Top, 0.25f, false});
    EXPECT_NEAR(Area(ccw), 0.25f, 1e-4f);
    EXPECT_TRUE(Inside(ccw, {0, 0.5f}, {0.5f, 1}));
}

TEST(DrawList2DTest, BatchesByTextureAndClip) {
    DrawList2D list;
    auto a = std::make_shared<Texture>();
    auto b = std::make_shared<Texture>();
    list.Image({0, 0, 10, 10}, a, glm::vec4(1));
    list.Image({10, 0, 10, 10}, a, glm::vec4(1));
    list.RoundedRect({0, 0, 50, 20}, {});  // shapes keep whatever texture is bound
    list.Image({0, 0, 10, 10}, b, glm::vec4(1));
    list.PushClipRect({0, 0, 100, 100});
    list.PushClipRect({50, 50, 100, 100});
    list.Image({60, 60, 10, 10}, b, glm::vec4(1));
    list.PopClipRect();
    list.PopClipRect();
    list.Image({0, 0, 0, 10}, b, glm::vec4(1));  // empty: nothing drawn

    ASSERT_EQ(list.commands().size(), 3u);
    EXPECT_EQ(list.commands()[0].texture, a);
    // Three quads of six indices: both images and the rounded rectangle share the first command.
    EXPECT_EQ(list.commands()[0].indexCount, 18u);
    EXPECT_EQ(list.commands()[1].texture, b);
    // Commands 1 and 2 use the same texture, so only the clip separates them.
    EXPECT_FALSE(list.commands()[1].clipped);
    EXPECT_TRUE(list.commands()[2].clipped);
    // 0..100 and 50..150 overlap in 50..100, stored as position and size.
    EXPECT_EQ(list.commands()[2].clip, glm::vec4(50, 50, 50, 50));  // nested clips intersect
}

TEST(DrawList2DTest, UnbalancedPopsAreLogged) {
    LogCapture log;
    DrawList2D list;
    list.PopClipRect();
    list.PopSoftMask();
    EXPECT_EQ(log.Problems("DrawList2D"), 2);
}

TEST(DrawList2DTest, SlicedCornersKeepTheirPixelSize) {
    auto texture = std::make_shared<Texture>();
    texture->Resize(64, 64);
    Sprite sprite{"panel", texture, {0, 0, 64, 64}, {16, 16, 16, 16}, 100.0f};
    DrawList2D list;
    list.SlicedImage({0, 0, 400, 200}, sprite, glm::vec4(1));
    // Nine cells of four vertices. Vertex 2 is a cell's top right corner, and the centre is cell
    // 4, hence index 18 below, at 400 - 16 and 200 - 16.
    ASSERT_EQ(list.vertices().size(), 9u * 4u);
    // The first cell is the bottom-left corner: 16 x 16 pixels showing a quarter of the texture's width.
    EXPECT_EQ(list.vertices()[2].position, glm::vec2(16, 16));
    EXPECT_NEAR(list.vertices()[2].uv.x, 0.25f, 1e-6f);
    // The centre stretches.
    EXPECT_EQ(list.vertices()[4 * 4 + 2].position, glm::vec2(384, 184));

    // Smaller than its borders: the corners shrink together and still meet.
    list.Clear();
    // The borders want 16 + 16 = 32 of only 20 pixels, so nothing is left for the middle row and
    // column and just the four corner cells remain.
    list.SlicedImage({0, 0, 20, 20}, sprite, glm::vec4(1));
    for (const Vertex2D& v : list.vertices()) EXPECT_LE(v.position.x, 20.0f);
    EXPECT_EQ(list.vertices().size(), 4u * 4u);
}

}  // namespace
}  // namespace bw
