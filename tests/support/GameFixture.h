#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "core/GameModes.h"
#include "support/TempDataFolder.h"

namespace bw {

class GameController;
class UIController;
class GameObject;

// The real game scene with the null backends, a fresh data folder and a clock the test advances.
class GameFixture : public ::testing::Test {
protected:
    ~GameFixture() override;

    // Builds the game scene over whatever the data folder holds now; runs one frame.
    void StartGame() { StartGameOnWindow(720, 1280); }
    // The same on a screen of this many pixels.
    void StartGameOnWindow(int width, int height);
    // Starts a game whose records are loaded (a new player unless files were written first).
    void StartAndLoad();
    // A player who has named themself starts a level of that toy, as from the gallery; returns once the knife
    // takes input and its first glides are over.
    void PlayLevel(GameModes mode, int index = 0);
    // From the menus: the toy's level, once the knife takes input and its first glides are over.
    void EnterLevel(GameModes mode, int index);
    void Advance(double seconds);
    // Clicks the visible, interactable element with this object name; fails the test if there is none.
    void Tap(const std::string& name);
    // Plays on until a tap on the element gets through (it may still be fading in or covered); fails the test
    // after `seconds`.
    void TapWhenShown(const std::string& name, double seconds = 10.0);
    static bool Tappable(const std::string& name);
    // Taps the element if a finger could, then lets a frame pass; whether it was tapped.
    bool CanTap(const std::string& name);
    // From a level's end through the replay offer, the summary and the coins offer, declined, to the gallery.
    void LeaveTheLevelEnd();
    // A finger pressed at `from`, moved a step each frame to reach `to` after `seconds`, and lifted unless
    // `lift` is false. Screen pixels, origin bottom left.
    void Drag(glm::vec2 from, glm::vec2 to, double seconds, bool lift = true);

    // A touch down and up at a point of the screen (pixels, origin bottom left), as a finger taps what is
    // drawn there; for what the interface tree does not name, such as a card's hidden face.
    void TapAt(glm::vec2 pixels);

    GameController& controller() const;
    UIController& ui() const;
    GameObject& Object(const std::string& name) const;
    nlohmann::ordered_json Dump() const { return app->DumpState(); }
    // The first element of the interface dump with this name, or null.
    static const nlohmann::ordered_json* FindElement(const nlohmann::ordered_json& tree, const std::string& name);
    // Waits until every save requested so far is on disk.
    void FlushSaves() const;
    nlohmann::ordered_json ReadRecord(const std::string& file) const;

    TempDataFolder folder;
    // The next start measures the frame rate, as a player's first start in a window does.
    bool measureFrameRate = false;
    std::unique_ptr<GameApp> app;
    // Off: the game starts as for a player who switched the tips off (unless the test stored the switch),
    // so that a welcome does not take the first taps of a test about something else.
    bool withTips = false;
    static constexpr float kFrame = 1.0f / 60.0f;
    // The simulated frame step of the next StartGame.
    float frameSeconds = kFrame;
    static constexpr uint32_t kSeed = 20261222;
};

}  // namespace bw
