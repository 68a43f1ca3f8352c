#pragma once
#include <cstdint>

#include "content/pictures/PictureCanvas.h"
#include "content/pictures/Pictures.h"

namespace bw {

// The shared frame of the reward pictures: a kRewardCardSize square with a rounded pastel card.
inline constexpr int kRewardCardSize = Pictures::kRewardCardSize;

// The card's shape (corners outside it stay clear).
Shape RewardCardShape();
// A soft top-to-bottom gradient card with a faint polka-dot pattern and a floor glow where the item sits.
void PaintCardBackground(PictureCanvas& c, uint32_t top, uint32_t bottom);
// Clears everything outside the card, for scenes painted edge to edge.
void MaskToCard(PictureCanvas& c);
// A thin white rim over the finished card, so cards read as cards on any panel colour.
void PaintCardRim(PictureCanvas& c);

}  // namespace bw
