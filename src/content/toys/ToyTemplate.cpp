/*
 * Turns a ToyDescription into a live toy in the scene. MakeToy creates an inactive root, gives it
 * the configuration, the sounds and a body child, adds what the mode calls for, and switches the
 * root on last. The steps are ordered: Configure fills the ObjectCameraSetup that AddStars later
 * appends to and whose IsSoftBody decides on the solver, and MakeBody must run before the toy
 * record, the stars and the soap cutter, which refer to the body or its components.
 */
#include "content/toys/ToyTemplate.h"

#include "content/sounds/ToySounds.h"
#include "core/StringConstants.h"
#include "cutting/CollisionEventHandler.h"
#include "cutting/ObjectCameraSetup.h"
#include "cutting/ObjectSlicerSample.h"
#include "cutting/ObjectSoundSetup.h"
#include "cutting/SoapCutter.h"
#include "cutting/ToyCurrentData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/softbody/SoftbodySolver.h"

namespace bw {
namespace {

constexpr float kStarRadius = 0.12f;
constexpr glm::vec4 kStarColor{1.0f, 0.84f, 0.25f, 1.0f};

void Configure(ObjectCameraSetup& setup, const ToyDescription& toy) {
    const ToyCameraValues& v = toy.camera;
    setup.ToyType = toy.mode;
    setup.Distance = v.Distance;
    setup.Starting_Y = v.Starting_Y;
    setup.Platform_Y = v.Platform_Y;
    setup.IsVerticalCutAllowed = v.IsVerticalCutAllowed;
    setup.IsHorizontalCutAllowed = v.IsHorizontalCutAllowed;
    setup.Max_Z_Sideways_Vertical = v.Max_Z_Sideways_Vertical;
    setup.Max_Y_Height_Horizontal = v.Max_Y_Height_Horizontal;
    setup.Vertical_Cut_Trigger_Height = v.Vertical_Cut_Trigger_Height;
    // Derived from the mode and not read from the description; MakeToy tests this flag later to
    // decide on the solver.
    setup.IsSoftBody = toy.mode == GameModes::Slime || toy.mode == GameModes::Plastic;
    setup.DoubleSize = v.DoubleSize;
}

void AddSounds(GameObject& root, GameModes mode, SoundBank& bank) {
    const ToySounds clips = ToySoundsFor(bank, mode);
    auto& sounds = *root.AddComponent<ObjectSoundSetup>();
    sounds.EnterSound = clips.enter;
    sounds.SliceSound = clips.slice;
    sounds.PlatformHitSound = clips.platformHits;
}

// Makes a new material on each call, so the sliceable and a soap cutter that falls back to it hold
// separate instances of the same colour.
MaterialPtr CrossSection(const ToyDescription& toy) {
    auto material = std::make_shared<Material>("Standard", toy.name + "_CrossSection");
    material->SetColor(StringConstants::MatColorPropStr, toy.crossSectionColor);
    return material;
}

GameObject& MakeBody(const ToyDescription& toy, GameObject& root) {
    GameObject& body = *root.scene().CreateObject(toy.name + "_Body", &root.transform());
    body.layer = kPiecesLayer;
    auto& renderer = *body.AddComponent<MeshRenderer>();
    renderer.mesh = toy.mesh;
    renderer.materials = toy.slots;
    auto& collider = *body.AddComponent<MeshCollider>();
    collider.sharedMesh = toy.mesh;
    collider.convex = true;
    if (toy.mode != GameModes::Soap) {
        // A still body, so that the blade's trigger meets the toy; kinetic sand is freed when the level
        // starts, one piece per frame.
        body.AddComponent<Rigidbody>()->isKinematic = true;
        // Overrides the true set above for kinetic sand alone, whose collider may follow the
        // mesh's hollows; soap skips this block and stays convex.
        collider.convex = toy.mode != GameModes::KineticSand;
    }
    auto& sliceable = *body.AddComponent<ObjectSlicerSample>();
    sliceable.CurrentMode = toy.mode;
    sliceable.isConvex = ObjectSlicerSample::ConvexFor(toy.mode);
    sliceable.defaultSliceMaterial = CrossSection(toy);
    return body;
}

void AddStars(const ToyDescription& toy, GameObject& body, ObjectCameraSetup& setup) {
    // One mesh and one material serve all stars of a toy, so recolouring the material through one
    // star changes the others too.
    const MeshPtr starMesh = MakeSphere(kStarRadius, 12, 6);
    auto material = std::make_shared<Material>("Standard", "Star");
    material->SetColor(StringConstants::MatColorPropStr, kStarColor);
    for (const glm::vec3& point : toy.starPoints) {
        GameObject& star = *body.scene().CreateObject("Star", &body.transform());
        star.layer = kStarsLayer;
        // Star points are in model space, which is the body's local space, so the stars follow the
        // body when it moves.
        star.transform().localPosition = point;
        auto& renderer = *star.AddComponent<MeshRenderer>();
        renderer.mesh = starMesh;
        renderer.materials = {material};
        setup.Stars.emplace_back(&star);
    }
}

Transform& Node(GameObject& root, const char* name) {
    return root.scene().CreateObject(root.name + name, &root.transform())->transform();
}

// Needs a body that MakeBody has finished, a non-null mesh and slice counts above zero, since the
// size is divided by them.
void AddSoapCutter(const ToyDescription& toy, GameObject& root, GameObject& body) {
    auto& cutter = *root.AddComponent<SoapCutter>();
    cutter.xSlices = toy.soap.xSlices;
    cutter.ySlices = toy.soap.ySlices;
    cutter.zSlices = toy.soap.zSlices;
    cutter.obj = body.GetComponent<ObjectSlicerSample>();
    cutter.renderer_ = body.GetComponent<MeshRenderer>();
    cutter.meshCol = body.GetComponent<MeshCollider>();
    // Soap uses its first outer material for the cuts as well; the test matters because front() on
    // an empty vector is undefined.
    cutter.crossSectionMat = toy.slots.empty() ? CrossSection(toy) : toy.slots.front();
    cutter.finalPartsParent = &Node(root, "_FinalParts");
    cutter.hitParticlesParent = &Node(root, "_HitParticles");
    cutter.toDestroyParent = &Node(root, "_ToDestroy");
    const glm::vec3 size = toy.mesh->ComputeBounds().Size();
    // One cell of the dicing: a mesh of 1.2 x 0.8 x 1.2 cut 6 x 4 x 6 gives a 0.2 cube, and the B
    // mesh then has 0.4 edges, eight times the volume.
    const glm::vec3 cell = size / glm::vec3(toy.soap.xSlices, toy.soap.ySlices, toy.soap.zSlices);
    cutter.OptimizedParticleMesh = MakeCube(cell);
    cutter.OptimizedParticleMesh_B = MakeCube(cell * 2.0f);
}

}  // namespace

GameObject& MakeToy(const ToyDescription& toy, Transform& parent, SoundBank& sounds) {
    GameObject& root = *parent.scene().CreateObject(toy.name, &parent);
    // Built asleep so that every component wakes with its settings in place.
    root.SetActive(false);
    auto& setup = *root.AddComponent<ObjectCameraSetup>();
    Configure(setup, toy);
    AddSounds(root, toy.mode, sounds);
    GameObject& body = MakeBody(toy, root);
    auto& record = *root.AddComponent<ToyCurrentData>();
    record.Renderers = {body.GetComponent<MeshRenderer>()};
    record.ToyType = toy.mode;
    AddStars(toy, body, setup);
    if (toy.mode == GameModes::Soap) AddSoapCutter(toy, root, body);
    if (setup.IsSoftBody) {
        root.AddComponent<SoftbodySolver>();
        root.AddComponent<CollisionEventHandler>();
    }
    root.SetActive(true);
    return root;
}

// Works on a copy, so the source keeps its size. Normals are left as they are because uniform
// scaling by a positive factor doesn't turn them.
MeshPtr ScaledMesh(const Mesh& mesh, float factor) {
    auto scaled = std::make_shared<Mesh>(mesh);
    for (glm::vec3& p : scaled->positions) p *= factor;
    scaled->name = mesh.name + "_Large";
    scaled->MarkChanged();
    return scaled;
}

}  // namespace bw
