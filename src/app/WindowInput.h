#pragma once
#include <utility>

#include "platform/window/WindowEvents.h"

namespace bw {

class Engine;
class InputFeed;

// What the window reports, handed to the game: pointers and keys into the input feed, pauses to the
// components, the close button to the run loop.
class WindowInput : public WindowEvents {
public:
    WindowInput(InputFeed& feed, Engine& engine) : feed_(feed), engine_(engine) {}

    bool quitRequested() const { return quit_; }
    // Whether the window was uncovered since last asked.
    bool TakeExposed() { return std::exchange(exposed_, false); }

    void OnQuit() override { quit_ = true; }
    void OnExposed() override { exposed_ = true; }
    void OnPause(bool paused) override;
    void OnPointerDown(int id, glm::vec2 px) override;
    void OnPointerMove(int id, glm::vec2 px) override;
    void OnPointerUp(int id, glm::vec2 px) override;
    void OnPointerCancel(int id) override;
    void OnHover(glm::vec2 px) override;
    void OnScroll(glm::vec2 steps) override;
    void OnKey(std::string_view name, bool down, bool repeat) override;
    void OnText(std::string_view utf8) override;

private:
    InputFeed& feed_;
    Engine& engine_;
    bool quit_ = false;
    bool exposed_ = false;
};

}  // namespace bw
