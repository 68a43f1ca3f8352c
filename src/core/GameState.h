#pragma once
#include <cstdint>

namespace bw {

// Where the game is: menus, a level being cut, or the end of a level. The knife cuts only in GAME.
enum class GameState : int32_t { MENU = 0, GAME = 1, LEVELCOMPLETE = 2 };

}  // namespace bw
