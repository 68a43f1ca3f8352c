#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/window/WindowEvents.h"

namespace bw {

struct WindowOptions {
    std::string title = "Brindlewick";
    glm::ivec2 size{720, 1280};  // window units; the drawable may be larger on high-DPI screens
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    // No visible window (SDL's offscreen driver when no driver is chosen): for screenshots and tests.
    bool offscreen = false;
    // Edges kept clear of the interface (left, bottom, right, top, window units). SDL 2 cannot ask the
    // device for its notch, so this previews a phone's safe area on the desktop.
    glm::ivec4 safeAreaInsets{0};
};

// The SDL window with its current OpenGL ES 3.0 context. One at a time; the context lives as long as
// the window. Keeps Application::screenSize and safeArea in drawable pixels. Losing focus or being
// minimised pauses (once), and cancels every pointer that was down.
class Window {
public:
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Null and a clear log line when no window or GL ES 3 context can be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options);

    glm::ivec2 DrawableSize() const;
    glm::ivec2 WindowSize() const;
    bool offscreen() const { return offscreen_; }
    // Delivers every pending event to the listener.
    void PollEvents(WindowEvents& listener);
    // Sleeps until an event is waiting or the seconds have passed.
    void WaitForEvent(double seconds);
    void SwapBuffers();
    // Seconds since the window opened, for frame pacing.
    double Seconds() const;
    void SetTitle(const std::string& title);
    // Text input (and the on-screen keyboard where there is one) while an input field is focused.
    void SetTextInputActive(bool active);

private:
    struct Impl;
    Window(std::unique_ptr<Impl> impl, const WindowOptions& options);
    void UpdateScreenSize();
    std::unique_ptr<Impl> impl_;
    bool offscreen_;
    glm::ivec4 safeAreaInsets_;
};

}  // namespace bw
