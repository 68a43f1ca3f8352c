/*
 * Creates the themer, fills its lists for tables, knives and skies, and connects it to the scene
 * objects it changes and to the controllers that call on it. Every list is indexed by item
 * identifier, so their orders have to agree. The table must already carry its mirror, and the
 * advertising manager must already sit on the game controller to be connected. The first looks are
 * applied last, once the lists, the loader and the targets are in place.
 */
#include "content/scene/ThemerBuilder.h"

#include "content/models/ToyCatalogue.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/ThemeLibrary.h"
#include "content/world/WorldLooks.h"
#include "core/GameController.h"
#include "cutting/KnifeControl.h"
#include "interface/UIController.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PlanarReflection.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "presentation/TableAndLightingThemer.h"
#include "rewards/AdmobManager.h"

namespace bw {
namespace {

// Both lists grow in step, so one identifier picks the same knife in either. No model is built
// yet: each entry is a callable that makes its knife when run.
void AddKnives(TableAndLightingThemer& themer, const glm::vec3& bladeSize) {
    const int count = static_cast<int>(ToyCatalogue::Shared().Knives().size());
    for (int id = 0; id < count; ++id) {
        themer.KnifePrefabs.push_back(theme_library::Knife(id, false, bladeSize));
        themer.KnifePrefabs_Low.push_back(theme_library::Knife(id, true, bladeSize));
    }
}

}  // namespace

TableAndLightingThemer& BuildThemer(SceneWiring& w, MeshRenderer& table, KnifeControl& knife, Transform& knifeHolder,
                                    const glm::vec3& bladeSize) {
    Scene& scene = w.kit.scene();
    // A sibling of the table rather than its child, so moving the table's node does not move it.
    GameObject& object = *scene.CreateObject("TableAndLightingThemer", table.transform().parent());
    auto& themer = *object.AddComponent<TableAndLightingThemer>();
    themer.GC = &w.gc;
    themer.PlatformRenderer = &table;
    for (const TableModel& model : ToyCatalogue::Shared().Tables()) themer.PlatformModels.push_back(model.mesh);
    AddKnives(themer, bladeSize);
    themer.KnifeTransform = &knifeHolder;
    themer.Knife.Bind(knife);
    themer.Sun = scene.FindObjectOfType<Light>(true);
    // The loader looks names up in the same lists that are handed over below, so a name keeps its
    // identifier on the way back through a path.
    themer.LoadMaterial = &theme_library::Load;
    themer.PlatformMaterial_AssetNames = theme_library::TableMaterialNames();
    themer.CamShadeInts = theme_library::TableReflections();
    themer.HasWaves = theme_library::TableFlags(&TableWaves);
    themer.HasRefract = theme_library::TableFlags(&TableRefracts);
    themer.IsBlur = theme_library::TableFlags(&TableBlurs);
    themer.WaveTex = WaveNoise();
    themer.RefractTex = RefractionNoise();
    themer.RProbe = scene.FindObjectOfType<ReflectionProbe>(true);
    themer.CamReflectScript = table.GetComponent<PlanarReflection>();
    themer.EnvironmentMaterial_AssetNames = theme_library::EnvironmentMaterialNames();
    // The grants and the random award unlock tables, knives and skies; the toy's arrival refreshes the probe.
    if (auto* ads = w.gc.GetComponent<AdmobManager>()) ads->Themer = &themer;
    w.gc.Themer.Bind(themer);
    w.gc.RestingKnife.Bind(knife);
    w.ui.Themer = &themer;
    // Later builders reach the themer through this field; the selection panel asserts that it is
    // set.
    w.themer = &themer;
    // No record yet, so nothing is saved: this is only the look of the first frames.
    themer.SetTheme(0);
    // Knife 0 can only come from the lists that AddKnives filled and go into the holder set above,
    // so this has to follow both.
    themer.SetKnife(0);
    themer.SetEnvironment(0);
    return themer;
}

}  // namespace bw
