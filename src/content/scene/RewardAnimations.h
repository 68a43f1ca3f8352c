#pragma once
#include <memory>

#include <glm/glm.hpp>

namespace bw {

class AnimatorController;
class StarChestPrefab;

// The animations of the rewards.

// A found star: hidden until "collect", then it swells, wobbles and shrinks into a burst of stars that
// fly to the star counter.
std::shared_ptr<AnimatorController> StarCollectController();

// The chest as a whole: drops in ("Show"), shrinks away on "close".
std::shared_ptr<AnimatorController> ChestParentController();
// The chest itself: appears and, at its end, asks the chest to move ("move" trigger); rattles and starts
// the lid's delayed opening; opens its lid ("LidHinge") and shows the gift ("Gift") once "move" is set.
std::shared_ptr<AnimatorController> ChestController(StarChestPrefab& chest);

// The present's container: pops in ("Show"), shrinks away on "close".
std::shared_ptr<AnimatorController> PresentContainerController();
// The present: its six states (Idle, Breath, Jump, Open, Explode, Close). The lid ("Lid") flies off in
// Open, which tells the present it has opened; Close puts it back and tells it it has closed.
// `lidRest`: the lid's place on the box.
std::shared_ptr<AnimatorController> PresentController(glm::vec3 lidRest);

}  // namespace bw
