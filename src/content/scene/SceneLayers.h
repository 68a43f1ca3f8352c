#pragma once
#include <cstdint>

namespace bw {

// Layers of the game scene beside those the physics set-up fixes (kTableLayer ... kStarsLayer).
// Coin flights and presents: drawn by the effects camera over the interface at any time.
inline constexpr int kEffectsLayer = 5;
// What stands in front of the interface in the card view: the star chest.
inline constexpr int kCardViewLayer = 6;
// Models photographed for the selection buttons.
inline constexpr int kStudioLayer = 7;

constexpr uint32_t LayerBit(int layer) { return 1u << layer; }

}  // namespace bw
