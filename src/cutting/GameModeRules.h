#pragma once
#include <string>

#include "core/GameModes.h"

namespace bw {

// What the game mode changes in a level, in one place.
struct GameModeRules {
    float fixedStep = 0.02f;           // physics step at normal quality, seconds
    float fixedStepLowest = 0.02f;     // at the lowest graphics quality
    bool piecesCounter = false;        // pieces counter instead of the level progress bar
    bool collectableStar = true;       // a hidden star is chosen while fewer than the maximum are collected
    bool moveButtons = true;           // move-forward and move-back buttons for vertical cuts
    bool guideLine = true;             // the cut guide line follows the player's preference
    bool soapParticles = false;        // soap powder and the falling-cell counter
    bool scaledDoubleSize = false;     // the double-size replay scales the toy
    bool largeMeshDoubleSize = false;  // the double-size replay swaps in the large mesh
};

// The rules of a mode; a value outside the enumeration gets the soap rules with the 0.02 s step.
const GameModeRules& RulesFor(GameModes mode);

// "Soap", "KineticSand", "Slime", "GlassCeramic", "Plastic"; false for anything else.
bool GameModeFromName(const std::string& name, GameModes& mode);
const char* GameModeName(GameModes mode);

}  // namespace bw
