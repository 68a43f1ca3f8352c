#pragma once

#include "content/models/ToyModel.h"

namespace bw {

class GameObject;
class SoundBank;
class SpawnManager;
class ToyCatalogue;
class Transform;

// Builds the toy under parent from its model (the simplified mesh when lowQuality): the root carries the
// configuration, sounds and toy record (and the soap cutter or the soft-body solver its mode needs); one
// child holds the mesh with its unpainted slots, its collider and the sliceable component on the pieces
// layer, and the hidden stars. The root keeps the identity pose.
GameObject& MakeToy(const ToyModel& toy, bool lowQuality, Transform& parent, SoundBank& sounds);

// Fills the spawn manager's model sets (normal and low quality) and large-mesh arrays from the
// catalogue, which must outlive the spawn manager.
void InstallToySets(SpawnManager& spawner, SoundBank& sounds, const ToyCatalogue& catalogue);

}  // namespace bw
