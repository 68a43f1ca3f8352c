/*
 * Checks how raw input events turn into the per-frame state that game code reads. Each test queues
 * events through input.feed(), calls Frame() to poll once, then reads the static Input getters.
 * Nothing shows up until a poll, and events that would hide each other are spread over several
 * polls, so the order of feeding and polling is what every expectation rests on. The name lookup
 * at the end needs no input system at all.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

class InputSystemTest : public ::testing::Test {
protected:
    // The phases of every touch after one more frame.
    std::vector<TouchPhase> Frame() {
        input.PollInput();
        std::vector<TouchPhase> phases;
        for (const Touch& t : Input::touches()) phases.push_back(t.phase);
        return phases;
    }
    InputSystem input;
};

using P = TouchPhase;

TEST_F(InputSystemTest, TouchPhasesFrameByFrame) {
    input.feed().PointerDown(3, {10, 10});
    EXPECT_EQ(Frame(), std::vector<P>{P::Began});
    // Nothing was fed since the last poll, so a finger that is still down reports Stationary
    // instead of disappearing.
    EXPECT_EQ(Frame(), std::vector<P>{P::Stationary});
    input.feed().PointerMove(3, {40, 50});
    EXPECT_EQ(Frame(), std::vector<P>{P::Moved});
    // The delta runs from the position of the previous frame: (40, 50) - (10, 10) = (30, 40).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, 40));
    input.feed().PointerDown(4, {500, 500});
    // Finger 3 lifts after finger 4 lands, yet it keeps index 0. An ended touch stays in the list
    // for the frame that reports it, and it carries the position of the release, (45, 50).
    input.feed().PointerUp(3, {45, 50});
    EXPECT_EQ(Frame(), (std::vector<P>{P::Ended, P::Began}));
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(45, 50));
    input.feed().Cancel(4);
    // Finger 3 was dropped after its Ended frame, so only the canceled finger 4 is left; one poll
    // later the list is empty.
    EXPECT_EQ(Frame(), std::vector<P>{P::Canceled});
    EXPECT_TRUE(Frame().empty());
}

TEST_F(InputSystemTest, QuickTapBetweenTwoFramesIsNotLost) {
    // Four events of one finger need four polls, one phase each: Began, Ended, Began, Ended. This
    // finger also drives mouse button 0 and the mouse position.
    input.feed().PointerDown(kMouseFingerId, {100, 200});
    input.feed().PointerUp(kMouseFingerId, {100, 200});
    input.feed().PointerDown(kMouseFingerId, {300, 400});  // a second tap waits its turn too
    input.feed().PointerUp(kMouseFingerId, {300, 400});
    EXPECT_EQ(Frame(), std::vector<P>{P::Began});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Frame(), std::vector<P>{P::Ended});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Frame(), std::vector<P>{P::Began});
    EXPECT_EQ(Input::mousePosition(), glm::vec2(300, 400));
    EXPECT_EQ(Frame(), std::vector<P>{P::Ended});
}

TEST_F(InputSystemTest, KeyPressedAndReleasedBeforeAFrameShowsBothEdges) {
    input.feed().KeyDown(KeyCode::Escape);
    input.feed().KeyUp(KeyCode::Escape);
    input.feed().TextInput("hi");
    // The first poll takes the press and the text but holds back the release, so the key reads as
    // held. The second poll delivers the release.
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "hi") << "text does not wait behind another key's release";
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "");
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

// A quick typist's keys all arrive between two slow frames: the text is there in the first of them, and
// what was typed after a Backspace comes a frame later, once the Backspace has edited what came before.
TEST_F(InputSystemTest, TypedTextIsHandledTheFrameItArrives) {
    // Sends press, text and release in the order a keyboard would; a null text stands for a key
    // that types nothing.
    auto type = [this](KeyCode key, const char* text) {
        input.feed().KeyDown(key);
        if (text) input.feed().TextInput(text);
        input.feed().KeyUp(key);
    };
    // The second A press follows an A release in the same batch. Its text must still arrive in the
    // first frame, giving "aba", while "c" waits behind the Backspace.
    type(KeyCode::A, "a");
    type(KeyCode::B, "b");
    type(KeyCode::A, "a");
    type(KeyCode::Backspace, nullptr);
    type(KeyCode::C, "c");
    Frame();
    EXPECT_EQ(Input::inputString(), "aba");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    Frame();
    EXPECT_EQ(Input::inputString(), "c");
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace));
}

TEST_F(InputSystemTest, OutOfRangeTouchLogsAndGivesADefault) {
    LogCapture log;
    // No touch was fed, so index 2 is out of range: the call must return a default Touch and log
    // exactly one problem.
    const Touch t = Input::GetTouch(2);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(log.Problems("out of range"), 1);
}

TEST(KeyCodeFromName, KnowsEnumeratorNamesAndShortForms) {
    // Letter case is ignored and some keys have a short form. F0 and F13 lie just outside the
    // accepted F1 and F12, "Alpha" lacks its digit and "AB" is more than one letter; such names
    // give nullopt instead of a nearby key.
    const std::pair<const char*, std::optional<KeyCode>> cases[] = {
        {"Escape", KeyCode::Escape},
        {"escape", KeyCode::Escape},
        {"Esc", KeyCode::Escape},
        {"Space", KeyCode::Space},
        {"A", KeyCode::A},
        {"z", KeyCode::Z},
        {"Return", KeyCode::Return},
        {"Enter", KeyCode::Return},
        {"Alpha7", KeyCode::Alpha7},
        {"7", KeyCode::Alpha7},
        {"F1", KeyCode::F1},
        {"f12", KeyCode::F12},
        {"Left", KeyCode::LeftArrow},
        {"Backspace", KeyCode::Backspace},
        {"F13", std::nullopt},
        {"F0", std::nullopt},
        {"None", std::nullopt},
        {"Count", std::nullopt},
        {"", std::nullopt},
        {"AB", std::nullopt},
        {"Alpha", std::nullopt},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(KeyCodeFromName(name), key) << name;
}

}  // namespace
}  // namespace bw
