#pragma once
#include <optional>
#include <string>

#include "core/GameModes.h"

namespace bw {

// A level asked for on the command line: a toy of a mode's model set.
struct ToyLevelRequest {
    GameModes mode = GameModes::Soap;
    int index = 0;
};

// "MODE:INDEX" with MODE a game-mode name (Soap, KineticSand, Slime, GlassCeramic, Plastic) and INDEX >= 0;
// anything else logs why and gives nothing.
std::optional<ToyLevelRequest> ParsePlayRequest(const std::string& text);

// Starts a level of that toy as a painted toy chosen in the gallery would: spawned for play, shown, and
// the game state switched to the level. False (logged) when the scene has no spawn manager or controller.
bool StartToyLevel(const ToyLevelRequest& request);

}  // namespace bw
