#pragma once
#include <string>
#include <vector>

namespace bw {

class Scene;

// Every link of the scene's components, inactive ones too, that is still unbound, as "Owner.Field".
std::vector<std::string> UnboundLinks(const Scene& scene);
// Stops the program, naming them, when any link of the scene is unbound: a scene is built whole or not at all.
void CheckSceneLinks(const Scene& scene);

}  // namespace bw
