#include "content/materials/ToyMaterials.h"

#include <algorithm>
#include <iterator>

#include "content/pictures/Pictures.h"
#include "customise/ToyMaterialProcessor.h"
#include "presentation/SpecialPhoneEffect.h"

namespace bw::toy_materials {
namespace {

constexpr glm::vec4 kWhite{1.0f};

// The lit shader with the settings every toy surface shares.
MaterialPtr Lit(const std::string& name, float glossiness, glm::vec4 rim = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)) {
    auto m = std::make_shared<Material>("Standard", name);
    m->SetColor("_Color", kWhite);
    m->SetFloat("_Glossiness", glossiness);
    m->SetColor("_RimColor", rim);
    return m;
}

MaterialPtr Soap(const std::string& name, float glossiness) {
    MaterialPtr m = Lit(name, glossiness, {1.0f, 0.98f, 0.95f, 0.35f});
    m->SetTexture("_MainTex", Pictures::SoapGrain());
    m->SetFloat("_Translucency", 0.45f);
    m->SetColor("_TranslucencyColor", {1.0f, 0.93f, 0.9f, 1.0f});
    return m;
}

MaterialPtr Sand(const std::string& name, float glossiness) {
    MaterialPtr m = Lit(name, glossiness);
    m->SetTexture("_MainTex", Pictures::SandGrain());
    m->SetColor("_MainTex_ST", {3.0f, 3.0f, 0.0f, 0.0f});
    return m;
}

// A fresh cut through kinetic sand: matte, its grains broken open and finer than on the outside.
MaterialPtr SandCut(const std::string& name) {
    MaterialPtr m = Lit(name, 0.0f);
    m->SetTexture("_MainTex", Pictures::SandCut());
    // Cut faces are mapped in world units: a grain of the picture is a few pixels on the screen.
    m->SetColor("_MainTex_ST", {0.7f, 0.7f, 0.0f, 0.0f});
    return m;
}

MaterialPtr Slime(const std::string& name, float glossiness) {
    MaterialPtr m = Lit(name, glossiness, {1.0f, 1.0f, 1.0f, 0.6f});
    m->SetFloat("_Translucency", 0.3f);
    m->SetFloat("_RimPower", 2.0f);
    return m;
}

MaterialPtr Glass(const std::string& name) {
    auto m = std::make_shared<Material>("Transparent/Glass", name);
    m->SetColor("_Color", {0.85f, 0.95f, 1.0f, 0.35f});
    m->SetFloat("_Glossiness", 0.95f);
    m->SetFloat("_FresnelPower", 2.5f);
    m->MakeTransparent();
    return m;
}

MaterialPtr Ceramic(const std::string& name, float glossiness) {
    return Lit(name, glossiness, {1.0f, 1.0f, 1.0f, 0.25f});
}

MaterialPtr Plastic(const std::string& name, float glossiness) {
    return Lit(name, glossiness, {1.0f, 1.0f, 1.0f, 0.15f});
}

// Glitter shows as the blended flakes in the main texture and as glints that catch the sun.
MaterialPtr WithSparkle(MaterialPtr m, float density) {
    m->EnableKeyword("_SPARKLE");
    m->SetColor("_SparkleColor", kWhite);
    m->SetFloat("_SparkleDensity", density);
    return m;
}

MaterialPtr Special(const std::string& name, float glossiness, float metallic, glm::vec4 rim, float sparkle) {
    MaterialPtr m = Lit(name, glossiness, rim);
    m->SetFloat("_Metallic", metallic);
    if (sparkle > 0.0f) WithSparkle(m, sparkle);
    return m;
}

// The phone models' screens face the camera with their picture's left on the toy's right: the tiling
// turns the picture round and fits its height to the screen's.
constexpr glm::vec4 kPhoneScreenTiling{-1.0f, 0.5814f, 0.5f, -0.1047f};

}  // namespace

MaterialPtr PhoneScreen(PhoneScreenState state, const std::string& name) {
    MaterialPtr m = Lit(name, 0.9f, {0.8f, 0.9f, 1.0f, 0.2f});
    m->SetTexture("_MainTex", Pictures::PhoneScreen(state));
    m->SetColor("_MainTex_ST", kPhoneScreenTiling);
    return m;
}

MaterialPtr Stock(GameModes mode, const std::string& slotName, glm::vec4 color) {
    if (slotName.find(SpecialPhoneEffect::ScreenTxt) != std::string::npos) {
        return PhoneScreen(PhoneScreenState::Normal, slotName);
    }
    MaterialPtr m;
    switch (mode) {
        case GameModes::Soap:
            m = Soap(slotName, 0.3f);
            break;
        case GameModes::KineticSand:
            m = Sand(slotName, 0.05f);
            break;
        case GameModes::Slime:
            m = Slime(slotName, 0.85f);
            break;
        case GameModes::GlassCeramic:
            m = Ceramic(slotName, 0.7f);
            break;
        case GameModes::Plastic:
            m = Plastic(slotName, 0.45f);
            break;
    }
    m->SetColor("_Color", color);
    return m;
}

MaterialPtr CrossSection(GameModes mode, glm::vec4 color) {
    // The inside of slime and plastic is their own stuff and shaded as it is, with its gloss and rim light;
    // sand shows its grains broken open; soap and glass are a little paler and never shiny: a fresh cut.
    MaterialPtr m;
    switch (mode) {
        case GameModes::KineticSand:
            m = SandCut("CrossSection");
            break;
        case GameModes::Slime:
            m = Slime("CrossSection", 0.85f);
            break;
        case GameModes::Plastic:
            m = Plastic("CrossSection", 0.45f);
            break;
        case GameModes::Soap:
        case GameModes::GlassCeramic:
            m = Lit("CrossSection", 0.15f);
            if (mode == GameModes::Soap) m->SetTexture("_MainTex", Pictures::SoapGrain());
            color = glm::mix(color, kWhite, 0.2f);
            break;
    }
    m->SetColor("_Color", {color.r, color.g, color.b, 1.0f});
    return m;
}

MaterialPtr Fur(const std::string& slotName, glm::vec4 color) {
    auto m = std::make_shared<Material>(StringConstants::FurShaderStr, slotName);
    m->SetTexture("_MainTex", Pictures::Fur());
    m->SetColor("_Color", color);
    m->SetFloat("_Glossiness", 0.1f);
    m->SetFloat("_Smooth", 0.3f);
    return m;
}

MaterialPtr FurLow() {
    MaterialPtr m = Lit("Fur_Low", 0.08f, {1.0f, 1.0f, 1.0f, 0.3f});
    m->SetTexture("_MainTex", Pictures::Fur());
    return m;
}

std::vector<MaterialPtr> Specials(bool lowQuality) {
    // Low quality drops the glints, which cost a hash per pixel.
    const float sparkle = lowQuality ? 0.0f : 1.0f;
    return {
        Special("Chrome", 0.95f, 1.0f, {1.0f, 1.0f, 1.0f, 0.2f}, 0.0f),
        Special("Gold", 0.85f, 1.0f, {1.0f, 0.9f, 0.6f, 0.3f}, 60.0f * sparkle),
        Special("Pearl", 0.8f, 0.25f, {0.9f, 0.85f, 1.0f, 0.8f}, 0.0f),
        Special("Holo", 0.9f, 0.6f, {0.6f, 1.0f, 0.95f, 1.0f}, 80.0f * sparkle),
        Special("Jelly", 0.9f, 0.0f, {1.0f, 1.0f, 1.0f, 0.9f}, 0.0f),
        Special("Velvet", 0.02f, 0.0f, {1.0f, 1.0f, 1.0f, 0.9f}, 0.0f),
    };
}

void EquipProcessor(ToyMaterialProcessor& p) {
    p.Soap_Textures = {Pictures::SoapGrain()};
    p.FurTexHigh = Pictures::Fur();
    p.GlitterTex = Pictures::Glitter();
    p.GlossMat_GC = Glass("GlossMat_GC");
    p.MatteMat_GC = Ceramic("MatteMat_GC", 0.2f);
    p.GlitterMat_GC = WithSparkle(Ceramic("GlitterMat_GC", 0.75f), 50.0f);
    p.GlossMat_KS = Sand("GlossMat_KS", 0.35f);
    p.MatteMat_KS = Sand("MatteMat_KS", 0.0f);
    p.GlitterMat_KS = WithSparkle(Sand("GlitterMat_KS", 0.2f), 70.0f);
    p.KS_Icecream_Cone_Gloss = Sand("KS_Icecream_Cone_Gloss", 0.4f);
    p.KS_Icecream_Cone_Matte = Sand("KS_Icecream_Cone_Matte", 0.02f);
    p.KS_Icecream_Cone_Glitter = WithSparkle(Sand("KS_Icecream_Cone_Glitter", 0.25f), 70.0f);
    p.GlossMat_Slime = Slime("GlossMat_Slime", 0.95f);
    p.MatteMat_Slime = Slime("MatteMat_Slime", 0.35f);
    p.GlitterMat_Slime = WithSparkle(Slime("GlitterMat_Slime", 0.9f), 60.0f);
    p.GlossMat_Plastic = Plastic("GlossMat_Plastic", 0.8f);
    p.MatteMat_Plastic = Plastic("MatteMat_Plastic", 0.1f);
    p.Fur_Low = FurLow();
    p.SpecialMaterials = Specials(false);
    p.SpecialMaterials_LQ = Specials(true);
}

}  // namespace bw::toy_materials
