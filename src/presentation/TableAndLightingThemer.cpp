/*
 * Puts a table, a knife and a sky into the scene by identifier and keeps the selection panels and
 * the saved record in step. Awake requests the record, and ApplySavedChoices waits for it before
 * passing the saved identifiers through the same setters that serve later choices. Each setter
 * first checks that its asset exists and otherwise leaves scene, record and panel alone. It then
 * changes the scene, writes the identifier to the record, saves, restarts the probe capture and
 * refreshes its row. Unlocking changes only a flag and the row, never the current choice.
 */
#include "presentation/TableAndLightingThemer.h"

#include "core/GameController.h"
#include "core/RecordFiles.h"
#include "core/StringConstants.h"
#include "platform/core/Log.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PlanarReflection.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

namespace bw {
namespace {

// With a count of 3, identifiers 0 to 2 pass, while -1 and 3 fail; an empty list passes none. The
// lists are filled separately and may differ in length, so each lookup is checked against its own
// list.
bool InRange(int iden, size_t count) { return iden >= 0 && static_cast<size_t>(iden) < count; }

}  // namespace

void TableAndLightingThemer::Awake() {
    // The load may finish after this component is gone, so the callback holds a Ref it can test
    // instead of a bare this.
    Ref<TableAndLightingThemer> self = this;
    LoadRecord<PlatformData>(StringConstants::PlatformData_FileName, &PlatformData::NewForFirstStart,
                             [self](std::shared_ptr<PlatformData> data) {
                                 if (self) self->PlatformData_Current = std::move(data);
                             });
}

void TableAndLightingThemer::Start() { StartRoutine(ApplySavedChoices()); }

Routine TableAndLightingThemer::ApplySavedChoices() {
    co_await WaitSeconds{kApplyDelaySeconds};
    auto loaded = [this] { return PlatformData_Current != nullptr; };
    // The delay alone does not guarantee a record, and the next line dereferences it. If none
    // arrives, no saved choice is applied and Settled stays false.
    co_await WaitUntil{loaded};
    // Each choice saves the record, so read all three before applying the first.
    const PlatformData saved = *PlatformData_Current;
    // Set before the call, so the saved identifier stays current even when SetTheme finds no
    // material and returns early. The knife and the sky follow the same pattern.
    CurPlatformIden = saved.Current_Toy_Platform_Identifier;
    SetTheme(CurPlatformIden);
    CurKnifeIden = saved.Current_Knife_Identifier;
    SetKnife(CurKnifeIden);
    CurEnvIden = saved.Current_Sky_Identifier;
    SetEnvironment(CurEnvIden);
    // Set even if one of the three choices was missing its asset, so Settled can still become
    // true.
    SavedChoicesApplied = true;
}

// The low-quality suffix goes in twice, as a subfolder and at the end of the name. An empty result
// means an unknown identifier, which Load reports differently from a path with no material behind
// it.
std::string TableAndLightingThemer::AssetPath(const std::vector<std::string>& names, const char* folder,
                                              int Iden) const {
    if (!InRange(Iden, names.size())) return {};
    const std::string& name = names[static_cast<size_t>(Iden)];
    if (!LowQualityEnvironment) return folder + name;
    const std::string low = StringConstants::Low_Suffix_Str;
    return folder + low + "/" + name + low;
}

std::string TableAndLightingThemer::PlatformMaterialPath(int Iden) const {
    return AssetPath(PlatformMaterial_AssetNames, StringConstants::PlatformMaterial_Folder_Str, Iden);
}

std::string TableAndLightingThemer::EnvironmentMaterialPath(int Iden) const {
    return AssetPath(EnvironmentMaterial_AssetNames, StringConstants::EnvironmentMaterial_Folder_Str, Iden);
}

MaterialPtr TableAndLightingThemer::Load(const std::string& path, const char* what, int Iden) const {
    if (path.empty()) {
        log::Warning(std::string("Themer: no ") + what + " " + std::to_string(Iden) + "; the scene keeps its look");
        return nullptr;
    }
    // An unset loader ends the same way as a missing material: a warning and null, on which the
    // setters return before changing anything.
    MaterialPtr material = LoadMaterial ? LoadMaterial(path) : nullptr;
    if (!material) log::Warning("Themer: no material at \"" + path + "\"; the scene keeps its look");
    return material;
}

void TableAndLightingThemer::SetTheme(int Iden) {
    MaterialPtr loaded = Load(PlatformMaterialPath(Iden), "table", Iden);
    if (!loaded) return;
    CurPlatformIden = Iden;
    if (PlatformRenderer) {
        // The reflection settings below are written to a clone, so the material the loader
        // returned keeps its own values and a later choice starts from them.
        MaterialPtr material = loaded->Clone();
        ApplyReflection(*material, Iden);
        PlatformRenderer->materials = {material};
        if (CamReflectScript) {
            const bool waves = InRange(Iden, HasWaves.size()) && HasWaves[static_cast<size_t>(Iden)];
            CamReflectScript->waves = waves ? 1.0f : 0.0f;
        }
        // A table without a model of its own keeps the mesh already shown, which may be that of
        // the table chosen before it.
        if (InRange(Iden, PlatformModels.size()) && PlatformModels[static_cast<size_t>(Iden)]) {
            PlatformRenderer->mesh = PlatformModels[static_cast<size_t>(Iden)];
        }
    }
    RecalculateRProbe();
    if (PlatformData_Current) PlatformData_Current->Current_Toy_Platform_Identifier = CurPlatformIden;
    SavePlatformData();
    SetPlatformSelectionPanelUI(Iden);
}

// The table's mirror as its identifier asks: strength, and where set, ripples, a bent and a blurred mirror.
void TableAndLightingThemer::ApplyReflection(Material& material, int Iden) const {
    auto flag = [Iden](const std::vector<bool>& flags) {
        return InRange(Iden, flags.size()) && flags[static_cast<size_t>(Iden)];
    };
    // A table with no strength listed gets 0, so it mirrors nothing.
    const bool known = InRange(Iden, CamShadeInts.size());
    material.SetFloat(kReflectivityProp, known ? CamShadeInts[static_cast<size_t>(Iden)] : 0.0f);
    // Ripples need both the flag and the texture. When either is missing, the keyword and the
    // texture are cleared explicitly, so nothing set in the source material shows through. The
    // bent mirror below follows the same rule.
    const bool waves = flag(HasWaves) && WaveTex;
    if (waves) {
        material.EnableKeyword(kWavesKeyword);
    } else {
        material.DisableKeyword(kWavesKeyword);
    }
    material.SetTexture(kWaveTexProp, waves ? WaveTex : nullptr);
    const bool refract = flag(HasRefract) && RefractTex;
    material.SetFloat(kRefractionProp, refract ? 1.0f : 0.0f);
    material.SetTexture(kRefractTexProp, refract ? RefractTex : nullptr);
    material.SetFloat(kReflectionBlurProp, flag(IsBlur) ? kBlurredReflection : 0.0f);
}

void TableAndLightingThemer::RecalculateRProbe() {
    // While the scene is being built the choices applied at start-up capture the probe anyway.
    if (!RProbe || !RProbe->enabled() || !gameObject().activeInHierarchy()) return;
    // Captures now come from the RenderProbe calls in the routine. Stopping the previous run first
    // keeps two from overlapping: the three choices at start-up follow one another without a wait,
    // so they end in one full run of ten captures, not three.
    RProbe->refreshMode = ReflectionProbeRefresh::ViaScripting;
    RenderProbeCR.Stop();
    RenderProbeCR = StartRoutine(RenderProbe());
}

Routine TableAndLightingThemer::RenderProbe() {
    for (int i = 0; i < kProbeRenders; ++i) {
        // Waiting a frame first keeps the capture out of the call that changed the scene. Ten
        // rounds of one frame plus 0.1 s take a little over a second.
        co_await NextFrame();
        // Checked again in each round, since the probe can be disabled or destroyed between
        // captures; the rounds still run to their end.
        if (RProbe && RProbe->enabled()) RProbe->RenderProbe();
        co_await WaitSeconds(kProbeStepSeconds);
    }
}

void TableAndLightingThemer::SetKnife(int Iden) {
    const std::vector<KnifeTemplate>& knives = LowQualityEnvironment ? KnifePrefabs_Low : KnifePrefabs;
    // An empty template counts as a missing knife, since calling an empty std::function throws.
    // The check comes before the old model is destroyed, so a bad identifier never leaves the
    // holder without a knife.
    if (!KnifeTransform || !InRange(Iden, knives.size()) || !knives[static_cast<size_t>(Iden)]) {
        log::Warning("Themer: no knife " + std::to_string(Iden) + "; the knife stays as it is");
        return;
    }
    CurKnifeIden = Iden;
    if (KnifeTransform->childCount() > 0) scene().Destroy(&KnifeTransform->GetChild(0)->gameObject());
    GameObject& model = knives[static_cast<size_t>(Iden)](*KnifeTransform);
    // The next change destroys child 0, so the new model must take that place ahead of anything
    // else under the holder.
    model.transform().SetAsFirstSibling();
    Knife->KnifeModelChanged(model);
    if (PlatformData_Current) PlatformData_Current->Current_Knife_Identifier = CurKnifeIden;
    SavePlatformData();
    RecalculateRProbe();
    SetKnifeSelectionPanelUI(Iden);
}

void TableAndLightingThemer::SetEnvironment(int Iden) {
    MaterialPtr loaded = Load(EnvironmentMaterialPath(Iden), "environment", Iden);
    if (!loaded) return;
    CurEnvIden = Iden;
    // The scene gets its own copy, and the light is then read from that same copy, so sky and
    // lighting match.
    RenderSettings::skybox = loaded->Clone();
    ApplySkyLight(*RenderSettings::skybox);
    if (PlatformData_Current) PlatformData_Current->Current_Sky_Identifier = CurEnvIden;
    SavePlatformData();
    RecalculateRProbe();
    SetSkySelectionPanelUI(Iden);
}

// The sky lights the scene: ambient light from its gradient, the sun as the sky material describes it.
void TableAndLightingThemer::ApplySkyLight(const Material& sky) const {
    RenderSettings::ambientMode = AmbientMode::Sky;
    // Ambient light is set before the sun is checked, so a scene without a sun still gets it. A
    // sky that names no intensity gets 1.
    RenderSettings::ambientIntensity = sky.GetFloat(kAmbientIntensityProp, 1.0f);
    if (!Sun) return;
    // The sun's present values serve as defaults, so a sky that leaves out colour or intensity
    // inherits them from the sky before it.
    Sun->color = glm::vec3(sky.GetColor(kSunLightColorProp, glm::vec4(Sun->color, 1.0f)));
    Sun->intensity = sky.GetFloat(kSunLightIntensityProp, Sun->intensity);
    // The angles are stored as a colour: (50, 30, 0, 1) turns the sun to 50, 30 and 0 degrees, and
    // the fourth number is dropped. Without the property the sun keeps its direction.
    if (sky.HasProperty(kSunLightAnglesProp))
        Sun->transform().SetLocalEulerAngles(glm::vec3(sky.GetColor(kSunLightAnglesProp)));
}

void TableAndLightingThemer::SavePlatformData() {
    SaveRecord(StringConstants::PlatformData_FileName, PlatformData_Current);
}

void TableAndLightingThemer::RefreshRow(const std::array<bool, kItems>& flags,
                                        const std::array<Link<LockableButton>, kItems>& buttons,
                                        const std::array<Ref<Image>, kItems>& rings, int Iden) const {
    // With DebugUnlockAll on, the buttons are left as they are and the saved flags are not shown.
    // The rings are updated either way.
    if (!(GC && GC->DebugUnlockAll)) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (LockableButton* button = buttons[i].Get()) button->InitializeUnlockable(flags[i]);
        }
    }
    // Clearing every ring first leaves at most one lit; an identifier out of range leaves none.
    for (const Ref<Image>& ring : rings) {
        if (ring) ring->SetEnabled(false);
    }
    if (InRange(Iden, rings.size()) && rings[static_cast<size_t>(Iden)])
        rings[static_cast<size_t>(Iden)]->SetEnabled(true);
}

void TableAndLightingThemer::SetPlatformSelectionPanelUI(int Iden) {
    if (PlatformData_Current)
        RefreshRow(PlatformData_Current->Platform_Is_Unlocked, PlatformButtons, SelectionRings, Iden);
}

void TableAndLightingThemer::SetKnifeSelectionPanelUI(int Iden) {
    if (PlatformData_Current)
        RefreshRow(PlatformData_Current->Knife_Is_Unlocked, KnifeButtons, SelectionRingsKnife, Iden);
}

void TableAndLightingThemer::SetSkySelectionPanelUI(int Iden) {
    if (PlatformData_Current) RefreshRow(PlatformData_Current->Env_Is_Unlocked, SkyButtons, SelectionRingsSky, Iden);
}

// Shared by the three kinds: flags selects the array in the record and refresh the row to redraw.
// The row is redrawn with current, not iden, so unlocking table 1 while table 0 is in use opens
// its button but leaves the ring on 0. Repeating an unlock only saves again.
void TableAndLightingThemer::Unlock(std::array<bool, kItems> PlatformData::*flags, int iden,
                                    void (TableAndLightingThemer::*refresh)(int), int current) {
    if (!PlatformData_Current || !InRange(iden, kItems)) {
        log::Warning("Themer: cannot unlock item " + std::to_string(iden) +
                     (PlatformData_Current ? "" : " before the record is loaded"));
        return;
    }
    ((*PlatformData_Current).*flags)[static_cast<size_t>(iden)] = true;
    SavePlatformData();
    (this->*refresh)(current);
}

void TableAndLightingThemer::UnlockPlatform(int iden) {
    Unlock(&PlatformData::Platform_Is_Unlocked, iden, &TableAndLightingThemer::SetPlatformSelectionPanelUI,
           CurPlatformIden);
}

void TableAndLightingThemer::UnlockKnife(int iden) {
    Unlock(&PlatformData::Knife_Is_Unlocked, iden, &TableAndLightingThemer::SetKnifeSelectionPanelUI, CurKnifeIden);
}

void TableAndLightingThemer::UnlockEnvironment(int iden) {
    Unlock(&PlatformData::Env_Is_Unlocked, iden, &TableAndLightingThemer::SetSkySelectionPanelUI, CurEnvIden);
}

// SetKnife calls Knife without testing it, so the link must be bound. The selection buttons are
// not listed, because RefreshRow skips unbound ones.
void TableAndLightingThemer::ListLinks(LinkCheck& check) const { check.Need(Knife, "TableAndLightingThemer", "Knife"); }

}  // namespace bw
