#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace bw {

class Light;

// An environment: the sky that surrounds the table and the light it casts.
struct EnvironmentLook {
    std::string name;
    SkyColors sky;
    glm::vec3 sunColor{1.0f};
    float sunIntensity = 1.0f;
    glm::vec3 sunAngles{50.0f, -30.0f, 0.0f};  // degrees, the sun's rotation
    float ambientIntensity = 1.0f;
};

inline constexpr int kEnvironmentCount = 8;
inline constexpr int kTableCount = 8;
inline constexpr int kKnifeCount = 8;

// Environment 0..7 (an identifier outside the range gives the first).
const EnvironmentLook& Environment(int id);
// The environment's sky as its selection button shows it: its gradient as the sky shader draws it, seen
// from the table looking a little up, with its sun. `side` pixels square.
TexturePtr SkyPicture(int id, int side);
// Makes the environment the scene's sky, ambient light and, when a sun is given, its light.
void ApplyEnvironment(int id, Light* sun);

// A table's top, "Table<id>" or the cheaper "Table<id>_Low" of the low quality level: water (1),
// grass (5) and sand (6) among wood, marble, tiles, metal and candy.
MaterialPtr TableMaterial(int id, bool lowQuality);
// How strongly the sky is mirrored on the table: water most, grass and sand not at all.
float TableReflection(int id);
// The table's mirror: rippled like water, bent by a ripple texture, blurred like brushed metal.
bool TableWaves(int id);
bool TableRefracts(int id);
bool TableBlurs(int id);
// Tileable noise, 128 x 128: two independent channels (red, green) for the ripples of water, and the
// finer ripple that bends a mirror.
TexturePtr WaveNoise();
TexturePtr RefractionNoise();

// A knife's two parts, sub-mesh order of the knife models.
MaterialPtr KnifeBladeMaterial(int id);
MaterialPtr KnifeHandleMaterial(int id);

}  // namespace bw
