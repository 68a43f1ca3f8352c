/*
 * Starts the whole program without a window at three frame rates and checks that the loading scene
 * behaves alike at each. The fixture starts the app, then swaps in services that record their
 * calls. The test drives it frame by frame: the first frame must start the services, the following
 * ones fill the bar, and a tap on Play then brings in the game scene.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/GameApp.h"
#include "core/BuildSettings.h"
#include "core/GameController.h"
#include "core/Intro.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/NullAds.h"
#include "platform/services/NullAnalytics.h"
#include "platform/services/NullPushNotifications.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "support/TempDataFolder.h"

namespace bw {
namespace {

// The program as it starts for a player: the loading scene first, at a given frame rate.
class IntroTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        AppOptions options;
        options.headless = true;
        options.dataDir = (folder / "").string();
        options.frameSeconds = 1.0f / static_cast<float>(GetParam());
        app = std::make_unique<GameApp>(options);
        app->Start();
        // The start-up scene starts the services with its first frame: these record what it asks.
        Services::Install(Services::Null(&recorded));
    }
    // The records and the game state are static and would carry over into the next frame rate's
    // run, so they are cleared once the app is gone.
    void TearDown() override {
        app.reset();
        GameController::StatData_Current.reset();
        GameController::UserCreatedData_Current.reset();
        GameController::UnlocksData_Current.reset();
        GameController::gameState = GameState::MENU;
    }
    Scene& scene() const { return app->engine().scene(); }
    Intro* intro() const { return scene().FindObjectOfType<Intro>(); }
    // Valid only while the loading scene is up: intro() is null once the game scene has replaced
    // it.
    float Fill() const { return intro()->Filler->fillAmount(); }
    bool TapPlay() {
        std::string error;
        return app->Tap("IntroPlay", error);
    }

    TempDataFolder folder;
    std::unique_ptr<GameApp> app;
    NullServiceRecorders recorded;
};

TEST_P(IntroTest, BarFillsAtItsPaceWhileTheGameIsBuiltBehindAndPlayGoesOnOnlyWhenFull) {
    const double step = 1.0 / GetParam();
    app->Frame(static_cast<float>(step));
    ASSERT_NE(intro(), nullptr) << "the program opens on the loading scene";
    EXPECT_EQ(recorded.pushNotifications->startedAppId, BuildSettings::PushApplicationId);
    EXPECT_EQ(recorded.analytics->dependencyChecks, 1);
    EXPECT_EQ(recorded.ads->initializations, 1);
    EXPECT_EQ(Application::targetFrameRate, 60);

    // 200 steps of 0.01 s: full two seconds after the start's 0.1 s, whatever the frame rate.
    int frames = 1;
    float last = Fill();
    // The cap ends the loop if the bar stalls; the elapsed time checked below is then far too long
    // and fails.
    while (Fill() < 1.0f && frames < 5000) {
        // Frame 40 comes before the bar is full at each rate: at 20 fps it is 2.0 s in, at 144 fps
        // about 0.28 s.
        if (frames == 40) EXPECT_FALSE(TapPlay() && GameController::Instance) << "Play does nothing yet";
        app->Frame(static_cast<float>(step));
        ++frames;
        EXPECT_LE(Fill() - last, Intro::kLoadingStep * step / Intro::kLoadingStepSeconds + 1e-5f);
        last = Fill();
    }
    // At 20 fps that is about 42 frames, give or take 0.12 s.
    EXPECT_NEAR(frames * step, 2.1, 2.0 * step + 0.02);
    ASSERT_NE(intro(), nullptr) << "the game scene waits for the player";
    EXPECT_FALSE(intro()->loading->activeSelf()) << "built by now: the loading line is gone";
    EXPECT_EQ(GameController::Instance.Get(), nullptr);

    ASSERT_TRUE(TapPlay());
    app->Frame(static_cast<float>(step));
    EXPECT_EQ(scene().name(), "Game");
    ASSERT_NE(GameController::Instance.Get(), nullptr);
    EXPECT_EQ(scene().FindObjectOfType<Intro>(true), nullptr);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, IntroTest, ::testing::Values(20, 60, 144),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "fps"; });

}  // namespace
}  // namespace bw
