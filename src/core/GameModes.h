#pragma once

namespace bw {

// The material of a toy; the numbers are stored in saved toys.
enum class GameModes { Soap = 0, KineticSand = 1, Slime = 2, GlassCeramic = 3, Plastic = 4 };

inline constexpr int kGameModeCount = 5;
// Every mode has this many default toys, by toy identifier 0 to kToysPerMode - 1.
inline constexpr int kToysPerMode = 12;

}  // namespace bw
