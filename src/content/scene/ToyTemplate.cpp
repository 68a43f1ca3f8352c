/*
 * Turns the toy models of the catalogue into scene objects that can be cut, and gives the spawn
 * manager a factory for each of them. InstallToySets builds no toy itself: it stores closures that
 * call MakeToy when the spawner runs them. MakeToy assembles a sleeping root, adds a sliceable
 * body with its stars and the extras of its material, and wakes the root last. The helpers build
 * on each other's components, so the body has to exist before the stars, the phone effect and the
 * soap cutter are added.
 */
#include "content/scene/ToyTemplate.h"

#include <algorithm>

#include "content/materials/ToyMaterials.h"
#include "content/models/ToyCatalogue.h"
#include "content/models/ToyStockColor.h"
#include "content/scene/RewardAnimations.h"
#include "content/sounds/ToySounds.h"
#include "content/world/RewardShapes.h"
#include "core/StringConstants.h"
#include "cutting/CollisionEventHandler.h"
#include "cutting/ObjectCameraSetup.h"
#include "cutting/ObjectSlicerSample.h"
#include "cutting/ObjectSoundSetup.h"
#include "cutting/SoapCutter.h"
#include "cutting/SpawnManager.h"
#include "cutting/ToyCurrentData.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/softbody/SoftbodySolver.h"
#include "presentation/SpecialPhoneEffect.h"
#include "rewards/CollectableStar.h"

namespace bw {
namespace {

constexpr float kStarRadius = 0.12f;
constexpr float kStarInner = 0.055f;
constexpr float kStarThickness = 0.05f;
constexpr float kStarDepth = 1.1f;  // in star radii below the surface
constexpr glm::vec4 kStarColor{1.0f, 0.84f, 0.25f, 1.0f};
constexpr glm::vec4 kStarGlow{0.45f, 0.32f, 0.05f, 1.0f};
// What the visibility ray meets: the toy's pieces, the table and the star itself.
constexpr unsigned kStarRayLayers = (1u << kPiecesLayer) | (1u << kTableLayer) | (1u << kStarsLayer);

// Copies the model's settings field by field, so a field added to ToyCameraSetup has no effect on
// the toy until it is copied here as well. MakeToy later reads IsSoftBody back from this
// component.
void Configure(ObjectCameraSetup& setup, const ToyModel& toy) {
    const ToyCameraSetup& v = toy.camera;
    setup.ToyType = toy.mode;
    setup.Distance = v.Distance;
    setup.Starting_Y = v.Starting_Y;
    setup.Platform_Y = v.Platform_Y;
    setup.IsVerticalCutAllowed = v.IsVerticalCutAllowed;
    setup.IsHorizontalCutAllowed = v.IsHorizontalCutAllowed;
    setup.Max_Z_Sideways_Vertical = v.Max_Z_Sideways_Vertical;
    setup.Max_Y_Height_Horizontal = v.Max_Y_Height_Horizontal;
    setup.Vertical_Cut_Trigger_Height = v.Vertical_Cut_Trigger_Height;
    setup.IsSoftBody = v.IsSoftBody;
    setup.DoubleSize = v.DoubleSize;
}

void AddSounds(GameObject& root, const ToySounds& clips) {
    auto& sounds = *root.AddComponent<ObjectSoundSetup>();
    sounds.EnterSound = clips.enter;
    sounds.SliceSound = clips.slice;
    sounds.PlatformHitSound = clips.platformHits;
}

// Makes one material for each slot name, in slot order. The slot number also picks the stock
// colour, so reordering the names changes the colours.
std::vector<MaterialPtr> StockSlots(const ToyModel& toy) {
    std::vector<MaterialPtr> slots;
    for (size_t i = 0; i < toy.slotNames.size(); ++i)
        slots.push_back(toy_materials::Stock(toy.mode, toy.slotNames[i], ToyStockColor(toy.index, i)));
    return slots;
}

// Makes the child that is drawn, hit and sliced. The renderer and the collider share one mesh, so
// the shape that is touched matches the shape that is seen.
GameObject& MakeBody(const ToyModel& toy, const MeshPtr& mesh, GameObject& root) {
    GameObject& body = *root.scene().CreateObject(toy.id + "_Body", &root.transform());
    // The stars' visibility ray includes this layer, which is how an uncut body can hide them.
    body.layer = kPiecesLayer;
    auto& renderer = *body.AddComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = StockSlots(toy);
    auto& collider = *body.AddComponent<MeshCollider>();
    collider.sharedMesh = mesh;
    collider.convex = true;
    // Soap gets no Rigidbody here and keeps the convex collider set above. The other modes get a
    // kinematic one.
    if (toy.mode != GameModes::Soap) {
        // A still body, so that the blade's trigger meets the toy; kinetic sand is freed when the level
        // starts, one piece per frame.
        body.AddComponent<Rigidbody>()->isKinematic = true;
        // Kinetic sand alone ends up with a collider that is not convex.
        collider.convex = toy.mode != GameModes::KineticSand;
    }
    auto& sliceable = *body.AddComponent<ObjectSlicerSample>();
    sliceable.CurrentMode = toy.mode;
    // The slicer has its own convex rule for the mode, separate from the collider's flag above, so
    // a change to one does not carry over to the other.
    sliceable.isConvex = ObjectSlicerSample::ConvexFor(toy.mode);
    // Cut faces show the body's colour, paler: a fresh cut.
    sliceable.defaultSliceMaterial = toy_materials::CrossSection(toy.mode, ToyStockColor(toy.index, 0));
    return body;
}

// A phone's screen glitches and cracks after it is placed and after every cut.
void AddPhoneEffect(const ToyModel& toy, GameObject& body) {
    // A toy counts as a phone when any slot name contains the screen text, so a prefix or suffix
    // in the name does not matter. Other toys are left without the effect.
    const bool phone = std::any_of(toy.slotNames.begin(), toy.slotNames.end(), [](const std::string& slot) {
        return slot.find(SpecialPhoneEffect::ScreenTxt) != std::string::npos;
    });
    if (!phone) return;
    auto& effect = *body.AddComponent<SpecialPhoneEffect>();
    effect.PhoneScreenNormalMat = toy_materials::PhoneScreen(PhoneScreenState::Normal, "PhoneScreenNormal");
    effect.PhoneScreenCorruptMat = toy_materials::PhoneScreen(PhoneScreenState::Corrupted, "PhoneScreenCorrupt");
    effect.PhoneScreenCrackedMat = toy_materials::PhoneScreen(PhoneScreenState::Cracked, "PhoneScreenCracked");
}

// Builds a gold, fairly smooth metal with a glow of its own colour. AddStars calls this once and
// shares the result.
MaterialPtr StarMaterial() {
    auto material = std::make_shared<Material>("Standard", "Star");
    material->SetColor(StringConstants::MatColorPropStr, kStarColor);
    material->SetColor("_EmisColor", kStarGlow);
    material->SetFloat("_Metallic", 0.6f);
    material->SetFloat("_Glossiness", 0.85f);
    return material;
}

// Places a star at each point of the model and lists it in the camera setup. The stars are
// children of the body, so the points are read in the body's space and the stars move with it. A
// model without points simply gets none.
void AddStars(const ToyModel& toy, GameObject& body, ObjectCameraSetup& setup) {
    // The mesh and the material are made for the first toy and reused by later ones, so changing
    // either through one star would change the others too.
    static const MeshPtr starMesh = reward_shapes::Star(kStarRadius, kStarInner, kStarThickness);
    static const MaterialPtr material = StarMaterial();
    for (const StarPoint& point : toy.stars) {
        GameObject& star = *body.scene().CreateObject("Star", &body.transform());
        star.layer = kStarsLayer;
        // Just under the skin: hidden until a cut lays it open.
        star.transform().localPosition = point.position - point.normal * (kStarRadius * kStarDepth);
        auto& renderer = *star.AddComponent<MeshRenderer>();
        renderer.mesh = starMesh;
        renderer.materials = {material};
        auto& collider = *star.AddComponent<SphereCollider>();
        collider.radius = kStarRadius;
        // A trigger reports contacts without pushing, so the star does not disturb the pieces
        // around it.
        collider.isTrigger = true;
        auto& collectable = *star.AddComponent<CollectableStar>();
        // The mask includes the star's own layer as well as what may cover it, so the ray can tell
        // a bare star from a hidden one.
        collectable.layermask = kStarRayLayers;
        auto& animator = *star.AddComponent<Animator>();
        animator.SetController(StarCollectController());
        collectable.Anim = &animator;
        // Collected here so that the toy's stars can be reached from its root without a search.
        setup.Stars.emplace_back(&collectable);
    }
}

// Adds an empty child named after the root plus the suffix: a root called "Duck" would get
// "Duck_FinalParts".
Transform& Node(GameObject& root, const char* name) {
    return root.scene().CreateObject(root.name + name, &root.transform())->transform();
}

// Sets up the cutter that only soap uses, with its slice counts taken from the model. It sits on
// the root but works on the body's components, so MakeBody must have run.
void AddSoapCutter(const ToyModel& toy, GameObject& root, GameObject& body, const ToySounds& clips) {
    auto& cutter = *root.AddComponent<SoapCutter>();
    cutter.xSlices = toy.soap.xSlices;
    cutter.ySlices = toy.soap.ySlices;
    cutter.zSlices = toy.soap.zSlices;
    cutter.obj = body.GetComponent<ObjectSlicerSample>();
    cutter.renderer_ = body.GetComponent<MeshRenderer>();
    cutter.meshCol = body.GetComponent<MeshCollider>();
    // Reuses the cut material that MakeBody gave the slicer, so both ways of cutting show the same
    // inside. It is read through obj, which therefore has to be assigned first.
    cutter.crossSectionMat = cutter.obj->defaultSliceMaterial;
    // Three separate parents keep the finished parts, the particles and the objects due for
    // removal apart.
    cutter.finalPartsParent = &Node(root, "_FinalParts");
    cutter.hitParticlesParent = &Node(root, "_HitParticles");
    cutter.toDestroyParent = &Node(root, "_ToDestroy");
    // Cells landing sound like the toy's pieces hitting the table.
    cutter.ParticleHitSounds = clips.platformHits;
    cutter.OptimizedParticleMesh = toy.soapCellMesh;
    cutter.OptimizedParticleMesh_B = toy.soapCellMeshLarge;
}

}  // namespace

// Builds one complete toy under the parent and returns its root, already active. The toy is made
// from the model on each call, so two calls give two separate toys.
GameObject& MakeToy(const ToyModel& toy, bool lowQuality, Transform& parent, SoundBank& sounds) {
    GameObject& root = *parent.scene().CreateObject(toy.id, &parent);
    // Built asleep so that every component wakes with its settings in place.
    root.SetActive(false);
    auto& setup = *root.AddComponent<ObjectCameraSetup>();
    Configure(setup, toy);
    const ToySounds clips = ToySoundsFor(sounds, toy.mode);
    AddSounds(root, clips);
    // A model without a low mesh falls back to the full one, so asking for low quality still gives
    // a toy.
    GameObject& body = MakeBody(toy, lowQuality && toy.lowMesh ? toy.lowMesh : toy.mesh, root);
    auto& record = *root.AddComponent<ToyCurrentData>();
    // The body's renderer is the only one listed; the stars are left out of this record.
    record.Renderers = {body.GetComponent<MeshRenderer>()};
    record.ToyType = toy.mode;
    AddStars(toy, body, setup);
    AddPhoneEffect(toy, body);
    if (toy.mode == GameModes::Soap) AddSoapCutter(toy, root, body, clips);
    // Soft toys get the solver and the collision handler together, while rigid ones carry neither.
    if (setup.IsSoftBody) {
        root.AddComponent<SoftbodySolver>();
        root.AddComponent<CollisionEventHandler>();
    }
    // This must stay last: waking the root earlier would start components whose fields are still
    // unset.
    root.SetActive(true);
    return root;
}

// Fills the spawner's lists for the five materials at both quality levels. The templates refer to
// the catalogue's models and to the sound bank instead of copying them, so both must stay alive
// and in place for as long as the spawner may make toys.
void InstallToySets(SpawnManager& spawner, SoundBank& sounds, const ToyCatalogue& catalogue) {
    auto templates = [&](GameModes mode, bool lowQuality) {
        std::vector<ToyTemplate> set;
        for (const ToyModel& toy : catalogue.Toys(mode)) {
            // The quality flag is captured by value because it is a parameter that ends with this
            // call, whereas the toy and the sounds are references to longer-lived objects.
            set.emplace_back([&toy, &sounds, lowQuality](Transform& parent) -> GameObject& {
                return MakeToy(toy, lowQuality, parent, sounds);
            });
        }
        return set;
    };
    // Adds an entry for each toy even if its large mesh is null, which keeps an index in this list
    // pointing at the same toy as in the template lists.
    auto large = [&](GameModes mode) {
        std::vector<MeshPtr> meshes;
        for (const ToyModel& toy : catalogue.Toys(mode)) meshes.push_back(toy.largeMesh);
        return meshes;
    };
    // Full and low-quality lists come from the same catalogue order, so one index means the same
    // toy in both.
    spawner.soapPrefabs = templates(GameModes::Soap, false);
    spawner.soapPrefabs_LQ = templates(GameModes::Soap, true);
    spawner.ksPrefabs = templates(GameModes::KineticSand, false);
    spawner.ksPrefabs_LQ = templates(GameModes::KineticSand, true);
    spawner.slimePrefabs = templates(GameModes::Slime, false);
    spawner.slimePrefabs_LQ = templates(GameModes::Slime, true);
    spawner.glassCeramicPrefabs = templates(GameModes::GlassCeramic, false);
    spawner.glassCeramicPrefabs_LQ = templates(GameModes::GlassCeramic, true);
    spawner.plasticPrefabs = templates(GameModes::Plastic, false);
    spawner.plasticPrefabs_LQ = templates(GameModes::Plastic, true);
    // The large meshes are only made at full detail.
    spawner.SlimeLargeMeshes = spawner.SlimeLQLargeMeshes = large(GameModes::Slime);
    spawner.PlasticLargeMeshes = spawner.PlasticLQLargeMeshes = large(GameModes::Plastic);
}

}  // namespace bw
