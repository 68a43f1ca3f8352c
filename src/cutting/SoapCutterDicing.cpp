/*
 * Turns one cut-off layer into loose cells: the layer is cut into strips along x, each strip is
 * diced along z, and the resulting cells get colliders, bodies and sounds. Strip cuts are
 * asynchronous, and CutStrips waits on continueSlice until StartCreatingParticles reports the
 * halves; the dicing cuts run at once, one strip per frame. Pieces change parent as they progress:
 * strips gather under toDestroyParent, finished cells under finalPartsParent, and leftovers wait
 * in toDestroy. Counting and the knife come last, since both need the finished cells.
 */
#include <algorithm>
#include <cmath>

#include "core/GameController.h"
#include "cutting/ObjectSlicerSample.h"
#include "cutting/SoapCutter.h"
#include "cutting/SoapParticle.h"
#include "cutting/SpawnManager.h"
#include "cutting/SubMeshCombine.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/slicer/MeshSlicer.h"

namespace bw {
namespace {

// One slicer, built on first use, is shared by the immediate cuts made through SliceObject.
MeshSlicer& CellSlicer() {
    static MeshSlicer slicer;
    return slicer;
}

// Accepts null, because a cut may report only one half. The mesh is changed in place.
void CombineSubMeshes(GameObject* piece) {
    if (!piece) return;
    auto* renderer = piece->GetComponent<MeshRenderer>();
    if (renderer && renderer->mesh) SubMeshCombine::CombineAllToOne(*renderer->mesh, *renderer);
}

// The cutter's planes are in world space while meshes are cut in their own, so the plane is
// converted with the piece's current transform.
Plane LocalPlane(const GameObject& obj, const cPlane& plane) {
    return Plane::FromPointNormal(plane.position, plane.normal).ToLocal(obj.transform().LocalToWorldMatrix());
}

}  // namespace

// The lower half becomes obj, the block from which GetSlice takes the next layer; the upper half
// is the layer to dice now. Without a lower half obj stays as it was.
void SoapCutter::StartCuttingTopSlice(GameObject* UpperNegative, GameObject* LowerPositive) {
    if (LowerPositive) {
        CombineSubMeshes(LowerPositive);
        obj = LowerPositive->GetComponent<ObjectSlicerSample>();
    }
    CombineSubMeshes(UpperNegative);
    if (UpperNegative) slicing_ = StartRoutine(SliceUpperStage(UpperNegative));
}

// The left half is a finished strip; the right half is what the next x plane cuts. With no left
// half toSlice is kept, so the next plane tries the same piece. continueSlice is set in both
// cases, or CutStrips would go on waiting.
void SoapCutter::StartCreatingParticles(GameObject* LeftNegative, GameObject* RightPositive) {
    if (LeftNegative) {
        CombineSubMeshes(LeftNegative);
        CombineSubMeshes(RightPositive);
        LeftNegative->transform().SetParent(toDestroyParent.Get(), true);
        if (RightPositive) RightPositive->transform().SetParent(toDestroyParent.Get(), true);
        toSlice = RightPositive;
    }
    continueSlice = true;
}

Routine SoapCutter::SliceUpperStage(Ref<GameObject> upperStage) {
    toSlice = upperStage;
    continueSlice = true;
    co_await CutStrips();
    // The routine has been suspended for several frames, so the parents may be gone by now.
    if (!toDestroyParent || !finalPartsParent) co_return;
    // Without z cuts the strips themselves are the final pieces: they become kinematic boxes and
    // no cells are counted.
    if (zSlices <= 1) {
        for (Transform* strip : toDestroyParent->Children()) {
            strip->gameObject().AddComponent<BoxCollider>();
            strip->gameObject().AddComponent<Rigidbody>()->isKinematic = true;
        }
        ConfigureKnife();
        co_return;
    }
    co_await DiceStrips();
    SetUpCells();
    StartRoutine(CombineParticlesOnPlatform());
    PlaceCounter();
    StartLayerCounting();
    ConfigureKnife();
}

Routine SoapCutter::CutStrips() {
    // Each strip is diced along z next: its cut faces get edges where those cuts will pass.
    std::vector<Plane> rowCuts;
    AppendWorldPlanes(zSlicingPlanes, rowCuts);
    for (const cPlane& plane : xSlicingPlanes) {
        GameObject* piece = toSlice.Get();
        auto* sliceable = piece ? piece->GetComponent<ObjectSlicerSample>() : nullptr;
        if (sliceable) {
            sliceable->IsSoapParticle = true;
            sliceable->NewSliceId();
            if (sliceable->IsSliceable()) {
                // Cleared before the request, so that a report can't be overwritten by this line.
                continueSlice = false;
                sliceable->SliceAsync(plane.position, plane.normal, rowCuts);
            }
        }
        co_await NextFrame{};
        // The strip's report sets continueSlice; a strip that went away cannot report.
        while (!continueSlice && toSlice) co_await NextFrame{};
        continueSlice = true;
    }
    // The piece right of the last plane is the last strip.
    if (GameObject* last = toSlice.Get();
        last && toDestroyParent && last->transform().parent() != toDestroyParent.Get())
        last->transform().SetParent(toDestroyParent.Get(), true);
}

// Strips are destroyed only after the loop, because DiceStrip finds them by child index and
// compares that index with the strip count.
Routine SoapCutter::DiceStrips() {
    toDestroy.clear();
    for (int i = 0; toDestroyParent && i < toDestroyParent->childCount(); ++i) {
        DiceStrip(i);
        co_await NextFrame{};
    }
    for (Ref<GameObject>& piece : toDestroy) {
        if (piece) scene().Destroy(piece.Get());
    }
    toDestroy.clear();
}

// Works along z: each cut splits off a finished lower cell and carries the upper part on to the
// next plane. With 3 planes that all cut, the three lowers and the last upper make 4 cells, while
// the first two uppers and the strip itself go to toDestroy.
void SoapCutter::DiceStrip(int stripIndex) {
    GameObject* strip = &toDestroyParent->GetChild(stripIndex)->gameObject();
    const int strips = toDestroyParent->childCount();
    const int planes = static_cast<int>(zSlicingPlanes.size());
    // True for the last two layers: with 4 planes there are 5 layers, and stages 3 and 4 qualify.
    const bool lateLayer = static_cast<int>(ySlicingPlanes.size()) - currentStage < 2;
    GameObject* current = strip;
    for (int j = 0; j < planes; ++j) {
        // Leaves out cells near the ends and outer strips: with 9 planes and 10 strips, j runs
        // from 3 to 6 and stripIndex from 2 to 8.
        const bool inner = 3 <= j && j <= planes - 3 && 2 <= stripIndex && stripIndex <= strips - 2;
        // Fold the previous cut face into the body so the sub-meshes do not pile up cut by cut.
        CombineSubMeshes(current);
        const cPlane& plane = zSlicingPlanes[static_cast<size_t>(j)];
        std::optional<SliceResult> result = SliceObject(*current, plane.position, plane.normal);
        if (!result) continue;
        GameObject* upper = MakePiece(*current, result->upper);
        GameObject* lower = MakePiece(*current, result->lower);
        KeepCell(*lower, inner || lateLayer);
        if (j + 1 >= planes) {
            KeepCell(*upper, false);
        } else if (MeshSlicer::Cuts(*result->upper, LocalPlane(*upper, zSlicingPlanes[static_cast<size_t>(j + 1)]))) {
            // The next plane will split this part into new objects, so it is only an intermediate.
            toDestroy.emplace_back(upper);
        } else {
            // The next plane would miss this part and yield no pieces, so it is kept as a cell
            // here.
            KeepCell(*upper, inner || lateLayer);
        }
        current = upper;
    }
    toDestroy.emplace_back(strip);
}

void SoapCutter::AppendWorldPlanes(const std::vector<cPlane>& planes, std::vector<Plane>& out) {
    for (const cPlane& plane : planes) out.push_back(Plane::FromPointNormal(plane.position, plane.normal));
}

std::optional<SliceResult> SoapCutter::SliceObject(GameObject& piece, const glm::vec3& cutPos,
                                                   const glm::vec3& cutNormal) {
    const auto* renderer = piece.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh) return std::nullopt;
    SliceSettings settings;
    // Cut faces go into a new slot behind the existing ones. With the body folded into slot 0 the
    // cut face lands in slot 1, matching the two materials set by MakePiece.
    settings.capSubMesh = renderer->mesh->subMeshes.size();
    SliceResult result = CellSlicer().Slice(*renderer->mesh, LocalPlane(piece, cPlane(cutPos, cutNormal)), settings);
    if (!result.cut) return std::nullopt;
    return result;
}

// The piece is created under the source's parent so that the copied local values mean the same
// pose. It is then moved to the toy, as staying under toDestroyParent would make DiceStrips treat
// it as another strip.
GameObject* SoapCutter::MakePiece(GameObject& source, const MeshPtr& mesh) {
    GameObject* piece = scene().CreateObject(source.name, source.transform().parent());
    Transform& t = piece->transform();
    t.localPosition = source.transform().localPosition;
    t.localRotation = source.transform().localRotation;
    t.localScale = source.transform().localScale;
    t.SetParent(&transform(), true);
    piece->layer = kPiecesLayer;
    auto* renderer = piece->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    const auto* from = source.GetComponent<MeshRenderer>();
    renderer->materials = {from && !from->materials.empty() ? from->materials[0] : crossSectionMat, crossSectionMat};
    return piece;
}

// The index is read after the move, because it counts siblings under finalPartsParent.
void SoapCutter::KeepCell(GameObject& cell, bool recordIndex) {
    cell.transform().SetParent(finalPartsParent.Get(), true);
    if (recordIndex) OptimizeIndices.push_back(cell.transform().GetSiblingIndex());
}

void SoapCutter::SetUpCells() {
    for (Transform* child : finalPartsParent->Children()) {
        // A box collider marks a cell that is already set up, so cells remaining from an earlier
        // layer keep their Layer.
        if (!child->gameObject().GetComponent<BoxCollider>()) SetUpCell(child->gameObject());
    }
}

void SoapCutter::SetUpCell(GameObject& cell) {
    auto* renderer = cell.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    // Has to come before the box is sized: the box gets a size but no centre, so the mesh must be
    // centred on the origin.
    FixCOM(cell.transform(), *renderer->mesh);
    auto* box = cell.AddComponent<BoxCollider>();
    box->size = renderer->mesh->ComputeBounds().Size();
    auto* body = cell.GetComponent<Rigidbody>();
    if (!body) body = cell.AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->mass = kCellMass;
    cell.layer = kPiecesLayer;
    auto* source = cell.AddComponent<AudioSource>();
    source->outputMixer = Mixer;
    if (!ParticleHitSounds.empty())
        source->clip =
            ParticleHitSounds[static_cast<size_t>(Random::Range(0, static_cast<int>(ParticleHitSounds.size())))];
    source->pitch = Random::Range(kMinPitch, kMaxPitch);
    auto* particle = cell.AddComponent<SoapParticle>();
    particle->Src = source;
    // Lets a cell be told apart from those of a later layer when CountCellGone compares the two.
    particle->Layer = currentStage;
}

void SoapCutter::FixCOM(Transform& T, Mesh& mesh) {
    const glm::vec3 c = mesh.ComputeBounds().Center();
    // Both steps use the same centre c, so nothing moves in the world: with c at x 2, the origin
    // shifts by 2 in local units and a vertex at 3 becomes 1. The vertices are edited in place, so
    // no other object should share this mesh.
    T.SetPosition(T.TransformPoint(c));
    for (glm::vec3& p : mesh.positions) p -= c;
    mesh.MarkChanged();
}

void SoapCutter::PlaceCounter() {
    SpawnManager* spawner = SpawnManager::Instance.Get();
    if (!spawner || !spawner->SoapParticleCounterQuad) return;
    float y = transform().position().y - kCounterDrop;
    // Cells must pass it before they land, also when the toy stands right on the table.
    if (spawner->Platform) y = std::max(y, spawner->Platform->position().y + kCounterAboveTable);
    spawner->SoapParticleCounterQuad->transform().SetPosition(glm::vec3(0.0f, y, 0.0f));
}

int SoapCutter::StageThreshold(int cells) {
    // 10 cells give 1.5, rounded to 2; 30 cells give 4.5, rounded to 4.
    return static_cast<int>(std::nearbyint(static_cast<float>(cells) * kStageThresholdShare));
}

// Takes the layer's size from the children of finalPartsParent, so it must run after DiceStrips
// has filled it.
void SoapCutter::StartLayerCounting() {
    if (!GC) return;
    const int cells = finalPartsParent->childCount();
    GC->TotalSoapParticlesCurrentStage = cells;
    GC->TargetSoapHitParticlesThreshold = StageThreshold(cells);
    GC->UpdateGameLevelProgressFillerBar(0.0f);
}

}  // namespace bw
