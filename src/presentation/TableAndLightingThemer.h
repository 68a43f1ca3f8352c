#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/PlatformData.h"
#include "core/links/Knife.h"
#include "core/links/Link.h"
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
class Transform;

// Dresses the level: the table the toy stands on, the knife and the sky around them. Keeps the choices
// and unlock flags in "PlatformData.json" and saves after every change.
class TableAndLightingThemer : public Component, public HasLinks {
public:
    static constexpr int kItems = PlatformData::kItemsPerKind;
    // Builds a knife model under the parent and returns its root.
    using KnifeTemplate = std::function<GameObject&(Transform& parent)>;
    // The material at a resource path ("PlatformMaterials/Wood"), or null when there is none.
    using MaterialLoader = std::function<MaterialPtr(const std::string& path)>;
    // A selection button's lock display: shows or hides its padlock.
    using LockDisplay = std::function<void(bool unlocked)>;

    // Table material property: the share of the sky the table mirrors at every angle (0..1).
    static constexpr const char* kReflectivityProp = "_Reflectivity";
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
    // Mirror strength per table.
    std::vector<float> CamShadeInts;
    std::vector<std::string> EnvironmentMaterial_AssetNames;
    // Selection rows by identifier; empty entries are skipped.
    std::array<LockDisplay, kItems> PlatformButtons, KnifeButtons, SkyButtons;
    std::array<Ref<Image>, kItems> SelectionRings, SelectionRingsKnife, SelectionRingsSky;

    int CurPlatformIden = 0;
    int CurKnifeIden = 0;
    int CurEnvIden = 0;
    // Null until the record is loaded.
    std::shared_ptr<PlatformData> PlatformData_Current;

    static constexpr float kApplyDelaySeconds = 0.2f;

    void SetTheme(int Iden);
    void SetKnife(int Iden);
    void SetEnvironment(int Iden);
    void UnlockPlatform(int iden);
    void UnlockKnife(int iden);
    void UnlockEnvironment(int iden);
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
    void RefreshRow(const std::array<bool, kItems>& flags, const std::array<LockDisplay, kItems>& buttons,
                    const std::array<Ref<Image>, kItems>& rings, int Iden) const;
};

}  // namespace bw
