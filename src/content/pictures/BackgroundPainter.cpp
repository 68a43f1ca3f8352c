/*
 * Paints one of four full-height scenes, chosen by index. Each scene first covers the canvas with
 * a vertical gradient and then adds shapes from far to near, so the order of the calls decides
 * what hides what. Positions are in units of kWidth by 960, with y running down. Scattered details
 * take their places from constant seeds, so changing a seed rearranges that scene.
 */
#include <numbers>
#include <vector>

#include "content/pictures/PictureNoise.h"
#include "content/pictures/PicturePainters.h"
#include "content/pictures/Scenery.h"
#include "content/pictures/ToyStyle.h"

namespace bw {
namespace {

using V = glm::vec2;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kWidth = kLoadingBackgroundUnitsWide;
constexpr float kHeight = 960.0f;
const ToyStyle kStyle(1.5f);

void Sky(PictureCanvas& c, uint32_t top, uint32_t bottom) {
    c.FillAll(Paint::Linear(V(0, 0), Hex(top), V(0, kHeight), Hex(bottom)));
}

void Hills(PictureCanvas& c, const std::vector<uint32_t>& colors, float baseY) {
    // The seed depends only on the number of colours: two scenes with three hills each get the
    // same x positions, at different heights.
    PictureRng rng(7u + static_cast<uint32_t>(colors.size()));
    float y = baseY;
    for (const uint32_t color : colors) {
        const float x = rng.Range(-60.0f, kWidth + 60.0f);
        // Each hill is a random dome and a mirrored one, so neither side stays flat. The higher
        // dome tops out at y + 260 - 300 = y - 40, which is where the gradient starts.
        const Shape hill = Shape::Union(Shape::Ellipse(V(x, y + 260.0f), V(420.0f, 300.0f)),
                                        Shape::Ellipse(V(kWidth - x, y + 300.0f), V(380.0f, 300.0f)));
        c.Fill(hill, Paint::Linear(V(0, y - 40.0f), Shade(Hex(color), 0.15f), V(0, y + 200.0f), Hex(color)));
        // Later hills sit lower and cover earlier ones, so colours are listed back to front. A
        // base of 640 gives 640, 720 and 800.
        y += 80.0f;
    }
}

void Meadow(PictureCanvas& c) {
    Sky(c, 0x9FD8FF, 0xFFF0F6);
    scenery::Sun(c, V(400, 190), 62.0f, kStyle.Scale());
    scenery::Cloud(c, V(130, 170), 70.0f, Hex(0xFFFFFF));
    scenery::Cloud(c, V(360, 380), 52.0f, Hex(0xFFFFFF));
    scenery::Cloud(c, V(90, 520), 40.0f, Hex(0xFFFFFF, 0.9f));
    Hills(c, {0xB6EFC8, 0x8FE0AE, 0x6CD39A}, 640.0f);
    PictureRng rng(21u);
    for (int i = 0; i < 26; ++i) {
        const V at(rng.Range(10.0f, kWidth - 10.0f), rng.Range(760.0f, 940.0f));
        const uint32_t petals[] = {0xFFFFFF, 0xFFB3D1, 0xFFE27A, 0xC9B3FF};
        c.Fill(Shape::Star(at, 11.0f, 7.0f, 5, 3.0f), Hex(petals[i % 4]));
        c.Fill(Shape::Circle(at, 3.5f), Hex(0xFFC83D));
    }
}

void Rainbow(PictureCanvas& c) {
    Sky(c, 0xFFC4DD, 0xFFEBC2);
    const uint32_t bands[] = {0xFF9AA2, 0xFFC48A, 0xFFE88A, 0xA8E6A1, 0x9AD0FF, 0xC3A6FF};
    const V center(270, 700);
    for (int i = 0; i < 6; ++i) {
        // With y running down, pi to 2 pi is the upper half circle. The radius shrinks by the
        // band's thickness, 330, 300 and so on to 180, so the bands touch without gaps.
        c.Fill(Shape::Arc(center, 330.0f - 30.0f * static_cast<float>(i), 30.0f, kPi, 2.0f * kPi),
               Hex(bands[i], 0.95f));
    }
    scenery::Cloud(c, V(70, 690), 80.0f, Hex(0xFFFFFF));
    scenery::Cloud(c, V(480, 700), 80.0f, Hex(0xFFFFFF));
    scenery::Cloud(c, V(300, 180), 46.0f, Hex(0xFFFFFF, 0.85f));
    Hills(c, {0xFFD6E6, 0xFFC1D8, 0xFFAECB}, 780.0f);
    scenery::Twinkles(c, 33u, 18, V(0.0f, 40.0f), V(kWidth, 560.0f));
}

void Lagoon(PictureCanvas& c) {
    Sky(c, 0xA6F0F2, 0x5FB2E8);
    for (int i = 0; i < 5; ++i) {
        const float x = 40.0f + static_cast<float>(i) * 120.0f;
        // Each beam widens from 60 at the top to 120 at the bottom, and runs past both edges so
        // that its ends never show.
        c.Fill(Shape::Polygon({V(x, -10), V(x + 60, -10), V(x - 80, 980), V(x - 200, 980)}), Hex(0xFFFFFF, 0.1f));
    }
    scenery::Bubbles(c, 44u, 34, V(0.0f), V(kWidth, kHeight), 30.0f);
    const Shape dunes =
        Shape::Union(Shape::Ellipse(V(120, 1010), V(380, 170)), Shape::Ellipse(V(470, 1040), V(330, 190)));
    c.Fill(dunes, Paint::Linear(V(0, 840), Hex(0xFFEFC4), V(0, 960), Hex(0xF6D592)));
    kStyle.Toy(c, Shape::Star(V(130, 900), 34.0f, 16.0f, 5, 6.0f, 0.3f), Hex(0xFF8A80));
    kStyle.Toy(c, Shape::Star(V(420, 920), 26.0f, 12.0f, 5, 5.0f, -0.2f), Hex(0xFFB74D));
    for (int i = 0; i < 3; ++i) {
        const float x = 250.0f + static_cast<float>(i) * 26.0f;
        // The factor i - 1 spreads the tips by -10, 0 and 10, while their heights rise from 840 to
        // 820 and 800.
        kStyle.Toy(c, Shape::Capsule(V(x, 950), V(x + 10.0f * static_cast<float>(i - 1), 840.0f - 20.0f * i), 9.0f),
                   Hex(0x6FD6A0));
    }
}

void Dream(PictureCanvas& c) {
    Sky(c, 0x7A6CD6, 0xF6B8DC);
    scenery::Twinkles(c, 55u, 40, V(0.0f, 20.0f), V(kWidth, 640.0f));
    const Shape moon = Shape::Subtract(Shape::Circle(V(390, 200), 80.0f), Shape::Circle(V(350, 170), 70.0f));
    // The glow goes under the moon. Its circle and gradient share the radius 170, where alpha
    // reaches 0, so no edge is visible.
    c.Fill(Shape::Circle(V(390, 200), 170.0f),
           Paint::Radial(V(390, 200), 170.0f, Hex(0xFFF3C4, 0.45f), Hex(0xFFF3C4, 0.0f)));
    kStyle.Toy(c, moon, Hex(0xFFE58A));
    scenery::Cloud(c, V(110, 760), 90.0f, Hex(0xF3E6FF));
    scenery::Cloud(c, V(450, 820), 100.0f, Hex(0xFFE6F4));
    scenery::Cloud(c, V(250, 930), 120.0f, Hex(0xFFFFFF));
    scenery::Cloud(c, V(120, 420), 40.0f, Hex(0xFFFFFF, 0.5f));
}

}  // namespace

void PaintLoadingBackground(int index, PictureCanvas& canvas) {
    switch (index) {
        case 0:
            Meadow(canvas);
            break;
        case 1:
            Rainbow(canvas);
            break;
        case 2:
            Lagoon(canvas);
            break;
        // Any index other than 0, 1 or 2, negative ones included, ends up here.
        default:
            Dream(canvas);
            break;
    }
}

}  // namespace bw
