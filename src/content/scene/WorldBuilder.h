#pragma once

namespace bw {

class FPSSampler;
class GameController;
class GameObject;
class Scene;
class UIController;

// The 3D side of the game scene: the main and interface cameras, the sun and the spawn point of toys. The
// graphics quality gets the main camera, its lower-resolution picture and the sun.
void BuildWorld(Scene& scene, GameObject& worldRoot, GameController& gc, UIController& ui, FPSSampler& quality);

}  // namespace bw
