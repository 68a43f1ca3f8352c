/*
 * Cuts a piece by a plane on a shared background slicer and swaps it for two halves. SliceAsync
 * turns the world planes into the mesh's local space and queues the work; its callback builds both
 * halves, shares out the children, destroys the piece and calls OnSlicerComplete. From there soap
 * results go to the SoapCutter and other modes reach the knife's cutting plane through the
 * SpawnManager. The halves carry copies of this component, so they can be cut again with the same
 * cap slot.
 */
#include "cutting/ObjectSlicerSample.h"

#include "cutting/CuttingPlane.h"
#include "cutting/KnifeControl.h"
#include "cutting/SoapCutter.h"
#include "cutting/SpawnManager.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/slicer/AsyncSlicer.h"
#include "platform/time/Time.h"

namespace bw {
namespace {

// One slicer serves every piece, so waiting for it to go idle covers the requests of all of them.
AsyncSlicer& SharedSlicer() {
    static AsyncSlicer slicer;
    return slicer;
}

int lastSliceId = 0;

}  // namespace

bool ObjectSlicerSample::ConvexFor(GameModes mode) { return mode != GameModes::Slime && mode != GameModes::Plastic; }

// The cut face of slime and plastic rounds over at its edge within this many inner spacings.
constexpr float kCapEdgeRoundingSpacings = 2.0f;

float ObjectSlicerSample::CapInnerSpacingFor(GameModes mode) {
    // A soft body's cut face bends with it: points inside it at about the soft body's particle spacing.
    constexpr float kSoftFaceSpacing = 0.3f;
    return ConvexFor(mode) ? 0.0f : kSoftFaceSpacing;
}

void ObjectSlicerSample::WaitForPendingSlices() { SharedSlicer().WaitIdle(); }

void ObjectSlicerSample::Awake() {
    // The mode is read here, so it must be set before the piece wakes. Soap stays off the
    // spawner's list.
    if (CurrentMode != GameModes::Soap) RegisterWithSpawnManager();
}

void ObjectSlicerSample::RegisterWithSpawnManager() {
    if (SpawnManager* spawner = SpawnManager::Instance.Get()) spawner->ObjectSlicerScriptList.emplace_back(this);
}

int ObjectSlicerSample::NewSliceId() { return ++lastSliceId; }

bool ObjectSlicerSample::IsSliceable() const {
    const auto* renderer = GetComponent<MeshRenderer>();
    return renderer && renderer->mesh && !renderer->mesh->positions.empty();
}

bool ObjectSlicerSample::SliceAsync(const glm::vec3& worldPoint, const glm::vec3& worldNormal,
                                    std::span<const Plane> worldLaterCuts) {
    // No request is made on false, so OnSlicerComplete will not be called either.
    if (!IsSliceable()) return false;
    isConvex = ConvexFor(CurrentMode);
    MeshPtr mesh = GetComponent<MeshRenderer>()->mesh;
    SliceSettings settings;
    // A piece that was never cut opens a slot after its own sub-meshes: with one sub-mesh the cap
    // becomes slot 1. Its halves inherit slot 1, so later cuts add to it instead of opening more.
    settings.capSubMesh = capSubMesh_ != static_cast<size_t>(-1) ? capSubMesh_ : mesh->subMeshes.size();
    settings.capInnerSpacing = CapInnerSpacingFor(CurrentMode);
    // Slime gives 0.3 * 2 = 0.6, soap 0.
    settings.capEdgeRounding = settings.capInnerSpacing * kCapEdgeRoundingSpacings;
    const Plane worldPlane = Plane::FromPointNormal(worldPoint, worldNormal);
    const glm::mat4 localToWorld = transform().LocalToWorldMatrix();
    const Plane plane = worldPlane.ToLocal(localToWorld);
    std::vector<Plane> laterCuts;
    laterCuts.reserve(worldLaterCuts.size());
    for (const Plane& cut : worldLaterCuts) laterCuts.push_back(cut.ToLocal(localToWorld));
    _lastSliceTime = static_cast<float>(Time::time);
    // The piece may be gone before the result arrives, so the callback holds a Ref and checks it
    // instead of capturing a bare pointer.
    Ref<ObjectSlicerSample> self(this);
    const size_t capSlot = settings.capSubMesh;
    _sliceId = SharedSlicer().Request(
        mesh, plane, settings,
        [self, capSlot, worldPlane](int, SliceResult result) {
            ObjectSlicerSample* piece = self.Get();
            if (!piece || piece->gameObject().IsBeingDestroyed()) return;
            if (!result.cut) {
                // A miss is reported too, because the soap cutter acts on it.
                piece->OnSlicerComplete(false, nullptr, nullptr);
                return;
            }
            // Must come before MakeHalf, which indexes the materials by this slot and clones it
            // into the halves.
            piece->capSubMesh_ = capSlot;
            GameObject* negative = piece->MakeHalf(result.lower, kNegativeHalfMark);
            GameObject* positive = piece->MakeHalf(result.upper, kPositiveHalfMark);
            // The children have to leave before the piece is destroyed, or they would go with it.
            piece->HandOverChildren(worldPlane, *negative, *positive);
            piece->scene().Destroy(&piece->gameObject());
            // Still runs on the piece after the Destroy call, so it relies on destruction being
            // deferred.
            piece->OnSlicerComplete(true, negative, positive);
        },
        std::move(laterCuts));
    return true;
}

GameObject* ObjectSlicerSample::MakeHalf(const MeshPtr& mesh, char mark) {
    const GameObject& original = gameObject();
    GameObject* half = scene().CreateObject(original.name + mark, transform().parent());
    half->SetActive(false);  // the copies wake once the half's mesh is in place
    half->tag = original.tag;
    half->layer = original.layer;
    half->isStatic = original.isStatic;
    // Local values are enough, since the half has the same parent as the piece.
    half->transform().localPosition = transform().localPosition;
    half->transform().localRotation = transform().localRotation;
    half->transform().localScale = transform().localScale;
    for (const auto& component : original.components()) {
        if (component.get() == &transform()) continue;
        // Components whose Clone returns null are left off the half.
        if (std::unique_ptr<Component> copy = component->Clone()) half->Attach(std::move(copy));
    }
    if (auto* renderer = half->GetComponent<MeshRenderer>()) {
        renderer->mesh = mesh;
        // With cap slot 1 and a single material, the list grows to two entries. Afterwards it
        // holds at least one entry, so the fallback to materials[0] below stays in range.
        if (renderer->materials.size() <= capSubMesh_) {
            const MaterialPtr last = renderer->materials.empty() ? nullptr : renderer->materials.back();
            renderer->materials.resize(capSubMesh_ + 1, last);
        }
        renderer->materials[capSubMesh_] = defaultSliceMaterial ? defaultSliceMaterial : renderer->materials[0];
    }
    if (auto* collider = half->GetComponent<MeshCollider>()) {
        collider->sharedMesh = mesh;
        collider->convex = isConvex;
    }
    half->SetActive(original.activeSelf());
    return half;
}

void ObjectSlicerSample::HandOverChildren(const Plane& worldPlane, GameObject& negative, GameObject& positive) {
    // A copy of the list, because SetParent changes the piece's children during the loop.
    const std::vector<Transform*> children = transform().Children();
    for (Transform* child : children) {
        // A child exactly on the plane has distance 0 and goes to the positive half.
        const bool upper = worldPlane.SignedDistance(child->position()) >= 0.0f;
        child->SetParent(&(upper ? positive : negative).transform(), true);
    }
}

void ObjectSlicerSample::UpdateCSMaterialAfterPaint() {
    if (CurrentMode == GameModes::GlassCeramic) return;
    const auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer || renderer->materials.empty() || !renderer->materials[0]) return;
    const MaterialPtr& painted = renderer->materials[0];
    if (CurrentMode != GameModes::KineticSand || !defaultSliceMaterial) {
        defaultSliceMaterial = painted;
        return;
    }
    // Sand's inside is the painted sand, its grains broken open as the toy's own cut material shows them.
    MaterialPtr inside = painted->Clone();
    // Written to a clone, so the painted outside keeps its look. The clone then becomes the cut
    // material, so a repaint finds the same grain values in it again.
    inside->SetTexture("_MainTex", defaultSliceMaterial->GetTexture("_MainTex"));
    inside->SetColor("_MainTex_ST", defaultSliceMaterial->GetColor("_MainTex_ST"));
    inside->SetFloat("_Glossiness", defaultSliceMaterial->GetFloat("_Glossiness"));
    defaultSliceMaterial = inside;
}

void ObjectSlicerSample::OnSlicerComplete(bool sliced, GameObject* negative, GameObject* positive) {
    SoapCutter* soap = SoapCutter::Instance.Get();
    if (CurrentMode == GameModes::Soap) {
        if (!soap) {
            log::Warning("a soap piece finished a slice without a soap cutter");
        } else if (IsSoapParticle) {
            // Called after a miss as well, in which case both pointers are null.
            soap->StartCreatingParticles(negative, positive);
        } else if (sliced) {
            soap->StartCuttingTopSlice(negative, positive);
        } else {
            soap->LayerCutMissed();
        }
        return;
    }
    if (!sliced) return;
    PassOnHalves(negative, positive);
}

void ObjectSlicerSample::PassOnHalves(GameObject* negative, GameObject* positive) {
    SpawnManager* spawner = SpawnManager::Instance.Get();
    KnifeControl* knife = spawner ? spawner->Knife.Get() : nullptr;
    CuttingPlane* plane = knife ? knife->Slicer.Get() : nullptr;
    if (!plane) {
        log::Warning("a cut finished but no cutting plane is wired to the knife");
        return;
    }
    if (CurrentMode == GameModes::GlassCeramic) plane->GC_CS_Mat = defaultSliceMaterial;
    // SetCutMeshes takes the positive half first, the reverse of the order used here.
    plane->SetCutMeshes(positive, negative);
}

}  // namespace bw
