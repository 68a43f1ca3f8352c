/*
 * Takes a test from a fresh start to a playable level: loading comes first, then naming the player
 * through the real name box if no name is set, then entering the level, after which the knife is
 * reached through the spawner.
 */
#include "cutting/spawn_and_knife/LevelFixture.h"

#include "core/GameController.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace bw {

void LevelFixture::StartNamed() {
    StartAndLoad();
    // A new player names themself first; the name box would take the touches.
    if (GameController::StatData_Current->SET_NAME) return;
    Advance(0.5);
    Tap("NameInput");
    app->Type("Tester");
    Advance(0.1);
    Tap("NameDoneButton");
    Advance(3.5);
}

void LevelFixture::StartLevel(GameModes mode, int index) {
    StartNamed();
    EnterLevel(mode, index);
}

glm::vec2 LevelFixture::KnifeOnScreen() const {
    return glm::vec2(controller().GameMainCamera->WorldToScreenPoint(knife().transform().position()));
}

KnifeControl& LevelFixture::knife() const { return *spawner().Knife; }

// Needs a live SpawnManager; knife() and KnifeOnScreen() go through here and share that need.
SpawnManager& LevelFixture::spawner() const { return *SpawnManager::Instance; }

}  // namespace bw
