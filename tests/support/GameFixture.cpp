/*
 * Runs the whole game inside a test, without a window, and drives it frame by simulated frame. A
 * start drops any earlier game, clears the controller's statics and builds a new app over the data
 * folder, so files a test wants loaded must be there first. Input goes through the app, by element
 * name or by pixel, and is followed by frames in which the game can react. The accessors and input
 * methods need a started game.
 */
#include "support/GameFixture.h"

#include <algorithm>
#include <cmath>

#include "platform/random/Random.h"

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "interface/UIController.h"
#include "platform/core/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveSystem.h"
#include "platform/ui/EventSystem.h"

namespace bw {
namespace {

// The controller's statics outlive a scene by design; each test starts a new run of the program.
void ResetRunStatics() {
    GameController::gameState = GameState::MENU;
    GameController::COINS = GameController::LEVEL = GameController::EXP = 0;
    GameController::CURRENTSTARS = GameController::BESTSCORE = GameController::CURRENTSCORE = 0;
    GameController::SCORE_AT_LEVEL_START = GameController::EXP_AT_LEVEL_START = 0;
    GameController::COINS_AT_LEVEL_START = GameController::KS_PIECES_CUT = 0;
    GameController::StatData_Current.reset();
    GameController::UserCreatedData_Current.reset();
    GameController::UnlocksData_Current.reset();
}

}  // namespace

GameFixture::~GameFixture() {
    // The app goes first, so whatever its teardown leaves in the statics is cleared too.
    app.reset();
    ResetRunStatics();
}

void GameFixture::StartGameOnWindow(int width, int height) {
    // Assigning the new app alone would build it while the old one still lived. The folder is
    // kept, so a second start sees what the first one saved.
    app.reset();
    ResetRunStatics();
    // A switch the test stored itself wins. The default has to be stored before the app is built.
    if (!withTips && !Preferences::HasKey(StringConstants::TipStr)) {
        Preferences::SetInt(StringConstants::TipStr, 0);
        Preferences::Save();
    }
    AppOptions options;
    options.headless = true;
    // Joining an empty name only adds the trailing separator to the folder's path.
    options.dataDir = (folder / "").string();
    options.frameSeconds = frameSeconds;
    options.windowWidth = width;
    options.windowHeight = height;
    options.skipIntro = true;
    options.measureFrameRate = measureFrameRate;
    options.seed = kSeed;
    // Most tests take no picture; one that does makes its renderer when it first needs it.
    options.prepareOffscreenRenderer = false;
    app = std::make_unique<GameApp>(options);
    app->Start();
    // The same draws on every run, so a test plays the same game each time.
    Random::InitState(kSeed);
    app->Frame(frameSeconds);
}

void GameFixture::StartAndLoad() {
    StartGame();
    // The three records load one after another, each through the worker and back.
    for (int i = 0; i < 10 && !controller().RecordsLoaded(); ++i) {
        // The wait finishes the worker's part of a load; the frame after it lets the main thread
        // take the result and go on to the next record.
        FlushSaves();
        Advance(kFrame);
    }
    ASSERT_TRUE(controller().RecordsLoaded());
}

void GameFixture::PlayLevel(GameModes mode, int index) {
    // Replaces any StatData.json the test wrote, and must come before the start that loads it.
    folder.Write("StatData.json", R"({"SET_NAME":true})");
    StartAndLoad();
    Advance(3.5);  // the start-up's menus have shown
    EnterLevel(mode, index);
}

void GameFixture::EnterLevel(GameModes mode, int index) {
    ASSERT_TRUE(StartToyLevel({mode, index}));
    const KnifeControl& knife = *SpawnManager::Instance->Knife;
    // At the default step 600 frames are 10 simulated seconds; a longer step stretches the limit
    // with it.
    for (int i = 0; i < 600 && !knife.canCut; ++i) Advance(frameSeconds);
    ASSERT_TRUE(knife.canCut) << "the knife never took input";
    Advance(1.0);  // the first glides and the switch's camera update are over
}

void GameFixture::Advance(double seconds) { app->Advance(seconds); }

void GameFixture::Tap(const std::string& name) {
    std::string error;
    // A failed assertion leaves only this method; the test that called it goes on.
    ASSERT_TRUE(app->Tap(name, error)) << error;
    Advance(kFrame * 3);
}

void GameFixture::TapWhenShown(const std::string& name, double seconds) {
    std::string error;
    // Counts simulated time, so the default of 10 seconds allows about a hundred tries. The
    // failure reports the last try's error.
    for (double t = 0.0; t < seconds; t += 0.1) {
        if (app->Tap(name, error)) {
            Advance(kFrame * 3);
            return;
        }
        Advance(0.1);
    }
    ADD_FAILURE() << error;
}

bool GameFixture::Tappable(const std::string& name) { return EventSystem::IsTappable(name); }

bool GameFixture::CanTap(const std::string& name) {
    std::string error;
    // This is a real tap, not a query: when it succeeds, the game reacts to it.
    const bool tapped = app->Tap(name, error);
    Advance(frameSeconds);
    return tapped;
}

void GameFixture::LeaveTheLevelEnd() {
    TapWhenShown("RepeatContinueButton");
    TapWhenShown("SummaryContinueButton", 20.0);
    for (double t = 0.0; t < 5.0 && GameController::gameState != GameState::MENU; t += 0.1) {
        // The offer need not appear, and Tap would fail the test without it, hence the check
        // first.
        if (Tappable("X15DeclineButton")) Tap("X15DeclineButton");
        Advance(0.1);
    }
    ASSERT_EQ(GameController::gameState, GameState::MENU);
}

void GameFixture::Drag(glm::vec2 from, glm::vec2 to, double seconds, bool lift) {
    app->PointerDown(from);
    Advance(frameSeconds);
    // Rounded, because 0.5 s over the float step gives 29.999998, which a plain cast would cut to
    // 29 instead of 30. At least one step, so a drag of no duration still reaches its end.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / frameSeconds)));
    for (int i = 1; i <= steps; ++i) {
        app->PointerMove(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Advance(frameSeconds);
    }
    if (!lift) return;
    app->PointerUp(to);
    Advance(frameSeconds);
}

void GameFixture::TapAt(glm::vec2 pixels) {
    app->PointerDown(pixels);
    // The press gets a frame of its own before the lift.
    Advance(frameSeconds);
    app->PointerUp(pixels);
    Advance(kFrame * 3);
}

GameController& GameFixture::controller() const { return *GameController::Instance; }

UIController& GameFixture::ui() const { return *SpawnManager::Instance->UI; }

GameObject& GameFixture::Object(const std::string& name) const {
    GameObject* object = app->engine().scene().Find(name, true);
    EXPECT_NE(object, nullptr) << name;
    return *object;
}

// Searches depth first, an element before its children. The result points into `tree`, so the
// caller must keep the dump alive while using it.
const nlohmann::ordered_json* GameFixture::FindElement(const nlohmann::ordered_json& tree, const std::string& name) {
    if (tree.is_object()) {
        if (tree.value("name", "") == name) return &tree;
        if (tree.contains("children")) return FindElement(tree["children"], name);
        return nullptr;
    }
    if (tree.is_array()) {
        for (const auto& element : tree) {
            if (const auto* found = FindElement(element, name)) return found;
        }
    }
    return nullptr;
}

void GameFixture::FlushSaves() const { SaveSystem::Main().WaitIdle(); }

nlohmann::ordered_json GameFixture::ReadRecord(const std::string& file) const {
    FlushSaves();
    // Without exceptions, a missing, empty or malformed file gives a discarded value, which
    // is_discarded() tells.
    return nlohmann::ordered_json::parse(folder.Read(file), nullptr, false);
}

}  // namespace bw
