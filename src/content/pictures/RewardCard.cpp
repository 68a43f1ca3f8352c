/*
 * Builds the shared card frame from one shape, so the background, the mask and the rim line up.
 * Background first, then the scene, then MaskToCard where something was painted past the card, and
 * the rim last: a mask after the rim would cut off its outer half.
 */
#include "content/pictures/RewardCard.h"

namespace bw {
namespace {

using V = glm::vec2;
constexpr float kHalf = kRewardCardSize * 0.5f;

}  // namespace

// The 4 px inset leaves room for the rim, whose 6 px band reaches 3 px outside this edge.
Shape RewardCardShape() { return Shape::RoundedBox(V(kHalf), V(kHalf - 4.0f), 40.0f); }

void PaintCardBackground(PictureCanvas& c, uint32_t top, uint32_t bottom) {
    const Shape card = RewardCardShape();
    c.Fill(card, Paint::Linear(V(0.0f, 4.0f), Hex(top), V(0.0f, kRewardCardSize - 4.0f), Hex(bottom)));
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            // Odd rows shift by half the 32 px pitch, which staggers the dots.
            const float shift = row % 2 == 0 ? 0.0f : 16.0f;
            const V at(16.0f + 32.0f * static_cast<float>(col) + shift, 16.0f + 32.0f * static_cast<float>(row));
            c.Fill(Shape::Intersect(card, Shape::Circle(at, 5.0f)), Hex(0xFFFFFF, 0.22f));
        }
    }
    const V floor(kHalf, 214.0f);
    c.Fill(Shape::Intersect(card, Shape::Ellipse(floor, V(96.0f, 26.0f))),
           Paint::Radial(floor, 96.0f, Hex(0xFFFFFF, 0.55f), Hex(0xFFFFFF, 0.0f)));
}

void MaskToCard(PictureCanvas& c) {
    const Shape card = RewardCardShape();
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            // Coverage at the pixel centre: distance -0.5 gives 1, 0 gives 0.5, and 0.5 gives 0.
            const float inside = glm::clamp(
                0.5f - card.Distance(V(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)), 0.0f, 1.0f);
            const glm::vec4 p = c.At(x, y);
            c.Set(x, y, glm::vec4(glm::vec3(p), p.a * inside));
        }
    }
}

void PaintCardRim(PictureCanvas& c) { c.Fill(RewardCardShape().Outline(6.0f), Hex(0xFFFFFF, 0.9f)); }

}  // namespace bw
