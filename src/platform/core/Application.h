#pragma once
#include <string>

#include <glm/glm.hpp>

namespace bw {

// Facts about the device and the running program, set by the app at start-up and by the window backend.
struct Application {
    static inline int targetFrameRate = 60;
    static inline int displayRefreshRate = 60;       // Hz
    static inline glm::ivec2 screenSize{720, 1280};  // pixels
    // Safe area in pixels, origin bottom left: x, y, width, height.
    static inline glm::ivec4 safeArea{0, 0, 720, 1280};
    static inline bool headless = true;
    // A player's run in a window: the game may measure how fast this machine draws (never in headless,
    // scripted or autoplay runs, whose frames say nothing about it).
    static inline bool measureFrameRate = false;
    static inline bool isPaused = false;
    static inline bool quitRequested = false;
};

}  // namespace bw
