#pragma once
#include <nlohmann/json.hpp>

namespace bw {

class Scene;

// The game as a test or a script sees it: {"gameState", "totals" (every total of the controller),
// "interface" (the tree of interface objects: name, active, alpha as shown, interactable, text, children)}.
nlohmann::ordered_json StateDump(const Scene& scene);

}  // namespace bw
