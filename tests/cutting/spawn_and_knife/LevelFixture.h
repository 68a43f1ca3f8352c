#pragma once
#include <glm/glm.hpp>

#include "core/GameModes.h"
#include "support/GameFixture.h"

namespace bw {

class KnifeControl;
class SpawnManager;

// A loaded game with a level of one stand-in toy started as from the gallery, and a finger to drive it.
class LevelFixture : public GameFixture {
protected:
    // The game loaded, in the gallery, with the player named.
    void StartNamed();
    // Starts the level and waits until the knife takes input.
    void StartLevel(GameModes mode, int index = 0);
    // The knife's position on the screen, in pixels.
    glm::vec2 KnifeOnScreen() const;

    KnifeControl& knife() const;
    SpawnManager& spawner() const;
};

}  // namespace bw
