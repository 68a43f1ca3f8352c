#pragma once

namespace bw {

// Graphics quality the renderer reads every frame. The game's adaptive quality picks a level; the
// level fills in the details below, which can also be set one by one.
struct QualitySettings {
    static inline int level = 1;                // 0 low, 1 high
    static inline bool shadows = true;          // shadow maps for lights that ask for them
    static inline int shadowMapSize = 2048;     // pixels per side
    static inline float shadowSoftness = 2.5f;  // filter radius in shadow-map texels
    // Samples per pixel of off-screen frames (screenshots); 1 is off. The window's own framebuffer
    // gets its samples when the window opens.
    static inline int antiAliasing = 4;

    // 0 or 1; other values are logged and clamped.
    static void SetQualityLevel(int newLevel);
};

}  // namespace bw
