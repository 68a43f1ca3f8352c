#include "cutting/spawn_and_knife/LevelFixture.h"

#include "app/DirectPlay.h"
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
    ASSERT_TRUE(StartToyLevel({mode, index}));
    for (int i = 0; i < 600 && !knife().canCut; ++i) Advance(frameSeconds);
    ASSERT_TRUE(knife().canCut) << "the knife never took input";
    Advance(1.0);  // the first glides and the switch's camera update are over
}

void LevelFixture::Swipe(glm::vec2 from, glm::vec2 to, int frames, bool lift) {
    app->PointerDown(from);
    Advance(kFrame);
    for (int i = 1; i <= frames; ++i) {
        app->PointerMove(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Advance(kFrame);
    }
    if (!lift) return;
    app->PointerUp(to);
    Advance(kFrame);
}

glm::vec2 LevelFixture::KnifeOnScreen() const {
    return glm::vec2(controller().GameMainCamera->WorldToScreenPoint(knife().transform().position()));
}

KnifeControl& LevelFixture::knife() const { return *spawner().Knife; }

SpawnManager& LevelFixture::spawner() const { return *SpawnManager::Instance; }

}  // namespace bw
