/*
 * Turns the record of chosen and unlocked items into JSON and back through a single field list, so
 * both directions use the same keys.
 */
#include "core/PlatformData.h"

#include "platform/storage/RecordFields.h"

namespace bw {
namespace {

constexpr int kFirstStartUnlocked = 3;

// `data` is const when writing and mutable when reading; the generic parameter lets one list serve
// both.
constexpr auto kFields = [](auto& data, auto&& visit) {
    visit("Current_Toy_Platform_Identifier", data.Current_Toy_Platform_Identifier);
    visit("Current_Knife_Identifier", data.Current_Knife_Identifier);
    visit("Current_Sky_Identifier", data.Current_Sky_Identifier);
    visit("Platform_Is_Unlocked", data.Platform_Is_Unlocked);
    visit("Knife_Is_Unlocked", data.Knife_Is_Unlocked);
    visit("Env_Is_Unlocked", data.Env_Is_Unlocked);
};

}  // namespace

PlatformData PlatformData::NewForFirstStart() {
    PlatformData data;
    // The index is unchecked, so the count must not exceed kItemsPerKind. The selected identifiers
    // stay 0, which this loop unlocks.
    for (int i = 0; i < kFirstStartUnlocked; ++i) {
        data.Platform_Is_Unlocked[i] = true;
        data.Knife_Is_Unlocked[i] = true;
        data.Env_Is_Unlocked[i] = true;
    }
    return data;
}

nlohmann::ordered_json PlatformData::ToJson() const { return WriteFields(*this, kFields); }

PlatformData PlatformData::FromJson(const nlohmann::ordered_json& json) {
    return ReadFields<PlatformData>(json, "PlatformData", kFields);
}

}  // namespace bw
