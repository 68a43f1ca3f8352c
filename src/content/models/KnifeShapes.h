#pragma once
#include <array>

#include "content/models/Sdf.h"

namespace bw {

inline constexpr int kKnifeCount = 8;
inline constexpr int kKnifeBladeSlot = 0;
inline constexpr int kKnifeHandleSlot = 1;

// One knife as a field in its own frame (world units): handle along -x, blade along +x, flat side facing z.
struct KnifeDesign {
    const char* id;
    const char* displayName;
    Sdf (*make)();
};

const std::array<KnifeDesign, kKnifeCount>& KnifeDesigns();

}  // namespace bw
