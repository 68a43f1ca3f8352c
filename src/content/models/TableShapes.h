#pragma once
#include <array>

#include "content/models/Sdf.h"

namespace bw {

inline constexpr int kTableCount = 8;

// One table top as a field (world units), centred on the origin with its upper face at y = 0.
struct TableDesign {
    const char* id;
    const char* displayName;
    Sdf (*make)();
};

const std::array<TableDesign, kTableCount>& TableDesigns();

}  // namespace bw
