/*
 * Draws one of eight small scenes onto a square reward card, picked from a table by identifier.
 * Each scene lays down a full gradient first and then paints from back to front, so lower hills,
 * trees or sand come after the sky. Positions are literals laid out for a side of about 256 units,
 * with y running down; they do not follow kSide if it changes. Once the scene is done, the card's
 * shape and rim are applied in the same way for every theme.
 */
#include <array>
#include <numbers>

#include "content/pictures/PicturePainters.h"
#include "content/pictures/RewardCard.h"
#include "content/pictures/Scenery.h"
#include "content/pictures/ToyStyle.h"

namespace bw {
namespace {

using V = glm::vec2;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSide = kRewardCardSize;
const ToyStyle kStyle(0.6f);

void SkyGradient(PictureCanvas& c, uint32_t top, uint32_t bottom) {
    c.FillAll(Paint::Linear(V(0, 0), Hex(top), V(0, kSide), Hex(bottom)));
}

void Hills(PictureCanvas& c, uint32_t back, uint32_t front) {
    // Both ellipses are centred near the lower edge, so only their tops show. The back hill peaks
    // at 250 - 70 = 180 and the front one at 192, which overlaps it.
    c.Fill(Shape::Ellipse(V(60, 250), V(150, 70)), Hex(back));
    c.Fill(Shape::Ellipse(V(210, 262), V(140, 70)),
           Paint::Linear(V(0, 190), Shade(Hex(front), 0.15f), V(0, 256), Hex(front)));
}

void Moon(PictureCanvas& c, V at, float r) {
    // The halo's circle and gradient use the same radius, so it fades out completely at its edge.
    c.Fill(Shape::Circle(at, r * 2.4f), Paint::Radial(at, r * 2.4f, Hex(0xFFF3C4, 0.4f), Hex(0xFFF3C4, 0.0f)));
    // The bite is moved up and left, which leaves a crescent thick at the lower right. For r = 30
    // it has radius 25.5 and is shifted by 13.5 and 10.5.
    kStyle.Toy(c, Shape::Subtract(Shape::Circle(at, r), Shape::Circle(at - V(r * 0.45f, r * 0.35f), r * 0.85f)),
               Hex(0xFFE58A));
}

void Sunny(PictureCanvas& c) {
    SkyGradient(c, 0x7CC8FF, 0xE6F7FF);
    scenery::Sun(c, V(186, 70), 28.0f, 0.6f);
    scenery::Cloud(c, V(80, 90), 26.0f, Hex(0xFFFFFF));
    scenery::Cloud(c, V(170, 150), 20.0f, Hex(0xFFFFFF, 0.9f));
    Hills(c, 0xA8E6B0, 0x6CD39A);
}

void Sunset(PictureCanvas& c) {
    SkyGradient(c, 0xFF8FA3, 0xFFD69A);
    // Must come before the hills, which hide its lower part: at x = 128 the back hill begins near
    // y = 188, while the sun spans 150 to 242.
    scenery::Sun(c, V(128, 196), 46.0f, 0.6f);
    scenery::Cloud(c, V(70, 80), 24.0f, Hex(0xFFD1DC));
    scenery::Cloud(c, V(190, 120), 18.0f, Hex(0xFFE0C2));
    Hills(c, 0xC78FD9, 0x9A6FC8);
}

void Night(PictureCanvas& c) {
    SkyGradient(c, 0x2E2A6B, 0x7A6CD6);
    // The lower limit of 170 keeps the stars above the hills, which start at 180.
    scenery::Twinkles(c, 0x417u, 22, V(10.0f), V(246.0f, 170.0f), 0.6f);
    Moon(c, V(176, 74), 30.0f);
    Hills(c, 0x4B3F8F, 0x3A3175);
}

void Candy(PictureCanvas& c) {
    SkyGradient(c, 0xFFB8D8, 0xFFF0F6);
    scenery::Cloud(c, V(70, 70), 22.0f, Hex(0xFFFFFF));
    scenery::Cloud(c, V(180, 110), 30.0f, Hex(0xF3E6FF));
    scenery::Cloud(c, V(90, 180), 34.0f, Hex(0xFFFFFF));
    scenery::Twinkles(c, 0xCA4Du, 10, V(10.0f), V(246.0f, 140.0f), 0.6f);
    Hills(c, 0xFFD6E6, 0xFFB3CF);
}

void Aurora(PictureCanvas& c) {
    SkyGradient(c, 0x1F3B66, 0x4A7FA8);
    const uint32_t bands[] = {0x5CFFB0, 0x7FD8FF, 0xC48FFF};
    for (int i = 0; i < 3; ++i) {
        const float r = 200.0f - 22.0f * static_cast<float>(i);
        // The centre lies below the card and the angles pass over the top, so only shallow arches
        // show. Radii of 200, 178 and 156 against a thickness of 18 leave narrow gaps between
        // them.
        c.Fill(Shape::Arc(V(90.0f + 20.0f * static_cast<float>(i), 300), r, 18.0f, kPi * 1.2f, kPi * 1.8f),
               Hex(bands[i], 0.45f));
    }
    scenery::Twinkles(c, 0xA0A0u, 14, V(10.0f), V(246.0f, 120.0f), 0.5f);
    Hills(c, 0xDDEBFF, 0xFFFFFF);
}

void Space(PictureCanvas& c) {
    SkyGradient(c, 0x24164A, 0x5B2B7F);
    scenery::Twinkles(c, 0x5BACu, 30, V(6.0f), V(250.0f), 0.6f);
    const V planet(128, 134);
    kStyle.Toy(c, Shape::Circle(planet, 50.0f), Hex(0xFF9EC7));
    // The stripe is longer than the planet is wide, and the intersection trims it to the planet's
    // edge.
    c.Fill(Shape::Intersect(Shape::Circle(planet, 50.0f), Shape::Capsule(V(70, 118), V(190, 140), 6.0f)),
           Hex(0xFFD1E6));
    const Shape ring = Shape::Ellipse(planet, V(92, 22)).Rotated(planet, -0.25f).Outline(8.0f);
    // Cuts away the ring where it crosses the planet's upper half, so that it seems to pass behind
    // there and in front below. The box covers y from 14 to 134, the planet's centre; radius 52
    // clears the planet by 2.
    c.Fill(Shape::Subtract(ring, Shape::Intersect(Shape::Circle(planet, 52.0f),
                                                  Shape::RoundedBox(planet - V(0, 60), V(100, 60), 0.0f))),
           Hex(0xFFE58A));
    kStyle.Toy(c, Shape::Circle(V(54, 60), 14.0f), Hex(0x8FD3FF));
}

void Forest(PictureCanvas& c) {
    SkyGradient(c, 0xBDEBFF, 0xF0FFF4);
    scenery::Cloud(c, V(170, 70), 22.0f, Hex(0xFFFFFF));
    Hills(c, 0x9BE0A8, 0x6CC987);
    const V trees[] = {V(50, 168), V(100, 180), V(196, 172)};
    for (const V at : trees) {
        // The trunk goes first, so the crown covers its top; they overlap from 14 to 22 below the
        // tree's position.
        c.Fill(Shape::RoundedBox(at + V(0, 28), V(5, 14), 3.0f), Hex(0xB07A4F));
        kStyle.Toy(c, Shape::Union(Shape::Circle(at, 22.0f), Shape::Circle(at + V(0, -16), 16.0f)), Hex(0x4FC27A));
    }
}

void Beach(PictureCanvas& c) {
    SkyGradient(c, 0x8FE3FF, 0xDDF7FF);
    scenery::Sun(c, V(70, 64), 22.0f, 0.6f);
    c.Fill(Shape::RoundedBox(V(128, 186), V(140, 30), 0.0f),
           Paint::Linear(V(0, 156), Hex(0x4FC3F0), V(0, 216), Hex(0x2E9FD9)));
    for (int i = 0; i < 4; ++i) {
        const float x = 30.0f + 64.0f * static_cast<float>(i);
        // Angles between pi and 2 pi give the upper part of a circle, a small crest. The tops
        // reach about y = 158, just under the waterline at 156.
        c.Fill(Shape::Arc(V(x, 172), 14.0f, 3.0f, kPi * 1.1f, kPi * 1.9f), Hex(0xFFFFFF, 0.7f));
    }
    c.Fill(Shape::Ellipse(V(128, 262), V(190, 56)),
           Paint::Linear(V(0, 206), Hex(0xFFEFC4), V(0, 256), Hex(0xF6D592)).Grained(0.2f, 0xBEAu));
    scenery::Cloud(c, V(186, 96), 20.0f, Hex(0xFFFFFF));
}

}  // namespace

void PaintEnvironmentCard(int identifier, PictureCanvas& canvas) {
    using Painter = void (*)(PictureCanvas&);
    // By environment identifier.
    static constexpr std::array<Painter, Pictures::kThemeCount> kScenes = {Sunny,  Sunset, Night,  Candy,
                                                                           Aurora, Space,  Forest, Beach};
    // Identifiers past the end wrap round to the first scenes. A theme count larger than the list
    // would leave null entries, so each new theme needs its painter here.
    kScenes[static_cast<size_t>(identifier) % kScenes.size()](canvas);
    // The scenes fill the whole square, so the card's shape is cut afterwards, and the rim goes on
    // last where no scene can cover it.
    MaskToCard(canvas);
    PaintCardRim(canvas);
}

}  // namespace bw
