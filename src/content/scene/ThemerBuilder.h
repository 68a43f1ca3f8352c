#pragma once
#include <glm/glm.hpp>

namespace bw {

class KnifeControl;
class MeshRenderer;
class TableAndLightingThemer;
class Transform;
struct SceneWiring;

// The themer of the level, wired to the table's renderer, the knife's model holder (knife models are
// fitted to a cutting box of `bladeSize`), the sun and the rewards' unlock calls. Shows table, knife and
// sky 0 until the saved choices are applied.
TableAndLightingThemer& BuildThemer(SceneWiring& w, MeshRenderer& table, KnifeControl& knife, Transform& knifeHolder,
                                    const glm::vec3& bladeSize);

}  // namespace bw
