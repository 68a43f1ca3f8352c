/*
 * Checks how painting changes the material in a toy's slot. Depending on mode, surface type,
 * shader and slot name, StartPaintingMaterial either puts a copy of a template into the slot or
 * alters the material already there, then brings it to the brush colour. A rebuild applies the
 * colour at once and records nothing, while a player's stroke fades and writes one text line per
 * slot into the fixture's lines. The last two tests call the pixel routines directly, with no
 * scene.
 */
#include <gtest/gtest.h>

#include "customise/PaintSceneFixture.h"
#include "customise/UserToyMaterialDataString.h"

namespace bw {
namespace {

// Start and brush differ in red, green and blue, so a colour that was never applied cannot pass
// for the brush.
constexpr glm::vec4 kStart{0.2f, 0.4f, 0.6f, 1.0f};
constexpr glm::vec4 kBrush{1.0f, 0.5f, 0.0f, 1.0f};

// The slot begins in kStart, so a later kBrush can only come from painting.
MaterialPtr SlotMaterial(const std::string& shader, const std::string& name) {
    auto m = std::make_shared<Material>(shader, name);
    m->SetColor("_Color", kStart);
    return m;
}

using Template = MaterialPtr ToyMaterialProcessor::*;

// One row of the template table: the first four fields describe the slot and the brush, and
// expected is a pointer to the processor's member that should serve as the template.
struct ReplaceCase {
    GameModes mode;
    MaterialType type;
    std::string shader, name;
    Template expected;
};

TEST_F(PaintSceneFixture, SurfacesReplaceTheSlotWithANamedCopyOfTheirTemplate) {
    // Mode and type alone do not decide. A SPECIALCONE slot gets its own cone material in sand but
    // the ordinary one in slime, plastic glitter borrows slime's template, and a Fur name in
    // plastic leads to the fur material. Plastic gloss is replaced here because its shader is
    // Unlit; with Standard it is changed in place, as a later test shows.
    const ReplaceCase cases[] = {
        {GameModes::KineticSand, MaterialType::Gloss, "Standard", "Body", &ToyMaterialProcessor::GlossMat_KS},
        {GameModes::KineticSand, MaterialType::Matte, "Standard", "SPECIALCONE_A",
         &ToyMaterialProcessor::KS_Icecream_Cone_Matte},
        {GameModes::KineticSand, MaterialType::Glitter, "Standard", "SPECIALCONE",
         &ToyMaterialProcessor::KS_Icecream_Cone_Glitter},
        {GameModes::Slime, MaterialType::Glitter, "Standard", "Body", &ToyMaterialProcessor::GlitterMat_Slime},
        {GameModes::Slime, MaterialType::Matte, "Standard", "SPECIALCONE", &ToyMaterialProcessor::MatteMat_Slime},
        {GameModes::GlassCeramic, MaterialType::Gloss, "Standard", "Body", &ToyMaterialProcessor::GlossMat_GC},
        {GameModes::Plastic, MaterialType::Glitter, "Standard", "Body", &ToyMaterialProcessor::GlitterMat_Slime},
        {GameModes::Plastic, MaterialType::Gloss, "Unlit", "Body", &ToyMaterialProcessor::GlossMat_Plastic},
        {GameModes::Plastic, MaterialType::Matte, "Standard", "Fur_Ears", &ToyMaterialProcessor::Fur_Low},
    };
    for (const ReplaceCase& c : cases) {
        spawner->CurrentMode = c.mode;
        SetSlots({SlotMaterial(c.shader, c.name)});
        // Holding the old material keeps it alive, so the new one cannot land at the same address
        // and look unchanged.
        const MaterialPtr before = renderer->materials[0];
        processor->CurrentPaintMaterialType = c.type;
        // The true asks for a rebuild, which sets the colour without a fade, so no time has to
        // pass before the checks. The -1 means no special material.
        processor->StartPaintingMaterial(renderer, 0, kStart, kBrush, true, -1);
        const Material& slot = Slot(0);
        const Material& expected = *(processor->*c.expected);
        const std::string what = c.name + " type " + std::to_string(static_cast<int>(c.type));
        EXPECT_NE(renderer->materials[0], before) << what;
        // The copy keeps the slot's own name, not the template's; recorded lines name the slot by
        // it.
        EXPECT_EQ(slot.name, c.name) << what;
        EXPECT_EQ(slot.shader, expected.shader) << what;
        // The fallback of -1 makes a property missing on one side only show up as a difference.
        EXPECT_EQ(slot.GetFloat("_Glossiness", -1.0f), expected.GetFloat("_Glossiness", -1.0f)) << what;
        EXPECT_EQ(slot.keywords(), expected.keywords()) << what;
        EXPECT_EQ(slot.GetColor("_Color"), kBrush) << what;
    }
    EXPECT_TRUE(lines.empty());  // a rebuild records nothing
}

TEST_F(PaintSceneFixture, SpecialIndexPicksTheListByQuality) {
    GraphicsQuality& quality = *processor->Quality;
    processor->CurrentPaintMaterialType = MaterialType::Special;
    // Index 1 is used both times, so only the quality flag can change which list it is taken from.
    for (bool low : {false, true}) {
        quality.LowestResQuality = low;
        SetSlots({SlotMaterial("Standard", "Body")});
        processor->StartPaintingMaterial(renderer, 0, kStart, kBrush, true, 1);
        const auto& list = low ? processor->SpecialMaterials_LQ : processor->SpecialMaterials;
        EXPECT_EQ(Slot(0).keywords(), list[1]->keywords()) << low;
        EXPECT_EQ(Slot(0).GetFloat("_Metallic"), list[1]->GetFloat("_Metallic")) << low;
    }
    for (int index : {-1, 99}) {  // none, and one past the list: colour only
        const MaterialPtr before = renderer->materials[0];
        processor->StartPaintingMaterial(renderer, 0, kStart, kBrush, true, index);
        EXPECT_EQ(renderer->materials[0], before);
    }
}

TEST_F(PaintSceneFixture, InPlaceSetUpsChangeTheSlotMaterialItself) {
    struct Case {
        GameModes mode;
        MaterialType type;
        std::string shader, name, property;
        float value;
    };
    // Each row names one property to look at. In the stock row -1 is the fallback of GetFloat, so
    // it means that _Glossiness was never set.
    const Case cases[] = {
        {GameModes::Soap, MaterialType::Matte, "Standard", "Body", "_Shininess", 0.018f},
        {GameModes::Soap, MaterialType::Gloss, "Standard", "Body", "_Shininess", 0.564f},
        {GameModes::Plastic, MaterialType::Gloss, "Standard", "Body", "_Glossiness", 0.375f},
        {GameModes::Plastic, MaterialType::Matte, "FurShader", "Fur", "_Smooth", 0.5f},
        {GameModes::Plastic, MaterialType::Matte, "FurShader", "Fur", "_Glossiness", 0.0f},
        {GameModes::Slime, MaterialType::StockMaterial, "Standard", "Body", "_Glossiness", -1.0f},
    };
    for (const Case& c : cases) {
        spawner->CurrentMode = c.mode;
        SetSlots({SlotMaterial(c.shader, c.name)});
        const MaterialPtr before = renderer->materials[0];
        processor->CurrentPaintMaterialType = c.type;
        processor->StartPaintingMaterial(renderer, 0, kStart, kBrush, true, -1);
        // The pointer must be the same as before, since these set-ups write into the existing
        // material.
        EXPECT_EQ(renderer->materials[0], before) << c.property;
        EXPECT_FLOAT_EQ(Slot(0).GetFloat(c.property, -1.0f), c.value) << c.property;
        EXPECT_EQ(Slot(0).GetColor("_Color"), kBrush);
    }
    // The slot still holds the material of the last case, so this looks at the stock row.
    EXPECT_EQ(Slot(0).textures().size(), 0u);  // stock keeps everything but the colour
}

TEST_F(PaintSceneFixture, PaintingFadesRecordsOneLinePerSlotAndANewTapStopsTheFade) {
    spawner->CurrentMode = GameModes::Plastic;
    processor->CurrentPaintMaterialType = MaterialType::Gloss;
    processor->ChosenColor = kBrush;
    // The same stroke is given twice on purpose: the slot must still end up with a single line.
    processor->StartPaintingMaterial(renderer, 0, kStart, kBrush, false, -1);
    processor->StartPaintingMaterial(renderer, 0, kStart, kBrush, false, -1);
    Advance(0.1);
    // After 0.1 s the fade is under way, so the colour lies strictly between start and brush; 0.6
    // s is enough to finish one.
    const glm::vec4 halfway = Slot(0).GetColor("_Color");
    EXPECT_NE(halfway, kStart);
    EXPECT_NE(halfway, kBrush);

    const glm::vec4 other{0.0f, 1.0f, 0.0f, 1.0f};
    processor->ChosenColor = other;
    // Painting slot 1 ends the fade of slot 0, which then keeps its halfway colour, while its line
    // already holds the full brush colour.
    processor->StartPaintingMaterial(renderer, 1, kStart, other, false, 3);
    Advance(0.6);
    EXPECT_EQ(Slot(0).GetColor("_Color"), halfway);  // stopped where it was
    EXPECT_EQ(Slot(1).GetColor("_Color"), other);
    // A line is slot name, colour as RRGGBBAA, surface type and special index, joined by @. The
    // brush (1, 0.5, 0, 1) gives FF8000FF, as 0.5 becomes 128, or 80 in hex.
    EXPECT_EQ(lines, (std::vector<std::string>{"Body@FF8000FF@1@-1", "Ears@00FF00FF@1@3"}));

    // Repainting a slot moves its line to the end.
    processor->StartPaintingMaterial(renderer, 0, kStart, kBrush, false, -1);
    // The recorded colour comes from ChosenColor, still green here, and not from the brush
    // argument, so Body reads 00FF00FF.
    EXPECT_EQ(lines, (std::vector<std::string>{"Ears@00FF00FF@1@3", "Body@00FF00FF@1@-1"}));
}

TEST_F(PaintSceneFixture, ASlotNotOnTheToyChangesLookButRecordsNothing) {
    lines.clear();
    auto stranger = std::make_shared<Material>("Standard", "Stranger");
    // This renderer is not in the spawner's toy record, so there is no slot for a line to refer
    // to; the fade runs all the same.
    MeshRenderer& other = *app->engine().scene().CreateObject("Other")->AddComponent<MeshRenderer>();
    other.materials = {stranger};
    processor->StartPaintingMaterial(&other, 0, kStart, kBrush, false, -1);
    Advance(0.6);
    EXPECT_EQ(stranger->GetColor("_Color"), kBrush);
    EXPECT_TRUE(lines.empty());
}

TEST_F(PaintSceneFixture, GlitterIsBlendedOnceTheFadeIsDone) {
    spawner->CurrentMode = GameModes::Soap;
    SetSlots({SlotMaterial("Standard", "Body")});
    processor->CurrentPaintMaterialType = MaterialType::Glitter;
    processor->StartPaintingMaterial(renderer, 0, kStart, kBrush, false, -1);
    // During the fade the slot shows the plain soap texture; the blended one is a new texture that
    // replaces it afterwards.
    EXPECT_EQ(Slot(0).GetTexture("_MainTex"), processor->Soap_Textures.front());
    Advance(0.6);
    const TexturePtr blended = Slot(0).GetTexture("_MainTex");
    ASSERT_NE(blended, processor->Soap_Textures.front());
    EXPECT_EQ(blended->width, processor->Soap_Textures.front()->width);
}

TEST(MaterialProcessorPixels, FurIsTintedFromTheSourceEveryTime) {
    ToyMaterialProcessor p;
    p.FurTexHigh = std::make_shared<Texture>();
    p.FurTexHigh->Resize(2, 1);
    p.FurTexHigh->SetPixel(0, 0, {200, 100, 50, 7});
    p.FurTexHigh->SetPixel(1, 0, {255, 255, 255, 255});
    const TexturePtr once = p.ChangeColorOfFurTex(nullptr, {0.5f, 1.0f, 0.0f, 1.0f});  // 0.5 -> 128
    // The first result is handed back in. Tinting that instead of the source would darken red
    // again, from 100 to 128 * 100 / 255 = 50.
    const TexturePtr twice = p.ChangeColorOfFurTex(once, {0.5f, 1.0f, 0.0f, 1.0f});
    // Opacity comes out as 255 whatever the source holds, here 7.
    EXPECT_EQ(once->GetPixel(0, 0), glm::u8vec4(100, 100, 0, 255));  // 128 * 200 / 255 truncated
    EXPECT_EQ(once->GetPixel(1, 0), glm::u8vec4(128, 255, 0, 255));
    EXPECT_EQ(twice->pixels, once->pixels);
}

TEST(MaterialProcessorPixels, GlitterBlendsByItsAlphaInsideItsSize) {
    Texture back;
    back.Resize(3, 1);
    for (int x = 0; x < 3; ++x) back.SetPixel(x, 0, {100, 100, 100, 255});
    Texture front;
    front.Resize(2, 1);
    front.SetPixel(0, 0, {200, 0, 255, 0});
    front.SetPixel(1, 0, {200, 0, 255, 128});
    const TexturePtr out = ToyMaterialProcessor::AddGlitterOnTex(back, front, 0, 0);
    EXPECT_EQ(out->GetPixel(0, 0), glm::u8vec4(100, 100, 100, 255));
    // With an alpha of 128 / 255, about 0.502, the channels become 150.2, 49.8 and 177.8, so the
    // expected values are the nearest whole numbers and not truncated ones.
    EXPECT_EQ(out->GetPixel(1, 0), glm::u8vec4(150, 50, 178, 255));
    EXPECT_EQ(out->GetPixel(2, 0), glm::u8vec4(100, 100, 100, 255));  // outside the glitter
}

}  // namespace
}  // namespace bw
