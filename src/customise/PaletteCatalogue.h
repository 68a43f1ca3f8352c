#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "customise/MaterialType.h"

namespace bw {

// One palette of the paint screen: its surface, price and colour buttons. A special palette's buttons each
// choose a special material too (same position in SpecialIndices).
struct PaletteInfo {
    std::string Name;
    MaterialType Type = MaterialType::Gloss;
    int Cost = 200;
    std::vector<glm::vec4> Colors;
    std::vector<int> SpecialIndices;
};

inline constexpr int kPaletteCount = 18;

// The eighteen palettes by identifier (the position in the saved unlock flags).
const std::array<PaletteInfo, kPaletteCount>& PaletteCatalogue();

}  // namespace bw
