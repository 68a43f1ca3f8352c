#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/PlatformData.h"
#include "core/links/Knife.h"
#include "core/links/Link.h"
#include "core/links/LockableButton.h"
#include "core/links/Themes.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class GameController;
class GameObject;
class Image;
class Light;
class MeshRenderer;
class ReflectionProbe;
class PlanarReflection;
class Transform;

// Dresses the level: the table the toy stands on, the knife and the sky around them. Keeps the choices
// and unlock flags in "PlatformData.json" and saves after every change, and has the reflection probe
// capture the scene again after every change.
class TableAndLightingThemer : public Component, public Themes, public HasLinks {
public:
    static constexpr int kItems = PlatformData::kItemsPerKind;
    // Builds a knife model under the parent and returns its root.
    using KnifeTemplate = std::function<GameObject&(Transform& parent)>;
    // The material at a resource path ("PlatformMaterials/Wood"), or null when there is none.
    using MaterialLoader = std::function<MaterialPtr(const std::string& path)>;
    // Table material properties: the share of its surroundings the table mirrors at every angle (0..1),
    // the ripples of water (keyword, noise texture), the bend of what it mirrors (0 or 1, texture) and
    // the blur of the mirror (its least roughness).
    static constexpr const char* kReflectivityProp = "_Reflectivity";
    static constexpr const char* kWavesKeyword = "_WAVES";
    static constexpr const char* kWaveTexProp = "_WaveTex";
    static constexpr const char* kRefractionProp = "_Refraction";
    static constexpr const char* kRefractTexProp = "_RefractTex";
    static constexpr const char* kReflectionBlurProp = "_ReflectionBlur";
    static constexpr float kBlurredReflection = 0.55f;
    // The probe draws its capture this many times after a change, kProbeStepSeconds apart, so that
    // what settles in the first second (a knife model, a toy appearing) is caught too.
    static constexpr int kProbeRenders = 10;
    static constexpr float kProbeStepSeconds = 0.1f;
    // Sky material properties for the light the sky casts: sun colour (rgb), intensity, rotation (Euler
    // degrees, xyz) and the ambient light's intensity.
    static constexpr const char* kSunLightColorProp = "_SunLightColor";
    static constexpr const char* kSunLightIntensityProp = "_SunLightIntensity";
    static constexpr const char* kSunLightAnglesProp = "_SunLightAngles";
    static constexpr const char* kAmbientIntensityProp = "_AmbientIntensity";

    Ref<GameController> GC;
    // Set by the graphics quality: later choices use the low-quality forms.
    bool LowQualityEnvironment = false;
    Ref<MeshRenderer> PlatformRenderer;
    // The scene's reflection probe, captured again after every change.
    Ref<ReflectionProbe> RProbe;
    RoutineHandle RenderProbeCR;
    // Table models by identifier: the mesh the table renderer shows.
    std::vector<MeshPtr> PlatformModels;
    std::vector<KnifeTemplate> KnifePrefabs, KnifePrefabs_Low;
    // Holder of the knife model; its first child is the current knife.
    Ref<Transform> KnifeTransform;
    // The knife, told of each new model.
    Link<KnifeLook> Knife;
    Ref<Light> Sun;
    MaterialLoader LoadMaterial;
    std::vector<std::string> PlatformMaterial_AssetNames;
    // The table's mirror-like reflection of the toy and the knife.
    Ref<PlanarReflection> CamReflectScript;
    // Per table: mirror strength, ripples, bent mirror, blurred mirror.
    std::vector<float> CamShadeInts;
    std::vector<bool> HasWaves, HasRefract, IsBlur;
    TexturePtr RefractTex, WaveTex;
    std::vector<std::string> EnvironmentMaterial_AssetNames;
    // Selection rows by identifier; unbound entries are skipped.
    std::array<Link<LockableButton>, kItems> PlatformButtons, KnifeButtons, SkyButtons;
    std::array<Ref<Image>, kItems> SelectionRings, SelectionRingsKnife, SelectionRingsSky;

    int CurPlatformIden = 0;
    int CurKnifeIden = 0;
    int CurEnvIden = 0;
    // Null until the record is loaded.
    std::shared_ptr<PlatformData> PlatformData_Current;
    // The saved table, knife and sky have been put on after the start.
    bool SavedChoicesApplied = false;

    static constexpr float kApplyDelaySeconds = 0.2f;

    void SetTheme(int Iden);
    void SetKnife(int Iden);
    void SetEnvironment(int Iden);
    void UnlockPlatform(int iden) override;
    void UnlockKnife(int iden) override;
    void UnlockEnvironment(int iden) override;
    const PlatformData* Record() const override { return PlatformData_Current.get(); }
    // Has the probe capture the scene again, kProbeRenders times; a request while one runs restarts it.
    // A disabled probe is left alone.
    void RecalculateRProbe();
    Routine RenderProbe();
    // The saved table, knife and sky are on and the probe has done capturing them: the level looks as
    // it will when a toy is photographed.
    bool Settled() const { return SavedChoicesApplied && !RenderProbeCR.IsRunning(); }
    void SetPlatformSelectionPanelUI(int Iden);
    void SetKnifeSelectionPanelUI(int Iden);
    void SetSkySelectionPanelUI(int Iden);
    // Starts an asynchronous save of the record; returns at once.
    void SavePlatformData();

    void ListLinks(LinkCheck& check) const override;

    // "PlatformMaterials/Wood" or "PlatformMaterials/_Low/Wood_Low"; empty for an unknown identifier.
    std::string PlatformMaterialPath(int Iden) const;
    std::string EnvironmentMaterialPath(int Iden) const;

protected:
    void Awake() override;
    void Start() override;

private:
    Routine ApplySavedChoices();
    std::string AssetPath(const std::vector<std::string>& names, const char* folder, int Iden) const;
    MaterialPtr Load(const std::string& path, const char* what, int Iden) const;
    void ApplySkyLight(const Material& sky) const;
    void Unlock(std::array<bool, kItems> PlatformData::*flags, int iden, void (TableAndLightingThemer::*refresh)(int),
                int current);
    void RefreshRow(const std::array<bool, kItems>& flags, const std::array<Link<LockableButton>, kItems>& buttons,
                    const std::array<Ref<Image>, kItems>& rings, int Iden) const;
    void ApplyReflection(Material& material, int Iden) const;
};

}  // namespace bw
