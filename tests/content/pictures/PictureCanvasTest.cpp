/*
 * Checks the software canvas that pictures are painted on: blending, soft edges, shape distances,
 * copies to and from textures, and drawing one canvas into another. Shapes are distance functions,
 * negative inside and positive outside, and the canvas turns them into pixel coverage. Canvas rows
 * run from the top down and texture rows from the bottom up, so the conversions flip them. The
 * expected values are worked out by hand from small canvases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/pictures/PictureCanvas.h"

namespace bw {
namespace {

using V = glm::vec2;

TEST(PictureCanvasTest, OverKeepsStraightAlpha) {
    PictureCanvas canvas(2, 1);
    canvas.Blend(0, 0, Hex(0xFF0000, 0.5f), 1.0f);
    const glm::vec4 half = canvas.At(0, 0);
    EXPECT_FLOAT_EQ(half.r, 1.0f);  // colour not darkened by its own alpha
    EXPECT_FLOAT_EQ(half.a, 0.5f);
    // Blue at full alpha with half coverage counts as alpha 0.5. Over the red the alpha becomes
    // 0.5 + 0.5 * 0.5 = 0.75; red keeps 0.25 of that, a third, and blue 0.5, two thirds.
    canvas.Blend(0, 0, Hex(0x0000FF, 1.0f), 0.5f);
    const glm::vec4 mixed = canvas.At(0, 0);
    EXPECT_NEAR(mixed.a, 0.75f, 1e-5f);
    EXPECT_NEAR(mixed.r, 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(mixed.b, 2.0f / 3.0f, 1e-5f);
}

TEST(PictureCanvasTest, FilledEdgesAreSmoothOverAboutOnePixel) {
    PictureCanvas canvas(64, 64);
    canvas.Fill(Shape::Circle(V(32.0f), 20.0f), Hex(0xFFFFFF));
    EXPECT_FLOAT_EQ(canvas.At(32, 32).a, 1.0f);
    EXPECT_FLOAT_EQ(canvas.At(2, 2).a, 0.0f);
    int partial = 0;
    // The row through the centre crosses the circle's edge twice, near x = 12 and x = 52.
    for (int x = 0; x < 64; ++x) {
        const float a = canvas.At(x, 32).a;
        if (a > 0.0f && a < 1.0f) ++partial;
    }
    EXPECT_GE(partial, 2);  // one soft pixel on each side of the row
    EXPECT_LE(partial, 4);
}

TEST(PictureCanvasTest, ShapesHaveTheirInsideWhereExpected) {
    struct Case {
        const char* name;
        Shape shape;
        V inside;
        V outside;
    };
    // The points lie close to the outlines, so a wrong size shows up. The box corner has radius 9
    // about (39, 49): (30.5, 40.5) is 12 away, outside, though a square corner would hold it. The
    // two polygons are the same square wound both ways, since the winding must not swap inside and
    // outside.
    const std::vector<Case> cases = {
        {"box", Shape::RoundedBox(V(50), V(20, 10), 5.0f), V(50, 58), V(50, 62)},
        {"box corner", Shape::RoundedBox(V(50), V(20, 10), 9.0f), V(35, 45), V(30.5f, 40.5f)},
        {"capsule", Shape::Capsule(V(10, 10), V(90, 10), 4.0f), V(50, 13), V(50, 15)},
        {"clockwise polygon", Shape::Polygon({V(0, 0), V(10, 0), V(10, 10), V(0, 10)}), V(5, 5), V(11, 5)},
        {"counter-clockwise polygon", Shape::Polygon({V(0, 0), V(0, 10), V(10, 10), V(10, 0)}), V(5, 5), V(5, -1)},
        {"star tip", Shape::Star(V(50), 40.0f, 20.0f, 5, 2.0f), V(50, 14), V(50, 8)},
        {"star between tips", Shape::Star(V(50), 40.0f, 20.0f, 5, 2.0f), V(50, 60), V(50, 75)},
        {"heart", Shape::Heart(V(50), 60.0f), V(50, 55), V(50, 40 - 12)},
        {"ring", Shape::Ring(V(50), 20.0f, 4.0f), V(70, 50), V(50, 50)},
        {"arc", Shape::Arc(V(50), 20.0f, 4.0f, 0.0f, 1.5f), V(50, 70), V(50, 30)},
        {"subtract", Shape::Subtract(Shape::Circle(V(50), 20.0f), Shape::Circle(V(50), 10.0f)), V(65, 50), V(50, 50)},
        {"rotated", Shape::RoundedBox(V(50), V(30, 2), 0.0f).Rotated(V(50), 1.5707963f), V(50, 75), V(75, 50)},
        {"scaled", Shape::Circle(V(50), 10.0f).Scaled(V(50), 2.0f), V(50, 68), V(50, 72)},
    };
    for (const Case& c : cases) {
        EXPECT_LT(c.shape.Distance(c.inside), 0.0f) << c.name;
        EXPECT_GT(c.shape.Distance(c.outside), 0.0f) << c.name;
        // Bounds turned inside out would describe an empty area.
        EXPECT_LE(c.shape.boundsMin.x, c.shape.boundsMax.x) << c.name;
    }
}

TEST(PictureCanvasTest, TextureRoundTripFlipsRowsBottomUp) {
    PictureCanvas canvas(3, 2);
    canvas.Set(0, 0, Hex(0xFF0000));  // top-left
    const TexturePtr texture = canvas.ToTexture("t");
    ASSERT_EQ(texture->width, 3);
    ASSERT_EQ(texture->height, 2);
    // The canvas's top row, 0, becomes the texture's last row, 1.
    EXPECT_EQ(texture->GetPixel(0, 1), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(texture->GetPixel(0, 0).a, 0);
    const PictureCanvas back = PictureCanvas::FromTexture(*texture);
    // Reading back flips the rows again, so red returns to the top left.
    EXPECT_FLOAT_EQ(back.At(0, 0).r, 1.0f);
}

TEST(PictureCanvasTest, BadInputGivesSafeValues) {
    // Positive even on one of its own corners, so filling it would paint nothing there.
    EXPECT_GT(Shape::Polygon({V(0, 0), V(1, 1)}).Distance(V(0, 0)), 0.0f);  // too few points: empty
    // Sizes below one are raised to one, so there is at least one pixel to read.
    const PictureCanvas canvas(0, -5);
    EXPECT_EQ(canvas.Width(), 1);
    EXPECT_EQ(canvas.Height(), 1);
    const PictureCanvas fromEmpty = PictureCanvas::FromTexture(Texture{});
    EXPECT_EQ(fromEmpty.Width(), 1);
}

TEST(PictureCanvasTest, DrawShrinksSmoothly) {
    PictureCanvas source(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) source.Set(x, y, (x + y) % 2 == 0 ? Hex(0xFFFFFF) : Hex(0x000000));
    }
    PictureCanvas target(2, 2);
    // Each target pixel covers 4 x 4 source pixels, eight white and eight black. Picking a single
    // source pixel would give pure black or white instead.
    target.Draw(source, V(0), V(2));
    EXPECT_NEAR(target.At(0, 0).r, 0.5f, 0.05f);  // a checkerboard averages to grey
    EXPECT_FLOAT_EQ(target.At(1, 1).a, 1.0f);
}

TEST(PictureCanvasTest, UnitScaleDrawsShapesAndPaintsInUnits) {
    PictureCanvas canvas(64, 64);
    // From here on, shape and paint coordinates are in units of two pixels, while At still takes
    // pixels.
    canvas.SetUnitScale(2.0f);
    canvas.FillAll(Paint::Linear(V(0, 0), Hex(0xFF0000), V(0, 32), Hex(0x0000FF)));
    // The middle of row 63 is 31.75 units down, 99 percent of the way to blue.
    EXPECT_GT(canvas.At(0, 63).b, 0.97f);  // the gradient ends at 32 units = 64 px
    // The gradient from red to blue has no green, so green in the checks below can come from the
    // white circle alone.
    canvas.Fill(Shape::Circle(V(16), 10.0f), Hex(0xFFFFFF));
    EXPECT_FLOAT_EQ(canvas.At(32, 50).g, 1.0f);  // 18.5 px from the centre: inside 20 px
    EXPECT_FLOAT_EQ(canvas.At(32, 53).g, 0.0f);  // 21.5 px: outside
}

TEST(PictureCanvasTest, DrawRotatedTurnsAboutTheCentre) {
    PictureCanvas source(32, 32);
    source.Fill(Shape::Circle(V(8, 16), 4.0f), Hex(0xFF0000));  // left of centre
    PictureCanvas target(32, 32);
    target.DrawRotated(source, 1.5707963f);  // a quarter turn clockwise on screen puts it above
    EXPECT_GT(target.At(16, 8).a, 0.9f);
    // The spot where the circle sat in the source must stay empty.
    EXPECT_FLOAT_EQ(target.At(8, 16).a, 0.0f);
}

}  // namespace
}  // namespace bw
