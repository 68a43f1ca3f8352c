#pragma once
#include <string>
#include <vector>

#include "content/models/Sdf.h"

namespace bw {

// A toy as a field in toy units (about one unit tall, resting on y = 0, facing +z) with the names of the
// material slots its primitives use: slot i is painted through the material named slotNames[i].
struct ToyShape {
    Sdf shape;
    std::vector<std::string> slotNames;
};

// Fur slots of plush toys are found by name when painting, so plush bodies carry this prefix.
inline constexpr const char* kFurPrefix = "Fur_";

inline std::string FurName(bool plush, const std::string& name) { return plush ? kFurPrefix + name : name; }

}  // namespace bw
