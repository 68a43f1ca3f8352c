#pragma once
#include <memory>

namespace bw {

class Scene;
class SceneBuild;

// The start-up scene: a pastel background that changes now and then, the mascot, the game's name and the
// loading bar, which becomes the Play control once it is full. Its roots wake when the engine loads it.
std::unique_ptr<Scene> BuildIntroScene();
// The same as a build of one step, for the engine's list of scenes.
std::unique_ptr<SceneBuild> MakeIntroSceneBuild();

}  // namespace bw
