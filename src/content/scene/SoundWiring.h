#pragma once

namespace bw {

class GameController;
class GameObject;
class Scene;
class SoundManager;

// The sound manager's sources and the controller's level-complete source. The music tracks are rendered
// on a worker and handed over on the main thread when ready.
void WireSounds(Scene& scene, GameObject& root, SoundManager& snd, GameController& gc);
// Their clips, once the rest of the scene is built: the bank makes them on its workers meanwhile.
void WireSoundClips(SoundManager& snd, GameController& gc);

}  // namespace bw
