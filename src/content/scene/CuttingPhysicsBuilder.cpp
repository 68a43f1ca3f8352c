#include "content/scene/SceneWiring.h"
#include "core/GameController.h"
#include "cutting/CuttingPlane.h"
#include "cutting/KnifeControl.h"
#include "cutting/KnifeTriggerColliders.h"
#include "cutting/OutOfViewDestroyer.h"
#include "cutting/PlatformEffects.h"
#include "cutting/SandGrains.h"
#include "cutting/SpawnManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/BillboardRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/softbody/SoftbodyCollider.h"
#include "presentation/SoundManager.h"
#include "presentation/TableAndLightingThemer.h"

namespace bw {
namespace {

// The counter spans every table, wider than the widest, so that every cell scraped off the toy falls
// through it.
constexpr glm::vec3 kCounterSize{40.0f, 0.2f, 40.0f};
// The catcher lies well below the table and far wider than it: whatever leaves the table ends there.
constexpr float kCatcherDepth = 25.0f;
constexpr glm::vec3 kCatcherSize{400.0f, 2.0f, 400.0f};

void BuildCounter(Scene& scene, SpawnManager& spawner) {
    GameObject* counter = scene.CreateObject("SoapParticleCounterQuad", &spawner.transform().parent()->transform());
    counter->layer = kCounterLayer;
    auto* box = counter->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = kCounterSize;
    box->SetEnabled(false);  // only soap levels count cells
    spawner.SoapParticleCounterQuad = box;
}

void BuildCatcher(Scene& scene, SpawnManager& spawner, float tableHeight) {
    GameObject* catcher = scene.CreateObject("OutOfViewCatcher", &spawner.transform().parent()->transform());
    catcher->transform().SetPosition(glm::vec3(0.0f, tableHeight - kCatcherDepth, 0.0f));
    catcher->AddComponent<BoxCollider>()->size = kCatcherSize;
    catcher->AddComponent<OutOfViewDestroyer>()->SpwnMgr = &spawner;
}

void DressTable(GameObject& table, SpawnManager& spawner, SoundManager& snd) {
    auto* effects = table.AddComponent<PlatformEffects>();
    effects->SpwnMgr = &spawner;
    effects->Themer = table.scene().FindObjectOfType<TableAndLightingThemer>(true);
    effects->Snd = &snd;
    effects->Soap_SFX_Src = table.AddComponent<AudioSource>();
    effects->Platform_SFX_Src = table.AddComponent<AudioSource>();
    if (!spawner.PlatformSBCollider) {
        auto* soft = table.AddComponent<SoftbodyCollider>();
        soft->phase = SpawnManager::kSoftBodyPlatformPhase;
        spawner.PlatformSBCollider = soft;
    }
}

void EquipKnife(KnifeControl& knife, SpawnManager& spawner, GameController& gc) {
    auto* plane = knife.Slicer ? knife.Slicer.Get() : knife.gameObject().AddComponent<CuttingPlane>();
    knife.Slicer = plane;
    plane->GC = &gc;
    plane->Spn = &spawner;
    plane->Knife = &knife;
    plane->ProjLine = knife.ProjLine;
    plane->PlatformTr = spawner.Platform;
    if (gc.GameMainCamera) plane->CamTr = &gc.GameMainCamera->transform();
    // The blade's trigger volume is the knife's box; without one the knife object itself carries the contact.
    GameObject& blade = knife.box ? knife.box->gameObject() : knife.gameObject();
    auto* contact = blade.AddComponent<KnifeTriggerColliders>();
    contact->Knf = &knife;
    contact->SpwnMgr = &spawner;
    contact->Slicer = plane;
}

// Beside the toy, not under the spawn manager: the grains outlive the pieces they fell from.
void BuildSandGrains(Scene& scene, SpawnManager& spawner, CuttingPlane& plane) {
    GameObject& object = *scene.CreateObject("SandGrains", &spawner.transform().parent()->transform());
    object.AddComponent<BillboardRenderer>()->material = MakeParticleMaterial();
    auto& grains = *object.AddComponent<SandGrains>();
    ParticleSystem& particles = *object.AddComponent<ParticleSystem>();
    // Grains fall, slow in the air, and fade over the last third of their life.
    particles.gravityModifier = 1.0f;
    particles.drag = 1.0f;
    particles.fadeOutFraction = 0.3f;
    particles.maxParticles = 600;
    grains.Particles = &particles;
    grains.Table = spawner.Platform;
    plane.Grains = &grains;
}

}  // namespace

void BuildCuttingPhysics(SceneWiring& w) {
    Scene& scene = w.kit.scene();
    SpawnManager* spawner = scene.FindObjectOfType<SpawnManager>(true);
    if (!spawner || !spawner->transform().parent()) {
        log::Error("cutting physics: the scene has no spawn manager under the world");
        return;
    }
    Transform* table = spawner->Platform.Get();
    BuildCounter(scene, *spawner);
    BuildCatcher(scene, *spawner, table ? table->position().y : 0.0f);
    if (table) {
        DressTable(table->gameObject(), *spawner, w.snd);
    } else {
        log::Warning("cutting physics: no table to dress with hit sounds");
    }
    KnifeControl* knife = spawner->Knife ? spawner->Knife.Get() : scene.FindObjectOfType<KnifeControl>(true);
    if (knife) {
        EquipKnife(*knife, *spawner, w.gc);
        BuildSandGrains(scene, *spawner, *knife->Slicer);
    } else {
        log::Warning("cutting physics: no knife to give its blade contact");
    }
}

}  // namespace bw
