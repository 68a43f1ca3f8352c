#pragma once

namespace bw {

class GameController;
class GameObject;
class Scene;
class SoundManager;

// The sound manager's sources and clips, and the controller's level-complete source. The music tracks
// are rendered on a worker and handed over on the main thread when ready.
void WireSounds(Scene& scene, GameObject& root, SoundManager& snd, GameController& gc);

}  // namespace bw
