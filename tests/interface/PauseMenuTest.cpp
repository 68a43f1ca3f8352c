// The way out of a level and the Escape key, as a player meets them.
#include "core/GameController.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "levelend/SummaryAndScoring.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

// Adds no SetUp of its own: each test brings the game up through PlayLevel or StartAndLoad, which
// lets a test write its save record first.
class PauseMenuTest : public GameFixture {
protected:
    // Usable only once the game has loaded, since it goes through the spawn manager's instance to
    // its knife.
    KnifeControl& knife() const { return *SpawnManager::Instance->Knife; }
    // Asks for full alpha and for input. A panel halfway through its fade, say at 0.5, is neither
    // Shown nor Hidden, so tests let time pass before they ask.
    bool Shown(const char* panel) const {
        const CanvasGroup* group = Object(panel).GetComponent<CanvasGroup>();
        return group->alpha() == 1.0f && group->interactable;
    }
    bool Hidden(const char* panel) const { return Object(panel).GetComponent<CanvasGroup>()->alpha() == 0.0f; }
    void PressEscape() {
        std::string error;
        // A failed assertion here leaves just this helper; the test that called it goes on.
        ASSERT_TRUE(app->Key("Escape", error)) << error;
        Advance(1.0);  // a panel's opening or closing
    }
    int LevelSeconds() const { return SpawnManager::Instance->SummMgr->TimeInLevelSec; }
};

TEST_F(PauseMenuTest, EscapePausesTheLevelAndStopsItsClockUntilEscapeOrResumeGoesOn) {
    // PlayLevel can fail inside itself without ending the test, so the wrapper stops the test
    // before it uses a level that never started.
    ASSERT_NO_FATAL_FAILURE(PlayLevel(GameModes::GlassCeramic));
    PressEscape();
    EXPECT_TRUE(Shown("PAUSE"));
    EXPECT_EQ(Time::timeScale, 0.0f);
    const int seconds = LevelSeconds();
    const glm::vec3 rest = knife().transform().position();
    // The same path cuts the glass toy in the test of the way back to the gallery, so a score of 0
    // here is due to the pause and not to a missed stroke.
    Drag({360, 1100}, {360, 100}, 0.5);
    Advance(3.0);
    EXPECT_EQ(LevelSeconds(), seconds) << "the level's clock stands still";
    EXPECT_EQ(knife().transform().position(), rest) << "the knife does not move under the pause panel";
    EXPECT_EQ(GameController::CURRENTSCORE, 0);

    PressEscape();
    EXPECT_TRUE(Hidden("PAUSE"));
    EXPECT_EQ(Time::timeScale, 1.0f);
    // The clock is read in whole seconds. Two seconds are enough for it to step up at least once,
    // wherever in a second the pause began.
    Advance(2.0);
    EXPECT_GT(LevelSeconds(), seconds);

    Tap("GalleryCloseButton");
    Advance(1.0);
    EXPECT_TRUE(Shown("PAUSE")) << "the level's close control asks first";
    Tap("ResumeButton");
    Advance(1.0);
    EXPECT_TRUE(Hidden("PAUSE"));
    EXPECT_EQ(GameController::gameState, GameState::GAME);
}

TEST_F(PauseMenuTest, LosingFocusPausesAndComingBackWaitsForThePlayer) {
    ASSERT_NO_FATAL_FAILURE(PlayLevel(GameModes::Slime));
    // Pausing the engine for one frame plays the part of the lost focus. After the engine runs
    // again the level must still be held, with its panel open and time scale 0, until the player
    // resumes.
    app->engine().SetPaused(true);
    Advance(kFrame);
    app->engine().SetPaused(false);
    Advance(1.0);
    EXPECT_TRUE(Shown("PAUSE"));
    EXPECT_EQ(Time::timeScale, 0.0f);
    Tap("ResumeButton");
    // Checked right after the tap, without waiting for the panel to close: time runs again at
    // once.
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(PauseMenuTest, TheWayBackToTheGalleryKeepsAndSavesWhatTheLevelEarned) {
    ASSERT_NO_FATAL_FAILURE(PlayLevel(GameModes::GlassCeramic));
    const int coinsBefore = GameController::COINS;
    Drag({360, 1100}, {360, 100}, 0.6);
    Advance(2.0);
    // These two stop the test if nothing was earned, because the saved totals compared below would
    // then prove nothing.
    ASSERT_GT(GameController::CURRENTSCORE, 0) << "a cut";
    ASSERT_GT(GameController::COINS, coinsBefore);
    Tap("GalleryCloseButton");
    Advance(1.0);
    // Leaving takes two steps: the close control opens the pause panel, and its gallery button
    // ends the level.
    Tap("PauseGalleryButton");
    Advance(1.0);
    EXPECT_EQ(GameController::gameState, GameState::MENU);
    EXPECT_TRUE(Shown("GALLERY"));
    EXPECT_TRUE(Hidden("GAME"));
    EXPECT_TRUE(Hidden("PAUSE"));
    EXPECT_EQ(SpawnManager::Instance->CurrentToy(), nullptr) << "the toy left the table";
    EXPECT_FALSE(knife().gameObject().activeSelf()) << "the knife is put away";
    EXPECT_EQ(Time::timeScale, 1.0f);
    // The record is read from disk and the test never asks for a save, so leaving the level must
    // have written the totals now in memory.
    const auto stats = ReadRecord("StatData.json");
    EXPECT_EQ(stats["COINS"], GameController::COINS);
    EXPECT_EQ(stats["EXP"], GameController::EXP);
    EXPECT_EQ(stats["DAILY_NO_OF_CHALLENGES"], 0) << "a level left is not a level completed";
    // The gallery takes taps again: the next toy can be chosen.
    Tap("NewToyButton");
    Advance(1.0);
    EXPECT_TRUE(Shown("TOYSELECT"));
}

TEST_F(PauseMenuTest, EscapeBacksOutOfThePanelOnTop) {
    // This test needs no level: it starts in the gallery, with the name already set in the record.
    folder.Write("StatData.json", R"({"SET_NAME":true})");
    StartAndLoad();
    Advance(3.5);
    Tap("SettingsButton");
    Advance(1.0);
    ASSERT_TRUE(Shown("SETTINGS"));
    PressEscape();
    EXPECT_TRUE(Hidden("SETTINGS"));
    EXPECT_TRUE(Shown("GALLERY"));
    // Three deep: the gallery, the toy menu, the paint screen.
    Tap("NewToyButton");
    Advance(1.0);
    Tap("Bath Duck");
    Advance(2.0);
    ASSERT_TRUE(Shown("PAINTSCREEN"));
    PressEscape();
    EXPECT_TRUE(Shown("TOYSELECT")) << "the paint screen backs out to the toy menu";
    // Choosing the duck had put a toy on the table; backing out of painting takes it away again.
    EXPECT_EQ(SpawnManager::Instance->CurrentToy(), nullptr);
    PressEscape();
    EXPECT_TRUE(Hidden("TOYSELECT"));
    EXPECT_TRUE(Shown("GALLERY"));
    // With no panel left to close, Escape must not hide the gallery and must not stop time either.
    PressEscape();
    EXPECT_TRUE(Shown("GALLERY")) << "nothing to back out of in the gallery, and no level to pause";
    EXPECT_EQ(Time::timeScale, 1.0f);
}

}  // namespace
}  // namespace bw
