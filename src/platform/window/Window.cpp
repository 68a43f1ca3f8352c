/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's event queue into WindowEvents
 * calls. Open builds the Impl, and the constructor then publishes the screen size. After that,
 * PollEvents passes each event to Handle, which routes it to the window, mouse or touch code. Impl
 * keeps what must last from one event to the next: which finger owns which id, whether the mouse
 * is down and whether the window is paused.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/GraphicsLibraries.h"

namespace bw {

namespace {

constexpr int kMsaaSamples = 4;

// SDL reads these while creating a window and its context, so they must be set before each
// attempt.
void SetContextAttributes(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::vector<std::optional<SDL_FingerID>> fingers;  // index = pointer id; empty marks a free slot
    bool mouseDown = false;
    bool paused = false;
    Uint64 startTicks = SDL_GetPerformanceCounter();

    // The context goes before its window, and both before the video subsystem. Impl is made only
    // after SDL_InitSubSystem succeeds, so the quit here pairs with it. When Open fails, this also
    // cleans up, with either pointer possibly null.
    ~Impl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Mouse positions come in window units with y running down. For a 720x1280 window with a
    // 1440x2560 drawable, (100, 200) becomes (200, 2160). A window of zero size scales by 1
    // instead of dividing by zero.
    glm::vec2 ToPixels(float windowX, float windowY) const {
        int w = 0, h = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        const float sx = w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
        const float sy = h > 0 ? static_cast<float>(dh) / static_cast<float>(h) : 1.0f;
        return {windowX * sx, static_cast<float>(dh) - windowY * sy};
    }
    // SDL gives finger positions as fractions of the window, so the drawable size is enough:
    // (0.25, 0.25) on 1440x2560 becomes (360, 1920).
    glm::vec2 FingerPixels(const SDL_TouchFingerEvent& e) const {
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        return {e.x * static_cast<float>(dw), (1.0f - e.y) * static_cast<float>(dh)};
    }
    // The pointer id of a finger; a new finger takes the lowest free id. -1 for an unknown finger.
    int FingerSlot(SDL_FingerID finger, bool claim) {
        auto it = std::find(fingers.begin(), fingers.end(), std::optional(finger));
        if (it != fingers.end()) return static_cast<int>(it - fingers.begin());
        if (!claim) return -1;
        // Lifted fingers leave holes that are filled first. With 0 and 1 down, lifting 0 and
        // landing another finger gives 0 again, while 1 keeps its id.
        it = std::find(fingers.begin(), fingers.end(), std::nullopt);
        if (it == fingers.end()) it = fingers.insert(fingers.end(), std::nullopt);
        *it = finger;
        return static_cast<int>(it - fingers.begin());
    }
    // Later motion and up events of these fingers find no slot and are dropped, and the mouse's
    // late release is ignored because mouseDown is already false. A cancelled pointer therefore
    // gets no second ending.
    void CancelPointers(WindowEvents& listener) {
        for (size_t id = 0; id < fingers.size(); ++id) {
            if (fingers[id]) listener.OnPointerCancel(static_cast<int>(id));
        }
        fingers.clear();
        if (mouseDown) listener.OnPointerCancel(WindowEvents::kMousePointerId);
        mouseDown = false;
    }
    void SetPaused(bool value, WindowEvents& listener) {
        // Minimising may bring both a minimise and a focus event; only the first one gets past
        // this check.
        if (paused == value) return;
        paused = value;
        // The listener sees its pointers cancelled before it hears of the pause.
        if (paused) CancelPointers(listener);
        listener.OnPause(value);
    }
    void HandleMouseButton(const SDL_MouseButtonEvent& e, WindowEvents& listener);
    void HandleWindowEvent(const SDL_WindowEvent& e, Window& owner, WindowEvents& listener);
    void HandleTouch(const SDL_TouchFingerEvent& e, Uint32 type, WindowEvents& listener);
    void Handle(const SDL_Event& e, Window& owner, WindowEvents& listener);
};

void Window::Impl::HandleWindowEvent(const SDL_WindowEvent& e, Window& owner, WindowEvents& listener) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Application::screenSize and safeArea are renewed first, so the listener can already
            // read the new values in OnResize.
            owner.UpdateScreenSize();
            listener.OnResize(owner.DrawableSize());
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            listener.OnExposed();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetPaused(true, listener);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetPaused(false, listener);
            break;
        default:
            break;
    }
}

void Window::Impl::HandleTouch(const SDL_TouchFingerEvent& e, Uint32 type, WindowEvents& listener) {
    // Only a landing finger may claim an id. Motion or lifting of an unknown finger yields -1 and
    // is ignored.
    const int id = FingerSlot(e.fingerId, type == SDL_FINGERDOWN);
    if (id < 0) return;
    const glm::vec2 px = FingerPixels(e);
    if (type == SDL_FINGERDOWN) listener.OnPointerDown(id, px);
    if (type == SDL_FINGERMOTION) listener.OnPointerMove(id, px);
    if (type == SDL_FINGERUP) {
        listener.OnPointerUp(id, px);
        // The slot is emptied, not erased, because erasing would shift the ids of the fingers
        // still down.
        fingers[static_cast<size_t>(id)].reset();
    }
}

void Window::Impl::HandleMouseButton(const SDL_MouseButtonEvent& e, WindowEvents& listener) {
    // Mouse events that SDL makes out of touches are skipped, as the finger is already reported by
    // HandleTouch.
    if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
    const glm::vec2 px = ToPixels(static_cast<float>(e.x), static_cast<float>(e.y));
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    if (down == mouseDown) return;  // an up without its down (pressed outside the window)
    mouseDown = down;
    // Capture keeps motion and the release coming when a drag leaves the window; otherwise the
    // release could be missed and mouseDown stay true.
    SDL_CaptureMouse(down ? SDL_TRUE : SDL_FALSE);
    if (down)
        listener.OnPointerDown(WindowEvents::kMousePointerId, px);
    else
        listener.OnPointerUp(WindowEvents::kMousePointerId, px);
}

void Window::Impl::Handle(const SDL_Event& e, Window& owner, WindowEvents& listener) {
    constexpr int kMouse = WindowEvents::kMousePointerId;
    switch (e.type) {
        case SDL_QUIT:
            listener.OnQuit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e.window, owner, listener);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true, listener);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false, listener);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(e.button, listener);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (mouseDown) {
                listener.OnPointerMove(kMouse,
                                       ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            } else {
                listener.OnHover(ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            }
            break;
        case SDL_MOUSEWHEEL:
            listener.OnScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleTouch(e.tfinger, e.type, listener);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            listener.OnKey(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN, e.key.repeat != 0);
            break;
        case SDL_TEXTINPUT:
            listener.OnText(e.text.text);
            break;
        default:
            break;
    }
}

Window::Window(std::unique_ptr<Impl> impl, const WindowOptions& options)
    : impl_(std::move(impl)), offscreen_(options.offscreen), safeAreaInsets_(options.safeAreaInsets) {
    // Needs impl_ and safeAreaInsets_, so it runs once the members are set.
    UpdateScreenSize();
}

// Defined here because destroying impl_ needs the complete Impl, which the header only declares.
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    // A driver named in the environment wins. The hint has to be set before the video subsystem
    // starts, since the driver is chosen then.
    if (options.offscreen && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as fingers
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::Error(std::string("Window: no video driver: ") + SDL_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    // Multisampling where the driver has it; a plain context otherwise.
    for (int samples : {options.offscreen ? 0 : kMsaaSamples, 0}) {
        // On screen this tries 4 samples and then 0. The window is made anew for each try because
        // the attributes are fixed when it is created.
        SetContextAttributes(samples);
        impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.size.x, options.size.y, flags);
        if (impl->window) impl->context = SDL_GL_CreateContext(impl->window);
        if (impl->context) break;
        if (impl->window) SDL_DestroyWindow(impl->window);
        // Cleared so that ~Impl does not destroy the same window again when both tries fail.
        impl->window = nullptr;
    }
    if (!impl->context) {
        log::Error(std::string("Window: cannot create an OpenGL ES 3.0 context: ") + SDL_GetError());
        return nullptr;
    }
    // The swap interval set below applies to the current context, so the context is made current
    // first.
    SDL_GL_MakeCurrent(impl->window, impl->context);
    KeepGraphicsLibrariesLoaded();
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync) {
        log::Info("Window: no vsync on this driver");
    }
    SDL_DisplayMode mode;
    // SDL reports a rate of 0 when it is unknown; displayRefreshRate then keeps the value it had.
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) {
        Application::displayRefreshRate = mode.refresh_rate;
    }
    Application::headless = false;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Window>(new Window(std::move(impl), options));
}

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return {w, h};
}

glm::ivec2 Window::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    return {w, h};
}

void Window::UpdateScreenSize() {
    const glm::ivec2 drawable = DrawableSize();
    const glm::ivec2 window = WindowSize();
    const glm::vec2 scale = window.x > 0 && window.y > 0 ? glm::vec2(drawable) / glm::vec2(window) : glm::vec2(1.0f);
    // Insets are scaled per axis in the order left, bottom, right, top. At a scale of 2, insets of
    // 0, 34, 0, 44 on a 1440x2560 drawable give a safe area at (0, 68), 1440 wide and 2560 - 68 -
    // 88 = 2404 high. Insets larger than the drawable give a size of 0, not a negative one.
    const glm::ivec4 insets(glm::round(glm::vec4(safeAreaInsets_) * glm::vec4(scale, scale)));
    Application::screenSize = drawable;
    Application::safeArea = {insets.x, insets.y, glm::max(drawable.x - insets.x - insets.z, 0),
                             glm::max(drawable.y - insets.y - insets.w, 0)};
}

void Window::PollEvents(WindowEvents& listener) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) impl_->Handle(e, *this, listener);
}

// With a null event SDL leaves what arrived in the queue, for PollEvents to deliver. The time is
// cut to whole milliseconds, so 0.0169 waits at most 16.
void Window::WaitForEvent(double seconds) { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0)); }

void Window::SwapBuffers() { SDL_GL_SwapWindow(impl_->window); }

double Window::Seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - impl_->startTicks) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(impl_->window, title.c_str()); }

void Window::SetTextInputActive(bool active) {
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace bw
