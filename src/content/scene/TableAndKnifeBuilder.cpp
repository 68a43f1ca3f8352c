// The level's table and knife, and the spawn manager that puts toys on the table.
#include "content/models/ToyCatalogue.h"
#include "content/pictures/Pictures.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/ThemerBuilder.h"
#include "content/scene/ToyTemplate.h"
#include "content/sounds/SoundBank.h"
#include "core/GameController.h"
#include "core/StringConstants.h"
#include "cutting/KnifeControl.h"
#include "cutting/ProjectorLineAnimator.h"
#include "cutting/SpawnManager.h"
#include "interface/UIController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/BillboardRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PlanarReflection.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "presentation/FPSSampler.h"
#include "presentation/SoundManager.h"
#include "presentation/TableAndLightingThemer.h"

namespace bw {
namespace {

// The table top lies at its node's origin; toys stand on it once the node is lowered per toy. The
// collider is a slab this thick under the widest table model.
constexpr float kTableThickness = 0.4f;
// The blade is centred on the knife's origin: upright at scale 0.7 its lower edge is the knife's lowest
// height offset (1.103) below the origin; flat at scale 0.8 it is a wide scraper. The knife models' cutting
// edges run along its lower edge, handles beyond +x.
constexpr glm::vec3 kBladeSize{4.0f, 3.15f, 0.08f};
// The guide sheet lies in the cutting plane below the blade.
constexpr glm::vec3 kGuideSize{4.0f, 6.0f, 0.002f};
constexpr glm::vec4 kGuideColor{1.0f, 1.0f, 1.0f, 0.15f};
// Finger gains: the flat knife follows the finger about one to one on screen.
constexpr float kGainX_H = 48.0f;
constexpr float kGainZ_H = 16.0f;
constexpr float kGainX_V = 1.0f;
constexpr float kGainY_V = 40.0f;
// The cheap shadow lies just above the table top and covers a toy's footprint.
constexpr float kCheapShadowLift = 0.01f;
constexpr float kCheapShadowSize = 3.0f;

MaterialPtr Colored(const char* name, const glm::vec4& color) {
    auto material = std::make_shared<Material>("Standard", name);
    material->SetColor(StringConstants::MatColorPropStr, color);
    if (color.a < 1.0f) material->MakeTransparent();
    return material;
}

// Every table model fits on the slab; the themer picks the model and its material.
BoxCollider& AddTableCollider(GameObject& table) {
    Bounds all;
    for (const TableModel& model : ToyCatalogue::Shared().Tables()) {
        const Bounds bounds = model.mesh->ComputeBounds();
        all.min = glm::min(all.min, bounds.min);
        all.max = glm::max(all.max, bounds.max);
    }
    auto& box = *table.AddComponent<BoxCollider>();
    box.size = {all.max.x - all.min.x, kTableThickness, all.max.z - all.min.z};
    box.center = {all.Center().x, -kTableThickness * 0.5f, all.Center().z};
    return box;
}

MeshRenderer& BuildTable(Scene& scene, Transform& world) {
    GameObject& table = *scene.CreateObject("Platform", &world);
    table.layer = kTableLayer;
    auto& renderer = *table.AddComponent<MeshRenderer>();
    AddTableCollider(table);
    table.AddComponent<PlanarReflection>();
    return renderer;
}

// The soft blot under the toy where real-time shadows are too dear; hidden until the graphics quality
// shows it.
GameObject& BuildCheapShadow(Scene& scene, Transform& table) {
    auto material = std::make_shared<Material>("Unlit", "FastShadow");
    material->SetTexture("_MainTex", Pictures::SoftShadow());
    material->MakeTransparent();
    GameObject& blot = *scene.CreateObject("FastShadow", &table);
    blot.layer = kTableLayer;
    blot.transform().localPosition = {0.0f, kCheapShadowLift, 0.0f};
    auto& renderer = *blot.AddComponent<MeshRenderer>();
    renderer.mesh = MakePlane(glm::vec2(kCheapShadowSize));
    renderer.materials = {material};
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    blot.SetActive(false);
    return blot;
}

GameObject& Part(Scene& scene, Transform& parent, const char* name, const MeshPtr& mesh, const MaterialPtr& material) {
    GameObject& part = *scene.CreateObject(name, &parent);
    auto& renderer = *part.AddComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = {material};
    return part;
}

// The holder of the knife model (the themer puts the chosen one in), the blade's far end, the extra
// collider and the soap powder.
Transform& BuildKnifeParts(Scene& scene, KnifeControl& knife) {
    Transform& root = knife.transform();
    Transform& holder = scene.CreateObject("KnifeModel", &root)->transform();
    GameObject& exitPoint = *scene.CreateObject("BladeFarEnd", &root);
    exitPoint.transform().localPosition = {-kBladeSize.x * 0.5f, 0.0f, 0.0f};
    knife.ExitPointCheckObj = &exitPoint.transform();
    GameObject& extra = *scene.CreateObject("AdditionalCollider", &root);
    extra.AddComponent<BoxCollider>()->size = kBladeSize;
    // A body of its own, moved with the knife, so that the pulled-back blade sweeps loose cells along
    // instead of only nudging them out of its way.
    auto& sweeper = *extra.AddComponent<Rigidbody>();
    sweeper.isKinematic = true;
    sweeper.useGravity = false;
    knife.additionnalCollider = &extra;
    GameObject& powder = *scene.CreateObject("SoapPowder", &root);
    auto& particles = *powder.AddComponent<BillboardRenderer>();
    particles.material = Colored("SoapPowder", glm::vec4(1.0f));
    powder.SetActive(false);
    knife.SoapPowderPS = &powder;
    return holder;
}

void BuildKnifeAudio(KnifeControl& knife) {
    GameObject& object = knife.gameObject();
    knife.KnifeAudioSrc_Enter = object.AddComponent<AudioSource>();
    for (Ref<AudioSource>* looped : {&knife.KnifeAudioSrc_Slice, &knife.KnifeAudioSrc_PlatformHit}) {
        AudioSource& source = *object.AddComponent<AudioSource>();
        // Restarted by the level start's disable and enable; the contacts drive their volumes.
        source.loop = true;
        source.playOnAwake = true;
        source.volume = 0.0f;
        *looped = &source;
    }
}

ProjectorLineAnimator& BuildGuideLine(Scene& scene, KnifeControl& knife) {
    GameObject& guide =
        Part(scene, knife.transform(), "GuideLine", MakeCube(kGuideSize), Colored("GuideLine", kGuideColor));
    // The guide hangs from the cutting edge: it shows where the blade will pass through the toy.
    guide.transform().localPosition = {0.0f, -0.5f * (kBladeSize.y + kGuideSize.y), 0.0f};
    auto& animator = *guide.AddComponent<ProjectorLineAnimator>();
    animator.Projectr = guide.GetComponent<MeshRenderer>();
    animator.LineCol = kGuideColor;
    return animator;
}

struct BuiltKnife {
    KnifeControl& knife;
    Transform& modelHolder;
};

BuiltKnife BuildKnife(SceneWiring& w, Transform& world) {
    Scene& scene = w.kit.scene();
    GameObject& object = *scene.CreateObject("Knife", &world);
    auto& knife = *object.AddComponent<KnifeControl>();
    // Above the table, so that the knife never wakes up inside a toy.
    object.transform().localPosition = knife.initialPosition_V;
    auto& box = *object.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = kBladeSize;
    knife.box = &box;
    auto& body = *object.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    knife.rbd = &body;
    knife.moveSpeedCoefX_H = kGainX_H;
    knife.moveSpeedCoefZ_H = kGainZ_H;
    knife.moveSpeedCoefX_V = kGainX_V;
    knife.moveSpeedCoefY_V = kGainY_V;
    knife.GC = &w.gc;
    knife.UI = &w.ui;
    knife.soundsManager = &w.snd;
    Transform& modelHolder = BuildKnifeParts(scene, knife);
    BuildKnifeAudio(knife);
    knife.ProjLine = &BuildGuideLine(scene, knife);
    w.gc.GuideLineProjector = &knife.ProjLine->gameObject();
    w.knife = &knife;
    return {knife, modelHolder};
}

}  // namespace

void BuildTableAndKnife(SceneWiring& w) {
    Scene& scene = w.kit.scene();
    Transform* spawnNode = w.ui.SpawnMgrTransform.Get();
    if (spawnNode == nullptr || spawnNode->parent() == nullptr) {
        log::Error("table and knife: the world has no spawn point");
        return;
    }
    Transform& world = *spawnNode->parent();
    auto& spawner = *spawnNode->gameObject().AddComponent<SpawnManager>();
    w.spawner = &spawner;
    spawner.GC = &w.gc;
    spawner.UI = &w.ui;
    spawner.Snd = &w.snd;
    MeshRenderer& table = BuildTable(scene, world);
    spawner.Platform = &table.transform();
    spawner.SSCamTransform = &scene.CreateObject("IconSnapshotCamera", &world)->transform();
    const BuiltKnife built = BuildKnife(w, world);
    KnifeControl& knife = built.knife;
    TableAndLightingThemer& themer = BuildThemer(w, table, knife, built.modelHolder, kBladeSize);
    w.quality->Themer = &themer;
    spawner.Themer = &themer;
    w.quality->Reflections = table.GetComponent<PlanarReflection>();
    w.quality->FastShadowObj = &BuildCheapShadow(scene, table.transform());
    spawner.FPSSampler_.Bind(*w.quality);
    knife.SpwnMgr = &spawner;
    spawner.Knife = spawner.Knf = &knife;
    spawner.ProjAnim = knife.ProjLine;
    spawner.Proj = knife.ProjLine->Projectr;
    InstallToySets(spawner, SoundBank::Shared(), ToyCatalogue::Shared());
}

}  // namespace bw
