#pragma once
#include <array>

#include "content/models/ToyPicture.h"
#include "content/models/ToyShape.h"
#include "core/GameModes.h"

namespace bw {

// One toy of a mode's set: its identifier in saved data, the name shown to the player, its shape and
// its card's picture.
struct ToyDesign {
    const char* id;
    const char* displayName;
    ToyShape (*make)();
    ToyPicture picture;
};

// The twelve toys of a mode, by toy identifier. A mode outside the enumeration gets the soap set.
const std::array<ToyDesign, kToysPerMode>& ToyDesignsFor(GameModes mode);

}  // namespace bw
