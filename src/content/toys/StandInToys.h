#pragma once
#include <vector>

#include "content/toys/ToyTemplate.h"

namespace bw {

class SpawnManager;
class SoundBank;

// Fills the spawn manager's model sets (normal and low quality) and large-mesh arrays from descriptions.
void InstallToySets(SpawnManager& spawner, SoundBank& sounds,
                    const std::vector<ToyDescription>& (*descriptions)(GameModes mode));

// The stand-in toy set: a block and a ball per mode, from simple watertight meshes, built once; the real
// toy models replace it.
const std::vector<ToyDescription>& StandInCatalogue(GameModes mode);

}  // namespace bw
