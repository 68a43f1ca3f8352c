/*
 * Changes the surface of one material slot and then its colour. StartPaintingMaterial stores the
 * request in rend, mat_index, col1 and col2, and ProcessMaterial passes a Conversion through the
 * step for the paint type and game mode. That step either adjusts the slot's material in place or
 * puts a copy of a template there, and leaves flags for the colour step that follows. A replaced
 * material keeps the old name, because the record and the tests for cones and fur go by name.
 */
#include "customise/ToyMaterialProcessor.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "core/StringConstants.h"
#include "customise/UserToyMaterialDataString.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"

namespace bw {
namespace {

constexpr float kSoapGlossyShininess = 0.564f;
constexpr float kSoapMatteShininess = 0.018f;
// The two smoothness values reach only the fur shader's _Smooth; the two glossiness values go to
// _Glossiness.
constexpr float kPlasticGlossSmoothness = 0.33f;
constexpr float kPlasticMatteSmoothness = 0.5f;
constexpr float kPlasticGlossGlossiness = 0.375f;
constexpr float kPlasticMatteGlossiness = 0.0f;
constexpr float kFurGlitterScale = 10.0f;

// Case counts: "Fur" is found in "FurLow" but not in "fur".
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// Null stands for a missing renderer, an index outside the list and an empty slot alike, so
// callers need one test. The slot keeps ownership of the material returned.
Material* ToyMaterialProcessor::SlotMaterial(MeshRenderer* renderer, int index) const {
    if (!renderer || index < 0 || static_cast<size_t>(index) >= renderer->materials.size()) return nullptr;
    return renderer->materials[static_cast<size_t>(index)].get();
}

void ToyMaterialProcessor::StartPaintingMaterial(MeshRenderer* renderer, int slot, glm::vec4 from, glm::vec4 to,
                                                 bool initialLoad, int SpMatIndx) {
    rend = renderer;
    mat_index = slot;
    col1 = from;
    col2 = to;
    // A fade still running on this slot would go on writing its own colours over the new ones.
    PaintGradualFadeCR.Stop();
    // This test also covers the unchecked indexing in the call below.
    if (!SlotMaterial(renderer, slot)) {
        log::Warning("Painting: no material slot " + std::to_string(slot) + " to paint");
        return;
    }
    ProcessMaterial(renderer->materials[static_cast<size_t>(slot)], CurrentPaintMaterialType, Spwn->CurrentMode,
                    initialLoad, SpMatIndx);
}

void ToyMaterialProcessor::ProcessMaterial(const MaterialPtr& mat, MaterialType typeOfMat, GameModes toyType,
                                           bool initialLoad, int SpMatIndex) {
    // Material and name are copied before converting: `mat` refers to the slot itself, so after a
    // swap it would give the new material.
    Conversion c{mat, mat->name};
    Convert(c, typeOfMat, toyType, SpMatIndex);
    // A rebuilt toy gets its final colour without a fade, and no line is written to its record.
    if (initialLoad) {
        ChangeColorImmediate(rend.Get(), mat_index, col2, c.fur, c.glitter);
        return;
    }
    RecordChange(c.oldName, typeOfMat, SpMatIndex);
    // The fade gets its own copies of slot and colours, so a later request that changes the
    // members cannot redirect it.
    PaintGradualFadeCR = StartRoutine(FadeColor(rend, mat_index, col1, col2, c.fur, c.glitter));
}

// Stock paint leaves the surface alone and changes only the colour. Special paint is settled
// before the mode is looked at, so it works the same for each kind of toy.
void ToyMaterialProcessor::Convert(Conversion& c, MaterialType type, GameModes mode, int SpMatIndex) {
    if (type == MaterialType::StockMaterial) return;
    if (type == MaterialType::Special) return ConvertSpecial(c, SpMatIndex);
    switch (mode) {
        case GameModes::Soap:
            return ConvertSoap(c, type);
        case GameModes::KineticSand:
        case GameModes::Slime:
        case GameModes::GlassCeramic:
            return ConvertSandSlimeGlass(c, type, mode);
        case GameModes::Plastic:
            if (type == MaterialType::Glitter) return ConvertPlasticGlitter(c);
            if (type == MaterialType::Gloss) {
                return ConvertPlasticGlossMatte(c, kPlasticGlossSmoothness, GlossMat_Plastic, kPlasticGlossGlossiness);
            }
            return ConvertPlasticGlossMatte(c, kPlasticMatteSmoothness, MatteMat_Plastic, kPlasticMatteGlossiness);
    }
    log::Warning("Painting: game mode " + std::to_string(static_cast<int>(mode)) + " has no surfaces; colour only");
}

void ToyMaterialProcessor::ConvertSoap(Conversion& c, MaterialType type) {
    // Soap is adjusted in place, not swapped for a template; glitter shares the glossy highlight
    // and adds only the flag.
    if (type == MaterialType::Matte) return ChangeSoapSetup(c, SoapSpecCol_Matt, kSoapMatteShininess, false);
    ChangeSoapSetup(c, SoapSpecCol_Glossy, kSoapGlossyShininess, type == MaterialType::Glitter);
}

void ToyMaterialProcessor::ConvertSandSlimeGlass(Conversion& c, MaterialType type, GameModes mode) {
    const bool cone = mode == GameModes::KineticSand && Contains(c.oldName, kSpecialConeName);
    ChangeMaterial_For_KS_Slime_GC_FurLow_Special(c, SurfaceTemplate(type, mode, cone));
}

// The table holds pointers to the members, so the reference returned stays valid after the table
// is gone. A matte cone takes row 1, column 3: KS_Icecream_Cone_Matte.
const MaterialPtr& ToyMaterialProcessor::SurfaceTemplate(MaterialType type, GameModes mode, bool cone) const {
    // Rows: gloss, matte, glitter. Columns: sand, slime, glass and ceramic, the sand ice-cream cone.
    const MaterialPtr* const table[3][4] = {
        {&GlossMat_KS, &GlossMat_Slime, &GlossMat_GC, &KS_Icecream_Cone_Gloss},
        {&MatteMat_KS, &MatteMat_Slime, &MatteMat_GC, &KS_Icecream_Cone_Matte},
        {&GlitterMat_KS, &GlitterMat_Slime, &GlitterMat_GC, &KS_Icecream_Cone_Glitter},
    };
    const int row = type == MaterialType::Gloss ? 0 : type == MaterialType::Matte ? 1 : 2;
    const int column = cone ? 3 : mode == GameModes::KineticSand ? 0 : mode == GameModes::Slime ? 1 : 2;
    return *table[row][column];
}

void ToyMaterialProcessor::ConvertPlasticGlossMatte(Conversion& c, float smoothness, const MaterialPtr& plasticTemplate,
                                                    float glossiness) {
    // The order matters: a fur shader is adjusted in place, a slot that has only the fur name gets
    // Fur_Low, and just the rest is compared with the standard shader. A slot already on that
    // shader keeps its material.
    if (Contains(c.mat->shader, kFurShaderName)) {
        ChangeFurTex(c, smoothness, 1.0f, false);
    } else if (Contains(c.oldName, kFurName)) {
        ChangeMaterial_For_KS_Slime_GC_FurLow_Special(c, Fur_Low);
    } else if (!Contains(c.mat->shader, kStandardShaderName)) {
        ChangeMaterial_For_KS_Slime_GC_FurLow_Special(c, plasticTemplate);
    }
    // Always on the material that was in the slot; a copy put in its place keeps its template's value.
    c.mat->SetFloat("_Glossiness", glossiness);
}

// Plastic has no glitter template of its own: a standard surface borrows the slime one, while a
// diffuse or fur-named slot keeps its material and has glitter added to its texture. With another
// shader only the colour changes.
void ToyMaterialProcessor::ConvertPlasticGlitter(Conversion& c) {
    if (Contains(c.mat->shader, kFurShaderName)) {
        ChangeFurTex(c, kPlasticGlossSmoothness, kFurGlitterScale, true);
    } else if (Contains(c.mat->shader, kDiffuseShaderName) || Contains(c.oldName, kFurName)) {
        c.glitter = true;
    } else if (Contains(c.mat->shader, kStandardShaderName)) {
        ChangeMaterial_For_KS_Slime_GC_FurLow_Special(c, GlitterMat_Slime);
    }
}

void ToyMaterialProcessor::ConvertSpecial(Conversion& c, int SpMatIndex) {
    // A negative index means that no special material was chosen, so only the colour changes and
    // nothing is logged.
    if (SpMatIndex < 0) return;
    // One index serves either list, so both have to keep the same order.
    const std::vector<MaterialPtr>& list = Quality->LowestResQuality ? SpecialMaterials_LQ : SpecialMaterials;
    if (static_cast<size_t>(SpMatIndex) >= list.size()) {
        log::Warning("Painting: no special material " + std::to_string(SpMatIndex) + "; colour only");
        return;
    }
    ChangeMaterial_For_KS_Slime_GC_FurLow_Special(c, list[static_cast<size_t>(SpMatIndex)]);
}

void ToyMaterialProcessor::ChangeSoapSetup(Conversion& c, glm::vec4 SpecCol, float Shininess, bool AddGlitter) {
    // Whatever an earlier paint left in _MainTex is replaced here, before new glitter is added;
    // with an empty list the old texture stays.
    if (!Soap_Textures.empty()) c.mat->SetTexture("_MainTex", Soap_Textures.front());
    c.mat->SetColor("_SpecColor", SpecCol);
    c.mat->SetFloat("_Shininess", Shininess);
    // Our lit shader reads its highlight from _Glossiness.
    c.mat->SetFloat("_Glossiness", Shininess);
    c.glitter = AddGlitter;
}

void ToyMaterialProcessor::ChangeFurTex(Conversion& c, float SmoothVal, float MainTexScale, bool AddGlitter) {
    c.fur = true;
    c.mat->SetFloat("_Smooth", SmoothVal);
    // The first two numbers are the tiling, the last two the offset. Glitter repeats the texture
    // 10 times each way, and a later gloss or matte paint sets it back to 1.
    c.mat->SetColor("_MainTex_ST", glm::vec4(MainTexScale, MainTexScale, 0.0f, 0.0f));
    c.glitter = AddGlitter;
}

void ToyMaterialProcessor::ChangeMaterial_For_KS_Slime_GC_FurLow_Special(const Conversion& c,
                                                                         const MaterialPtr& material) {
    if (!material) {
        log::Warning("Painting: no template for slot '" + c.oldName + "'; colour only");
        return;
    }
    MeshRenderer* renderer = rend.Get();
    if (!SlotMaterial(renderer, mat_index)) return;
    const glm::vec4 colour = SlotMaterial(renderer, mat_index)->GetColor(StringConstants::MatColorPropStr);
    // The template is shared by later paints, so the slot gets a clone and the template keeps its
    // own name and colour.
    MaterialPtr copy = material->Clone();
    copy->name = c.oldName;
    copy->SetColor(StringConstants::MatColorPropStr, colour);
    renderer->materials[static_cast<size_t>(mat_index)] = std::move(copy);
}

// Runs after the conversion and still finds the slot, as a swapped material carries the old name.
// Only the first renderer with that name counts, and a toy without MaterialData records nothing.
void ToyMaterialProcessor::RecordChange(const std::string& name, MaterialType type, int SpMatIndex) {
    const PaintedToyRecord toy = Spwn->ToyBeingPainted();
    if (!toy.MaterialData) return;
    for (MeshRenderer* renderer : toy.Renderers) {
        if (!renderer) continue;
        const bool found = std::any_of(renderer->materials.begin(), renderer->materials.end(),
                                       [&](const MaterialPtr& m) { return m && m->name == name; });
        if (!found) continue;
        // The old line goes first; if the new one were added before the search, the search could
        // take it out again.
        RemoveExistingPaintedMaterial(*toy.MaterialData, name);
        // The colour comes from ChosenColor, not from col2, so ChosenColor has to be set before a
        // paint starts.
        toy.MaterialData->push_back(UserToyMaterialDataString::CreateString(name, ChosenColor, type, SpMatIndex));
        return;
    }
}

void ToyMaterialProcessor::RemoveExistingPaintedMaterial(std::vector<std::string>& lines, const std::string& name) {
    // A substring test, as the lines are searched by text.
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& line) { return line.find(name) != std::string::npos; });
    if (it != lines.end()) lines.erase(it);
}

void ToyMaterialProcessor::ChangeColorImmediate(MeshRenderer* renderer, int slot, glm::vec4 to, bool IsFurMat,
                                                bool AddGlitterToTex) {
    Material* material = SlotMaterial(renderer, slot);
    if (!material) return;
    material->SetColor(StringConstants::MatColorPropStr, to);
    if (IsFurMat) material->SetTexture("_MainTex", ChangeColorOfFurTex(material->GetTexture("_MainTex"), to));
    // Glitter goes on last, since the fur tint above puts a new texture into _MainTex.
    if (AddGlitterToTex) AddGlitterToTexture(renderer, slot);
}

Routine ToyMaterialProcessor::FadeColor(Ref<MeshRenderer> renderer, int slot, glm::vec4 from, glm::vec4 to,
                                        bool IsFurMat, bool AddGlitterToTex) {
    float t = 0.0f;
    while (t <= 1.0f) {
        t += Time::deltaTime / kFadeSeconds;
        // Looked up anew on each pass, because the slot may change between frames; if it has
        // become empty, the fade ends.
        Material* material = SlotMaterial(renderer.Get(), slot);
        if (!material) co_return;
        // The last pass runs with t at or past 1, where smoothstep is clamped, so the slot ends on
        // `to`. With frames of 0.3 s, t is 0.67 and then 1.33, and the mix is 0.74 and then 1.
        const glm::vec4 colour = glm::mix(from, to, glm::smoothstep(0.0f, 1.0f, t));
        material->SetColor(StringConstants::MatColorPropStr, colour);
        if (IsFurMat) material->SetTexture("_MainTex", ChangeColorOfFurTex(material->GetTexture("_MainTex"), colour));
        co_await NextFrame();
    }
    // Added only after the fade, as each fur pass replaces the texture and would wipe it out.
    if (AddGlitterToTex) AddGlitterToTexture(renderer.Get(), slot);
}

// Both links are used without a check while painting. Templates are not listed: a missing one is
// logged, and the slot then changes only its colour.
void ToyMaterialProcessor::ListLinks(LinkCheck& check) const {
    check.Need(Spwn, "ToyMaterialProcessor", "Spwn");
    check.Need(Quality, "ToyMaterialProcessor", "Quality");
}

}  // namespace bw
