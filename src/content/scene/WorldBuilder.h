#pragma once

namespace bw {

class GameController;
class GameObject;
class Scene;
class UIController;

// The 3D side of the game scene: the main and interface cameras, the sun and the spawn point of toys.
void BuildWorld(Scene& scene, GameObject& worldRoot, GameController& gc, UIController& ui);

}  // namespace bw
