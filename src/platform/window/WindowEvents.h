#pragma once
#include <glm/glm.hpp>
#include <string_view>

namespace bw {

// What the window reports while polling. Positions are drawable pixels with the origin at the bottom
// left. The mouse is pointer kMousePointerId while its left button is down; touches are 0, 1, ...
// in the order fingers landed. Text and key names are only valid during the call.
struct WindowEvents {
    static constexpr int kMousePointerId = -1;

    virtual ~WindowEvents() = default;
    virtual void OnQuit() {}
    virtual void OnResize(glm::ivec2 /*drawablePx*/) {}
    // The window was uncovered: what it shows must be drawn again.
    virtual void OnExposed() {}
    // Minimised or focus lost (true), back again (false).
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnPointerDown(int /*id*/, glm::vec2 /*px*/) {}
    virtual void OnPointerMove(int /*id*/, glm::vec2 /*px*/) {}
    virtual void OnPointerUp(int /*id*/, glm::vec2 /*px*/) {}
    virtual void OnPointerCancel(int /*id*/) {}
    // The mouse moving with its button up (where the wheel scrolls).
    virtual void OnHover(glm::vec2 /*px*/) {}
    virtual void OnScroll(glm::vec2 /*steps*/) {}
    // Key names as SDL spells them ("Space", "Escape", "A", "Left").
    virtual void OnKey(std::string_view /*name*/, bool /*down*/, bool /*repeat*/) {}
    virtual void OnText(std::string_view /*utf8*/) {}
};

}  // namespace bw
