/*
 * Keeps one constant set of rules per kind of mode and the mode names, and looks them up; what it
 * returns points to static data that callers may hold on to.
 */
#include "cutting/GameModeRules.h"

#include <array>

namespace bw {
namespace {

constexpr float kSoapStep = 0.01333f;
constexpr float kSoapStepLowest = 0.023f;
constexpr float kSoftStep = 0.022f;
constexpr float kSoftStepLowest = 0.033f;
constexpr float kRigidStep = 0.02f;

// The values follow the field order of GameModeRules, so a field inserted there shifts every later
// flag here.
constexpr GameModeRules kSoap{kSoapStep, kSoapStepLowest, false, true, false, false, true, false, false};
constexpr GameModeRules kSand{kRigidStep, kRigidStep, true, false, true, true, false, true, false};
constexpr GameModeRules kSoft{kSoftStep, kSoftStepLowest, false, true, true, true, false, false, true};
constexpr GameModeRules kGlass{kRigidStep, kRigidStep, false, true, true, true, false, true, false};
// An unknown mode uses the soap model set but the plain step.
constexpr GameModeRules kUnknown{kRigidStep, kRigidStep, false, true, false, false, true, false, false};

// Indexed by the enumerator's value, so the order must match GameModes.
constexpr std::array<const char*, kGameModeCount> kNames = {"Soap", "KineticSand", "Slime", "GlassCeramic", "Plastic"};

}  // namespace

const GameModeRules& RulesFor(GameModes mode) {
    switch (mode) {
        case GameModes::Soap:
            return kSoap;
        case GameModes::KineticSand:
            return kSand;
        case GameModes::Slime:
        case GameModes::Plastic:
            return kSoft;
        case GameModes::GlassCeramic:
            return kGlass;
    }
    return kUnknown;
}

// The comparison is exact, so "soap" fails; on failure `mode` is left unchanged.
bool GameModeFromName(const std::string& name, GameModes& mode) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) {
            mode = static_cast<GameModes>(i);
            return true;
        }
    }
    return false;
}

const char* GameModeName(GameModes mode) {
    // A negative value becomes a huge index here, so the single upper check covers both ends.
    const auto index = static_cast<size_t>(mode);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace bw
