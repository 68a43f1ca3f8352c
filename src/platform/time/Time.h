#pragma once

namespace bw {

// The frame clock. Written only by the frame loop (Engine); read by everyone. Seconds throughout.
struct Time {
    static inline float deltaTime = 0.0f;          // scaled duration of this frame
    static inline float unscaledDeltaTime = 0.0f;  // real duration of this frame
    static inline double time = 0.0;               // scaled seconds since start, at the start of this frame
    static inline double unscaledTime = 0.0;
    static inline double timeSinceLevelLoad = 0.0;  // scaled seconds since the current scene was loaded
    static inline long long frameCount = 0;
    static inline float fixedDeltaTime = 0.02f;  // physics step; modes change it at run time
    static inline float timeScale = 1.0f;
    static inline float maximumDeltaTime = 0.3333f;  // a long stall is cut to this much game time

    // Back to the state of a fresh start (tests and a new run).
    static void Reset();
};

}  // namespace bw
