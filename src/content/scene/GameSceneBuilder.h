#pragma once
#include <memory>

namespace bw {

class Scene;
class SceneBuild;

struct GameSceneOptions {
    bool showFrameRate = false;  // the developer's frame-rate read-out in a corner
};

// The game scene: controller, sound, cameras, the table and every panel of the interface, wired together,
// built one part per step so that the start-up scene keeps playing meanwhile. Its roots wake when the
// engine loads it.
std::unique_ptr<SceneBuild> MakeGameSceneBuild(GameSceneOptions options = {});
// The same, every step at once.
std::unique_ptr<Scene> BuildGameScene(GameSceneOptions options = {});

}  // namespace bw
