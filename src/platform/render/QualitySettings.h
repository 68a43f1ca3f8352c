#pragma once

namespace bw {

// Graphics quality the renderer reads every frame. The game's adaptive quality picks a level; the
// level fills in the details below, which can also be set one by one.
struct QualitySettings {
    static inline int level = 1;                // 0 low, 1 high
    static inline bool shadows = true;          // shadow maps for lights that ask for them
    static inline int shadowMapSize = 2048;     // pixels per side
    static inline float shadowSoftness = 2.5f;  // filter radius in shadow-map texels
    // Samples per pixel of off-screen frames (screenshots) and of camera pictures that allow it; 1 is off.
    // The window's own framebuffer gets its samples when the window opens.
    static inline int antiAliasing = 4;
    // Screen-space ambient occlusion and the post effects (a vignette), both applied where a camera's picture is
    // stretched onto the screen (cameras with a LowerResCameraRTX).
    static inline bool ambientOcclusion = true;
    static inline bool postEffects = true;
    // 3 full lighting; 1 drops the costly details of every lit surface (normal maps, glints, light
    // through translucent bodies, rims, the bent mirror, half the shadow filter taps).
    static inline int graphicsTier = 3;

    // 0 or 1; other values are logged and clamped.
    static void SetQualityLevel(int newLevel);
    // 1 or 3; other values are logged and clamped.
    static void SetGraphicsTier(int tier);
    // Everything at its best again (tests, a new measurement).
    static void Reset();
};

}  // namespace bw
