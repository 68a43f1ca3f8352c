/*
 * Keeps the unlock flags of toys and palettes, and stores them through one field list used for
 * both writing and reading. ToyUnlocks maps a mode number to its array, so callers, the
 * first-start setup among them, need not know the separate fields.
 */
#include "core/UnlocksData.h"

#include "core/GameModes.h"
#include "platform/storage/RecordFields.h"

namespace bw {
namespace {

constexpr int kFirstStartToys[] = {0, 1};
// Each entry indexes Palette_Unlocks unchecked and must stay below kPaletteCount; the highest here
// is 16 of 0..17.
constexpr int kFirstStartPalettes[] = {0, 1, 3, 5, 7, 9, 10, 12, 16};

constexpr auto kFields = [](auto& data, auto&& visit) {
    visit("Soap_Unlocks", data.Soap_Unlocks);
    visit("KS_Unlocks", data.KS_Unlocks);
    visit("Slime_Unlocks", data.Slime_Unlocks);
    visit("GlassCeramic_Unlocks", data.GlassCeramic_Unlocks);
    visit("Plastic_Unlocks", data.Plastic_Unlocks);
    visit("Palette_Unlocks", data.Palette_Unlocks);
};

}  // namespace

UnlocksData UnlocksData::NewForFirstStart() {
    UnlocksData data;
    for (int type = 0; type < kGameModeCount; ++type) {
        // The pointer is used without a null test, so every number below kGameModeCount needs a
        // case in ToyUnlocks.
        for (int toy : kFirstStartToys) (*data.ToyUnlocks(type))[toy] = true;
    }
    for (int palette : kFirstStartPalettes) data.Palette_Unlocks[palette] = true;
    return data;
}

std::array<bool, kToysPerMode>* UnlocksData::ToyUnlocks(int type) {
    switch (static_cast<GameModes>(type)) {
        case GameModes::Soap:
            return &Soap_Unlocks;
        case GameModes::KineticSand:
            return &KS_Unlocks;
        case GameModes::Slime:
            return &Slime_Unlocks;
        case GameModes::GlassCeramic:
            return &GlassCeramic_Unlocks;
        case GameModes::Plastic:
            return &Plastic_Unlocks;
    }
    // Reached by a number without a case, such as -1.
    return nullptr;
}

const std::array<bool, kToysPerMode>* UnlocksData::ToyUnlocks(int type) const {
    // Casting const away is harmless here: the other overload only takes an address, and the
    // result is const again.
    return const_cast<UnlocksData*>(this)->ToyUnlocks(type);
}

nlohmann::ordered_json UnlocksData::ToJson() const { return WriteFields(*this, kFields); }

UnlocksData UnlocksData::FromJson(const nlohmann::ordered_json& json) {
    return ReadFields<UnlocksData>(json, "UnlocksData", kFields);
}

}  // namespace bw
