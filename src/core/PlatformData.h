#pragma once
#include <array>

#include <nlohmann/json.hpp>

namespace bw {

// The selected and unlocked tables, knives and environments, stored as "PlatformData.json".
class PlatformData {
public:
    static constexpr int kItemsPerKind = 8;

    int Current_Toy_Platform_Identifier = 0;
    int Current_Knife_Identifier = 0;
    int Current_Sky_Identifier = 0;
    std::array<bool, kItemsPerKind> Platform_Is_Unlocked{};
    std::array<bool, kItemsPerKind> Knife_Is_Unlocked{};
    std::array<bool, kItemsPerKind> Env_Is_Unlocked{};

    // The record of a first start (no file yet): items 0 to 2 of each kind unlocked.
    static PlatformData NewForFirstStart();

    // Keys named and ordered as the fields above.
    nlohmann::ordered_json ToJson() const;
    // Missing or unusable values keep the constructed defaults (logged); identifiers are not range-checked.
    static PlatformData FromJson(const nlohmann::ordered_json& json);
};

}  // namespace bw
