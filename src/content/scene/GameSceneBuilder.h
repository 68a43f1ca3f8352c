#pragma once
#include <memory>

namespace bw {

class Scene;

// The game scene: controller, sound, cameras, the table and every panel of the interface, wired together.
std::unique_ptr<Scene> BuildGameScene();

}  // namespace bw
