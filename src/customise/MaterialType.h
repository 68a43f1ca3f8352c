#pragma once

namespace bw {

// The surface a palette paints with; the numbers are written into painted-toy lines.
enum class MaterialType { StockMaterial = 0, Gloss = 1, Matte = 2, Glitter = 3, Special = 4 };

inline constexpr int kMaterialTypeCount = 5;

}  // namespace bw
