/*
 * Holds the looks of environments, tables and knives as rows of constants and turns a chosen row
 * into materials, light settings or textures. An id is a row's position, and every lookup goes
 * through Pick, which falls back to the first row. ApplyEnvironment writes to the global
 * RenderSettings and to the sun it is given, while SkyPicture paints a small preview from the same
 * row. The material functions return a new object for each call; the two noise textures are built
 * once and shared.
 */
#include "content/world/WorldLooks.h"

#include <array>
#include <cmath>

#include "content/pictures/PictureNoise.h"
#include "content/pictures/Pictures.h"
#include "platform/core/Log.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace bw {
namespace {

// The order of the rows gives the ids their meaning, so a new row belongs at the end, together
// with a higher count. A count raised without a row still compiles and leaves a blank look.
const std::array<EnvironmentLook, kEnvironmentCount> kEnvironments = {{
    {"Sunny Day",
     {{0.45f, 0.70f, 1.00f}, {0.92f, 0.95f, 1.00f}, {0.80f, 0.78f, 0.74f}},
     {1.0f, 0.97f, 0.90f},
     1.10f,
     {50.0f, -30.0f, 0.0f},
     1.0f},
    {"Sunset",
     {{0.45f, 0.42f, 0.75f}, {1.00f, 0.70f, 0.55f}, {0.55f, 0.40f, 0.45f}},
     {1.0f, 0.78f, 0.60f},
     1.00f,
     {22.0f, -60.0f, 0.0f},
     0.9f},
    {"Starry Night",
     {{0.08f, 0.10f, 0.25f}, {0.30f, 0.30f, 0.55f}, {0.15f, 0.14f, 0.22f}},
     {0.70f, 0.78f, 1.0f},
     0.75f,
     {60.0f, 20.0f, 0.0f},
     0.8f},
    {"Candy Clouds",
     {{1.00f, 0.70f, 0.85f}, {1.00f, 0.92f, 0.96f}, {0.90f, 0.78f, 0.86f}},
     {1.0f, 0.93f, 0.96f},
     1.05f,
     {48.0f, -20.0f, 0.0f},
     1.1f},
    {"Aurora",
     {{0.10f, 0.30f, 0.40f}, {0.45f, 0.95f, 0.75f}, {0.20f, 0.25f, 0.30f}},
     {0.80f, 1.0f, 0.92f},
     0.85f,
     {55.0f, 40.0f, 0.0f},
     0.9f},
    {"Deep Space",
     {{0.03f, 0.02f, 0.10f}, {0.30f, 0.15f, 0.45f}, {0.10f, 0.08f, 0.16f}},
     {0.90f, 0.85f, 1.0f},
     0.80f,
     {65.0f, -45.0f, 0.0f},
     0.75f},
    {"Forest",
     {{0.50f, 0.75f, 0.65f}, {0.85f, 0.95f, 0.80f}, {0.40f, 0.50f, 0.35f}},
     {1.0f, 0.96f, 0.85f},
     1.0f,
     {45.0f, -10.0f, 0.0f},
     1.0f},
    {"Beach",
     {{0.30f, 0.72f, 0.95f}, {0.85f, 0.97f, 1.00f}, {0.95f, 0.88f, 0.72f}},
     {1.0f, 0.96f, 0.86f},
     1.15f,
     {58.0f, -35.0f, 0.0f},
     1.05f},
}};

struct TableLook {
    const char* name;
    glm::vec4 color;
    float gloss;
    float reflection;
    TexturePtr (*grain)();  // a tiling texture for surfaces with a visible grain, or null
    bool waves = false;
    bool refracts = false;
    bool blurs = false;
};

TexturePtr SandTexture() { return Pictures::SandGrain(); }
TexturePtr SoapTexture() { return Pictures::SoapGrain(); }

// The flags at the end of a row are waves, refracts and blurs in that order and default to false;
// Metal writes two of them out as false just to reach blurs.
const std::array<TableLook, kTableCount> kTables = {{
    {"Wood", {0.86f, 0.66f, 0.46f, 1.0f}, 0.30f, 0.10f, SoapTexture},
    {"Water", {0.35f, 0.70f, 0.90f, 1.0f}, 0.95f, 0.90f, nullptr, true, true},
    {"Marble", {0.95f, 0.94f, 0.96f, 1.0f}, 0.80f, 0.45f, SoapTexture},
    {"Tiles", {1.00f, 0.80f, 0.84f, 1.0f}, 0.70f, 0.30f, nullptr},
    {"Metal", {0.78f, 0.80f, 0.86f, 1.0f}, 0.85f, 0.55f, nullptr, false, false, true},
    {"Grass", {0.52f, 0.80f, 0.42f, 1.0f}, 0.05f, 0.0f, SandTexture},
    {"Sand", {0.96f, 0.86f, 0.64f, 1.0f}, 0.05f, 0.0f, SandTexture},
    {"Candy", {0.98f, 0.72f, 0.90f, 1.0f}, 0.90f, 0.35f, nullptr, false, true, true},
}};

struct KnifeLook {
    glm::vec4 blade;
    float bladeMetal;
    bool crystal;
    glm::vec4 handle;
};

const std::array<KnifeLook, kKnifeCount> kKnives = {{
    {{0.86f, 0.88f, 0.92f, 1.0f}, 0.9f, false, {0.25f, 0.22f, 0.28f, 1.0f}},  // chef
    {{0.80f, 0.82f, 0.86f, 1.0f}, 0.9f, false, {0.55f, 0.33f, 0.22f, 1.0f}},  // cleaver
    {{0.84f, 0.86f, 0.90f, 1.0f}, 0.9f, false, {0.30f, 0.45f, 0.70f, 1.0f}},  // santoku
    {{0.88f, 0.90f, 0.93f, 1.0f}, 0.9f, false, {0.85f, 0.66f, 0.45f, 1.0f}},  // bread knife
    {{0.86f, 0.88f, 0.92f, 1.0f}, 0.9f, false, {0.85f, 0.30f, 0.35f, 1.0f}},  // paring knife
    {{1.00f, 0.80f, 0.35f, 1.0f}, 1.0f, false, {0.45f, 0.20f, 0.35f, 1.0f}},  // butter knife, gilded
    {{1.00f, 0.75f, 0.88f, 0.55f}, 0.2f, true, {0.75f, 0.45f, 0.85f, 1.0f}},  // sweetheart, crystal
    {{1.00f, 0.65f, 0.78f, 1.0f}, 0.1f, false, {1.00f, 1.00f, 1.00f, 1.0f}},  // toy sword, candy
}};

template <class T, size_t N>
const T& Pick(const std::array<T, N>& items, int id, const char* what) {
    // Checked before the cast, since a negative id would become a huge index. The result refers to
    // an entry of the table passed in, not to a copy.
    if (id < 0 || id >= static_cast<int>(N)) {
        log::Warning(std::string(what) + " " + std::to_string(id) + " does not exist; showing the first");
        return items[0];
    }
    return items[static_cast<size_t>(id)];
}

}  // namespace

const EnvironmentLook& Environment(int id) { return Pick(kEnvironments, id, "Environment"); }

void ApplyEnvironment(int id, Light* sun) {
    const EnvironmentLook& look = Environment(id);
    RenderSettings::skybox = MakeSkyMaterial(look.sky);
    RenderSettings::ambientMode = AmbientMode::Sky;
    RenderSettings::ambientIntensity = look.ambientIntensity;
    // Sky and ambient light are in place by now, so a scene without a sun still gets the rest of
    // the look.
    if (sun == nullptr) return;
    sun->color = look.sunColor;
    sun->intensity = look.sunIntensity;
    sun->transform().SetLocalEulerAngles(look.sunAngles);
}

namespace {

// The sky shader's gradient (kSkyFragment): above the horizon towards the top, below it towards the ground.
glm::vec3 SkyGradient(const SkyColors& sky, float up) {
    // At up = 0 both branches give the horizon colour, so there is no seam. Powers below 1 make
    // the colour change fastest near the horizon: up = 0.25 is already 44% of the way to the top.
    // Below it, -up keeps the base of pow positive.
    if (up >= 0.0f) return glm::mix(sky.horizon, sky.top, std::pow(up, 0.6f));
    return glm::mix(sky.horizon, sky.ground, std::pow(-up, 0.5f));
}

}  // namespace

TexturePtr SkyPicture(int id, int side) {
    const EnvironmentLook& look = Environment(id);
    auto picture = std::make_shared<Texture>();
    picture->name = "Sky_" + look.name;
    picture->Resize(side, side);
    // The view spans from a little below the horizon to well above it; the sun hangs where it shines from.
    constexpr float kLowest = -0.25f, kHighest = 0.95f;
    constexpr float kCorner = 0.16f;
    const float sunPitch = glm::radians(look.sunAngles.x);
    // Yaw moves the sun sideways and the sine of its pitch sets its height on the picture's scale.
    // Sunny Day, with a pitch of 50 and a yaw of -30 degrees, lands at x = 0.5 - 0.175 = 0.325 and
    // y = (0.766 + 0.25) / 1.2 = 0.85.
    const glm::vec2 sun{0.5f + 0.35f * std::sin(glm::radians(look.sunAngles.y)),
                        (std::sin(sunPitch) - kLowest) / (kHighest - kLowest)};
    for (int y = 0; y < side; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(side);
        const glm::vec3 sky = SkyGradient(look.sky, glm::mix(kLowest, kHighest, v));
        for (int x = 0; x < side; ++x) {
            const glm::vec2 at{(static_cast<float>(x) + 0.5f) / static_cast<float>(side), v};
            const float d = glm::distance(at, sun);
            const float disc = 1.0f - glm::smoothstep(0.06f, 0.075f, d);
            const float glow = 0.45f * std::exp(-d * 9.0f);
            // Disc and glow add up to 1.45 at the sun's centre, hence the clamp, without which mix
            // would overshoot the sun's colour.
            const glm::vec3 color = glm::mix(sky, look.sunColor, glm::clamp(disc + glow, 0.0f, 1.0f));
            // Rounded corners, as the buttons' other pictures have.
            const glm::vec2 fromEdge = glm::max(glm::abs(at - 0.5f) - (0.5f - kCorner), 0.0f);
            // fromEdge is zero up to 0.34 from the centre on each axis and grows beyond that. At a
            // corner it is (0.16, 0.16), 0.226 long and over kCorner, so the alpha is 0; the last
            // 0.01 before kCorner is a soft edge.
            const float inside = 1.0f - glm::smoothstep(kCorner - 0.01f, kCorner, glm::length(fromEdge));
            const glm::u8vec4 pixel(glm::clamp(color, 0.0f, 1.0f) * 255.0f, inside * 255.0f);
            picture->SetPixel(x, y, pixel);
        }
    }
    return picture;
}

MaterialPtr TableMaterial(int id, bool lowQuality) {
    const TableLook& look = Pick(kTables, id, "Table");
    // Repeats the range test of Pick so that the name matches the row in use: id -1 gives Table0
    // with the look of the first row.
    const int shown = (id >= 0 && id < kTableCount) ? id : 0;
    auto material =
        std::make_shared<Material>("Standard", "Table" + std::to_string(shown) + (lowQuality ? "_Low" : ""));
    material->SetColor("_Color", look.color);
    material->SetFloat("_Glossiness", lowQuality ? look.gloss * 0.5f : look.gloss);
    if (look.grain && !lowQuality) {
        material->SetTexture("_MainTex", look.grain());
        material->SetColor("_MainTex_ST", {6.0f, 6.0f, 0.0f, 0.0f});
    }
    return material;
}

float TableReflection(int id) { return Pick(kTables, id, "Table").reflection; }
bool TableWaves(int id) { return Pick(kTables, id, "Table").waves; }
bool TableRefracts(int id) { return Pick(kTables, id, "Table").refracts; }
bool TableBlurs(int id) { return Pick(kTables, id, "Table").blurs; }

namespace {

constexpr int kNoiseSide = 128;

TexturePtr TwoChannelNoise(const char* name, int period, uint32_t seed) {
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->repeat = true;
    texture->mipmaps = true;
    texture->Resize(kNoiseSide, kNoiseSide);
    // The whole width covers exactly `period` noise cells, so that the right edge can meet the
    // left when the texture repeats. A period of 4 makes a cell 128 / 4 = 32 pixels wide, 8 makes
    // it 16.
    const float cells = static_cast<float>(period) / static_cast<float>(kNoiseSide);
    for (int y = 0; y < kNoiseSide; ++y) {
        for (int x = 0; x < kNoiseSide; ++x) {
            const glm::vec2 p(static_cast<float>(x) * cells, static_cast<float>(y) * cells);
            const auto r = static_cast<uint8_t>(255.0f * PictureNoise::TiledFractal(p, period, 3, seed));
            const auto g = static_cast<uint8_t>(255.0f * PictureNoise::TiledFractal(p, period, 3, seed + 17u));
            texture->SetPixel(x, y, {r, g, 128, 255});
        }
    }
    return texture;
}

}  // namespace

TexturePtr WaveNoise() {
    // Built on the first call and kept for the program's life. All callers share it, so a change
    // made through one pointer shows everywhere.
    static const TexturePtr noise = TwoChannelNoise("WaveNoise", 4, 0x3A7Eu);
    return noise;
}

TexturePtr RefractionNoise() {
    static const TexturePtr noise = TwoChannelNoise("RefractionNoise", 8, 0x5EA5u);
    return noise;
}

MaterialPtr KnifeBladeMaterial(int id) {
    const KnifeLook& look = Pick(kKnives, id, "Knife");
    // Shader and blending go together: crystal blades take the glass shader here and
    // MakeTransparent below, the others neither.
    auto material = std::make_shared<Material>(look.crystal ? "Transparent/Glass" : "Standard", "KnifeBlade");
    material->SetColor("_Color", look.blade);
    material->SetFloat("_Metallic", look.bladeMetal);
    material->SetFloat("_Glossiness", 0.9f);
    if (look.crystal) material->MakeTransparent();
    return material;
}

MaterialPtr KnifeHandleMaterial(int id) {
    // Takes the same id as the blade, so that both halves of a knife come from one row.
    const KnifeLook& look = Pick(kKnives, id, "Knife");
    auto material = std::make_shared<Material>("Standard", "KnifeHandle");
    material->SetColor("_Color", look.handle);
    material->SetFloat("_Glossiness", 0.5f);
    return material;
}

}  // namespace bw
