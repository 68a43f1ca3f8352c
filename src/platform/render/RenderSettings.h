#pragma once
#include <glm/glm.hpp>

#include "platform/render/Material.h"

namespace bw {

enum class AmbientMode { Sky, Trilight };

// The sky colours a "Sky" material reads, also used for ambient light and reflections.
struct SkyColors {
    glm::vec3 top{0.55f, 0.75f, 1.0f};
    glm::vec3 horizon{0.95f, 0.92f, 1.0f};
    glm::vec3 ground{0.85f, 0.8f, 0.85f};
};

// Scene-wide look: sky, ambient light, fog. Set by whoever loads a scene's environment.
struct RenderSettings {
    // A "Sky" material ("_SkyTopColor", "_SkyHorizonColor", "_SkyGroundColor", "_SunColor", "_SunSize");
    // null draws the default gradient.
    static inline MaterialPtr skybox;
    static inline AmbientMode ambientMode = AmbientMode::Sky;
    static inline float ambientIntensity = 1.0f;
    // Used with AmbientMode::Trilight.
    static inline glm::vec3 ambientSkyColor{0.6f, 0.65f, 0.75f};
    static inline glm::vec3 ambientEquatorColor{0.55f, 0.55f, 0.6f};
    static inline glm::vec3 ambientGroundColor{0.4f, 0.38f, 0.4f};
    // Scales the sky's reflection on every surface (0 none).
    static inline float reflectionIntensity = 1.0f;
    static inline bool fog = false;
    static inline glm::vec3 fogColor{0.9f, 0.9f, 1.0f};
    static inline float fogStartDistance = 20.0f;
    static inline float fogEndDistance = 60.0f;

    // The gradient of the current sky material, or the default one.
    static SkyColors CurrentSky();
    // Ambient colours (top, equator, ground) after the ambient mode and intensity.
    static SkyColors CurrentAmbient();
};

// A "Sky" material with the given gradient and a soft sun disc.
MaterialPtr MakeSkyMaterial(const SkyColors& colors, float sunSize = 0.04f);

}  // namespace bw
