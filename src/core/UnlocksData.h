#pragma once
#include <array>

#include <nlohmann/json.hpp>

#include "core/GameModes.h"

namespace bw {

// Which default toys of each mode and which palettes are unlocked, stored as "UnlocksData.json".
// Arrays are indexed by the item's identifier within its kind.
class UnlocksData {
public:
    static constexpr int kPaletteCount = 18;

    std::array<bool, kToysPerMode> Soap_Unlocks{};
    std::array<bool, kToysPerMode> KS_Unlocks{};
    std::array<bool, kToysPerMode> Slime_Unlocks{};
    std::array<bool, kToysPerMode> GlassCeramic_Unlocks{};
    std::array<bool, kToysPerMode> Plastic_Unlocks{};
    std::array<bool, kPaletteCount> Palette_Unlocks{};

    // The record of a first start (no file yet): toys 0 and 1 of each mode and nine palettes.
    static UnlocksData NewForFirstStart();

    // The toy array of a game mode number (0 soap .. 4 plastic); nullptr for any other number.
    std::array<bool, kToysPerMode>* ToyUnlocks(int type);
    const std::array<bool, kToysPerMode>* ToyUnlocks(int type) const;

    // Keys named and ordered as the fields above.
    nlohmann::ordered_json ToJson() const;
    // Missing or unusable values stay locked (logged).
    static UnlocksData FromJson(const nlohmann::ordered_json& json);
};

}  // namespace bw
