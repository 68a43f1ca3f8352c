// A soap level played as a newcomer plays it: strokes at a person's pace, the progress bar, the finish control.
#include <cmath>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "cutting/KnifeControl.h"
#include "cutting/SoapCutter.h"
#include "cutting/SoapParticle.h"
#include "cutting/SpawnManager.h"
#include "cutting/spawn_and_knife/LevelFixture.h"
#include "interface/UIController.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace bw {
namespace {

// A mouse stroke as a person draws it, in window pixels a second.
constexpr float kPersonPace = 400.0f;
// The pace of the game's own player, whose finger takes 25 pixels a frame at 60 frames a second.
constexpr float kBotPace = 1500.0f;

class SoapLevelTest : public LevelFixture {
protected:
    // One pass as a person makes it, watching the toy: the finger pushes the knife at the finger's pace over
    // a piece of soap still on the toy (another each pass) and on past it, then draws it back down past
    // where it rests, and lifts.
    void PersonStroke(int pass, float pace = kPersonPace) {
        glm::vec2 finger{460.0f, 300.0f};
        app->PointerDown(finger);
        Advance(frameSeconds);
        const glm::vec2 beyond = SoapLeftOnScreen(pass) + glm::vec2(0.0f, 150.0f);
        for (double t = 0.0; t < 4.0; t += frameSeconds) {
            const glm::vec2 error = beyond - KnifeOnScreen();
            if (glm::length(error) < 12.0f) break;
            const glm::vec2 to = finger + error * std::min(1.0f, pace * frameSeconds / glm::length(error));
            MoveFinger(finger, glm::clamp(to, glm::vec2(1.0f), glm::vec2(Application::screenSize) - 1.0f), pace);
            finger = glm::clamp(to, glm::vec2(1.0f), glm::vec2(Application::screenSize) - 1.0f);
        }
        MoveFinger(finger, {finger.x, 20.0f}, pace);
        app->PointerUp({finger.x, 20.0f});
        Advance(0.5);
    }
    // Where a cell of the current layer still held on the toy is on the screen (the toy's middle when
    // none is); `which` picks among them.
    glm::vec2 SoapLeftOnScreen(int which) const {
        const SoapCutter& cutter = *SoapCutter::Instance;
        std::vector<glm::vec3> left;
        for (const SoapParticle* cell : app->engine().scene().FindObjectsOfType<SoapParticle>()) {
            const Rigidbody* body = cell->GetComponent<Rigidbody>();
            if (cell->Layer == cutter.currentStage && !cell->HasHitPlatform && body && body->isKinematic)
                left.push_back(cell->transform().position());
        }
        const glm::vec3 at = left.empty() ? spawner().CurrentToy()->transform().position()
                                          : left[static_cast<size_t>(which) % left.size()];
        return glm::vec2(controller().GameMainCamera->WorldToScreenPoint(at));
    }
    void MoveFinger(glm::vec2 from, glm::vec2 to, float pace) {
        const int frames = std::max(1, static_cast<int>(glm::distance(from, to) / pace / frameSeconds));
        for (int i = 1; i <= frames; ++i) {
            app->PointerMove(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            Advance(frameSeconds);
            const glm::vec2 k = KnifeOnScreen();
            const glm::vec2 screen(Application::screenSize);
            if (k.x < 0.0f || k.y < 0.0f || k.x > screen.x || k.y > screen.y) knifeLeftTheView = true;
        }
    }
    bool FinishShown() const {
        const CanvasGroup& finish = *ui().FinishLevelButton;
        return finish.alpha() == 1.0f && finish.interactable;
    }

    bool knifeLeftTheView = false;
};

TEST_F(SoapLevelTest, TheBarFillsWithTheLayersAndFinishAppearsOnceThirtyPercentIsDone) {
    StartLevel(GameModes::Soap);
    EXPECT_FALSE(spawner().SwitchDirToggle->gameObject().activeSelf()) << "soap has no upright cut to switch to";
    const Image& bar = *controller().LevelProgressFillerBar;
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.0f) << "a new soap toy starts with an empty bar";
    EXPECT_FALSE(FinishShown());
    bool finishSeenEarly = false;
    float last = 0.0f;
    int pass = 0;
    for (; pass < 40 && controller().SoapLevelProgress() <= 0.3f; ++pass) {
        PersonStroke(pass);
        // The bar animates for 2 s after each cell that is counted; cells still falling restart it.
        for (int i = 0; i < 60 && std::abs(bar.fillAmount() - controller().SoapLevelProgress()) > 1e-4f; ++i)
            Advance(0.1);
        EXPECT_NEAR(bar.fillAmount(), controller().SoapLevelProgress(), 1e-4f) << "pass " << pass;
        EXPECT_GE(bar.fillAmount(), last);
        last = bar.fillAmount();
        if (controller().SoapLevelProgress() <= 0.3f) finishSeenEarly = finishSeenEarly || FinishShown();
    }
    EXPECT_FALSE(finishSeenEarly) << "finish is offered only once the bar is past 30 %";
    ASSERT_GT(controller().SoapLevelProgress(), 0.3f);
    EXPECT_GT(last, 0.3f);
    EXPECT_TRUE(ui().AllowLevelFinish);
    EXPECT_TRUE(FinishShown()) << "shown when the knife was let go";
    Tap("FinishLevelButton");
    EXPECT_EQ(GameController::gameState, GameState::LEVELCOMPLETE);
}

// Strokes a person draws with a mouse, at 20, 60 and 144 frames a second.
class SoapPaceTest : public SoapLevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(SoapPaceTest, StrokesAtAPersonsPaceShaveEveryLayerWithoutAStall) {
    frameSeconds = 1.0f / static_cast<float>(GetParam());
    StartLevel(GameModes::Soap);
    const SoapCutter& cutter = *SoapCutter::Instance;
    const int layers = cutter.ySlices;
    int stage = cutter.currentStage;
    int passesOnThisLayer = 0;
    int pass = 0;
    for (; pass < 60 && GameController::gameState == GameState::GAME; ++pass) {
        PersonStroke(pass);
        passesOnThisLayer = cutter.currentStage == stage ? passesOnThisLayer + 1 : 0;
        stage = cutter.currentStage;
        ASSERT_LT(passesOnThisLayer, 6) << "layer " << stage
                                        << " stalled: " << controller().CurrentStageSoapParticlesCut << " of "
                                        << controller().TotalSoapParticlesCurrentStage << " cells gone";
    }
    EXPECT_EQ(GameController::gameState, GameState::LEVELCOMPLETE);
    EXPECT_EQ(cutter.currentStage, layers) << "every layer, in order";
    EXPECT_LE(pass, 3 * layers) << "a few strokes a layer";
    EXPECT_FALSE(knifeLeftTheView);
}

TEST_P(SoapPaceTest, APersonsStrokeShavesAsMuchAsTheQuickStrokeOfTheGamesOwnPlayer) {
    frameSeconds = 1.0f / static_cast<float>(GetParam());
    float shaved[2] = {};
    for (int i = 0; i < 2; ++i) {
        StartLevel(GameModes::Soap);
        for (int pass = 0; pass < 2; ++pass) PersonStroke(pass, i == 0 ? kPersonPace : kBotPace);
        Advance(2.0);
        shaved[i] = controller().SoapLevelProgress();
    }
    EXPECT_GT(shaved[1], 0.0f);
    EXPECT_GE(shaved[0], 0.8f * shaved[1]) << "a slow stroke over the same path shaves as much";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SoapPaceTest, ::testing::Values(20, 60, 144),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

}  // namespace
}  // namespace bw
