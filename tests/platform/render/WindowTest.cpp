/*
 * Feeds synthetic SDL events into the queue of an offscreen window and compares the callbacks that
 * come out, written as text lines, with an expected list. The fixture opens the window and empties
 * the queue before a test pushes its events, and one poll then translates them in order. Other
 * tests check the screen values published on opening, a draw through the window's GL context, and
 * the frame interval arithmetic, which needs no window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/scene/Scene.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"

namespace bw {
namespace {

// Writes every event as a line, so a test compares what the game would be told.
struct Recorder : WindowEvents {
    std::vector<std::string> lines;
    // Casting drops the fraction, so positions compare as whole pixels and rounding noise below
    // one pixel must not fall under the expected integer.
    static std::string Px(glm::vec2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    void OnQuit() override { lines.push_back("quit"); }
    void OnPause(bool paused) override { lines.push_back(paused ? "pause" : "resume"); }
    void OnPointerDown(int id, glm::vec2 p) override { lines.push_back("down " + std::to_string(id) + " " + Px(p)); }
    void OnPointerMove(int id, glm::vec2 p) override { lines.push_back("move " + std::to_string(id) + " " + Px(p)); }
    void OnPointerUp(int id, glm::vec2 p) override { lines.push_back("up " + std::to_string(id) + " " + Px(p)); }
    void OnPointerCancel(int id) override { lines.push_back("cancel " + std::to_string(id)); }
    // The last flag is left out of the line, so these tests do not check its value.
    void OnKey(std::string_view name, bool down, bool) override {
        lines.push_back(std::string(down ? "key " : "key up ") + std::string(name));
    }
    void OnText(std::string_view utf8) override { lines.push_back("text " + std::string(utf8)); }
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowOptions options;
        options.offscreen = true;
        // On a 1280 high window these leave 1280 - 40 - 80 = 1160 rows, starting at y 40, as the
        // safe area test expects.
        options.safeAreaInsets = {0, 40, 0, 80};
        window = Window::Open(options);
        // GTEST_FAIL returns from SetUp, and googletest then skips the test body, so no test goes
        // on to use a null window.
        if (!window) GTEST_FAIL() << "no SDL window with an OpenGL ES 3 context here (see the log line above)";
        // Opening a window can queue events of its own. They are dropped here so that Poll reports
        // what the test pushed.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // SDL copies the event into its queue, so passing the address of this local copy is fine.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the fields filled in must belong to the member that the event
        // type selects.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }
    // SDL gives touch positions as fractions of the window from 0 to 1, unlike the mouse, which
    // uses window coordinates.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event WindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        return e;
    }
    // A new recorder per call means the lines cover this poll alone, while the window itself
    // carries over between calls.
    std::vector<std::string> Poll() {
        Recorder recorder;
        window->PollEvents(recorder);
        return recorder.lines;
    }
    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, PortraitByDefaultWithTheSafeArea) {
    EXPECT_EQ(window->WindowSize(), glm::ivec2(720, 1280));
    // Application's values are static, and the window opened in SetUp has to have filled them in
    // by now.
    EXPECT_EQ(Application::screenSize, window->DrawableSize());
    EXPECT_EQ(Application::safeArea, glm::ivec4(0, 40, 720, 1160));
    EXPECT_FALSE(Application::headless);
}

TEST_F(WindowTest, MouseAndFingersBecomePointersFromTheBottomLeft) {
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Push(Mouse(SDL_MOUSEMOTION, 110, 300));
    Push(Mouse(SDL_MOUSEBUTTONUP, 120, 1280));
    Push(Mouse(SDL_MOUSEBUTTONUP, 1, 1));           // an up with no down: ignored
    Push(Finger(SDL_FINGERDOWN, 0, 0.25f, 0.25f));  // SDL's finger id 0 is a real finger
    Push(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERUP, 0, 0.25f, 0.5f));
    Push(Finger(SDL_FINGERDOWN, 99, 1.0f, 1.0f));       // takes the freed id 0
    Push(Finger(SDL_FINGERMOTION, 12345, 0.1f, 0.1f));  // unknown finger
    // Nine events give seven lines, as the stray mouse up and the unknown finger yield none. The y
    // axis is flipped: mouse y 200 becomes 1280 - 200 = 1080, and a finger at 0.25, 0.25 becomes
    // 180, 960. The mouse reports as -1, while fingers take the lowest free id, so 77 gets 1.
    const std::vector<std::string> expected = {
        "down -1 100,1080", "move -1 110,980", "up -1 120,0",  "down 0 180,960",
        "down 1 360,640",   "up 0 180,640",    "down 0 720,0",
    };
    EXPECT_EQ(Poll(), expected);
}

TEST_F(WindowTest, LosingFocusPausesOnceAndCancelsPointers) {
    Push(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));  // already paused
    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Push(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f));  // its touch was cancelled: no up
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Cancels come before the pause, so the game can drop its touches while still running. Focus
    // loss and minimizing together give one pause, matched by one resume.
    const std::vector<std::string> expected = {"down 0 360,640", "down -1 10,1270", "cancel 0", "cancel -1",
                                               "pause",          "resume",          "quit"};
    EXPECT_EQ(Poll(), expected);
}

TEST_F(WindowTest, KeysAndTextInput) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    Push(key);
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // These two bytes are the UTF-8 form of a single character, so the test also shows that
    // multi-byte text arrives unsplit and unchanged.
    SDL_strlcpy(text.text.text, "\xC3\xA9", sizeof(text.text.text));
    Push(text);
    const std::vector<std::string> expected = {"key Space", "key up Escape", "text \xC3\xA9"};
    EXPECT_EQ(Poll(), expected);
}

TEST_F(WindowTest, TheRendererDrawsThroughTheWindowContext) {
    // The backend needs a current GL context, which the window from SetUp provides, so the window
    // must outlive it.
    auto backend = GlRenderBackend::Create();
    ASSERT_NE(backend, nullptr);
    Scene scene;
    // The scene is empty, so the single canvas draw call counted below comes from this full-size
    // rectangle.
    backend->SetOverlay([](DrawList2D& list, glm::ivec2 size) { list.RoundedRect({0, 0, glm::vec2(size)}, {}); });
    backend->Render(scene);
    EXPECT_EQ(backend->stats().canvasDrawCalls, 1);
    window->SwapBuffers();
}

TEST(FramePacerTest, IntervalFollowsTheTargetOrTheDisplay) {
    const struct {
        int target, display;
        double seconds;
    } cases[] = {{60, 60, 1.0 / 60}, {30, 60, 1.0 / 30}, {0, 75, 1.0 / 75}, {-1, 0, 1.0 / 60}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(FramePacer::FrameInterval(c.target, c.display), c.seconds) << c.target << " " << c.display;
    }
}

}  // namespace
}  // namespace bw
