/*
 * Cuts the current piece along the knife's plane and turns the two halves into score, progress and
 * moving pieces. Slice starts an asynchronous cut and keeps its plane in lastCut_; SetCutMeshes
 * then takes both halves, lets FallingPiece choose the one that drops, scores their sizes and
 * hands them on as soft or rigid pieces. Kinetic sand takes its own path: its halves slide on the
 * table and leave the level progress alone. BeenSliced keeps SliceStart from starting another cut
 * until it is cleared.
 */
#include "cutting/CuttingPlane.h"

#include <algorithm>

#include "core/GameController.h"
#include "cutting/KnifeControl.h"
#include "cutting/NearestPointOnMesh.h"
#include "cutting/ObjectSlicerSample.h"
#include "cutting/ProjectorLineAnimator.h"
#include "cutting/SandGrains.h"
#include "cutting/Shatter.h"
#include "cutting/SpawnManager.h"
#include "interface/UIController.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/slicer/MeshSlicer.h"
#include "platform/ui/Text.h"

namespace bw {
namespace {

constexpr RigidbodyConstraints kSlideOnly =
    RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;

// The diagonal of the mesh's bounding box, not its volume: a 3 by 4 by 12 box measures 13. The
// object's scale is not included, and a piece without a mesh counts as 0.
float MeshSize(const GameObject& piece) {
    const auto* renderer = piece.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh) return 0.0f;
    return glm::length(renderer->mesh->ComputeBounds().Size());
}

// Sand pieces are concave and slide on their own triangles.
void MakeSandCollider(MeshCollider& collider) {
    collider.convex = false;
    collider.maxMovingTriangles = CuttingPlane::kSandPieceCollisionTriangles;
}

}  // namespace

GameModes CuttingPlane::Mode() const { return Spn ? Spn->CurrentMode : GameModes::Soap; }

// Soap is not cut from here; without a spawner Mode also answers Soap, so nothing happens then
// either.
void CuttingPlane::SliceStart() {
    if (Mode() != GameModes::Soap && !BeenSliced) Slice();
}

void CuttingPlane::Slice() {
    GameObject* piece = PartToBeCut.Get();
    if (!piece || !Knife) return;
    auto* sliceable = piece->GetComponent<ObjectSlicerSample>();
    if (!sliceable || !sliceable->IsSliceable()) return;
    sliceable->NewSliceId();
    const bool sand = Mode() == GameModes::KineticSand;
    if (sand) {
        // A piece cut during this drag, and the halves it became (their names begin with its name), wait for the
        // knife's release before they are cut again; the other pieces of the toy are cut as the blade meets them.
        const std::vector<std::string>& cut = Knife->CutObjNames;
        if (std::any_of(cut.begin(), cut.end(), [&](const std::string& n) { return piece->name.starts_with(n); }))
            return;
        // Added only after the test above, since the piece would otherwise match its own name and
        // never be cut.
        Knife->CutObjNames.push_back(piece->name);
        // Holds the piece still while the cut is being worked out; FallAsRigidPiece frees the
        // bodies of the halves.
        if (auto* body = piece->GetComponent<Rigidbody>()) body->isKinematic = true;
        if (auto* collider = piece->GetComponent<MeshCollider>()) MakeSandCollider(*collider);
    }
    // Kept because the knife can move on before the halves arrive; choosing the falling piece, the
    // grains and the parting push all need the plane of the cut itself.
    lastCut_ = KnifePlane();
    sliceable->SliceAsync(lastCut_.normal * lastCut_.distance, lastCut_.normal);
    BeenSliced = true;
    if (!sand) RecordCutAngle();
}

// An upright cut faces along the knife's forward direction, while a flat cut uses straight up
// whatever the knife's tilt.
Plane CuttingPlane::KnifePlane() const {
    const Transform& knife = Knife->transform();
    const glm::vec3 normal = Knife->VerticalSlideDirection ? knife.forward() : glm::vec3(0, 1, 0);
    return Plane::FromPointNormal(knife.position(), normal);
}

bool CuttingPlane::PlaneCutsPiece(const GameObject& piece) const {
    const auto* sliceable = piece.GetComponent<ObjectSlicerSample>();
    const auto* renderer = piece.GetComponent<MeshRenderer>();
    if (!Knife || !sliceable || !sliceable->IsSliceable() || !renderer) return false;
    // The mesh's vertices are in the piece's own space, so the plane is brought there instead of
    // moving every vertex. This only tests; nothing is cut.
    return MeshSlicer::Cuts(*renderer->mesh, KnifePlane().ToLocal(piece.transform().LocalToWorldMatrix()));
}

// Notes the camera angle together with the plane number for this cut and marks the plane as used.
// Slice skips this for sand.
void CuttingPlane::RecordCutAngle() {
    if (!Knife) return;
    Knife->AlreadCutAngles_V.emplace_back(Knife->FoldedCameraYaw(), Knife->SelectedPlaneNumber);
    Knife->Sliced_This_Plane = true;
}

GameObject* CuttingPlane::FallingPiece(GameObject& pos, GameObject& neg) const {
    const bool vertical = Knife && Knife->VerticalSlideDirection;
    Transform* reference = vertical ? CamTr.Get() : PlatformTr.Get();
    if (!reference) {
        log::Warning("cut scored without its reference point; the positive piece falls");
        return &pos;
    }
    const glm::vec3 r = reference->position();
    // The piece on the camera's side of an upright cut falls. The side the camera is on says which for any
    // shape; the vertex nearest a point before the camera could belong to a large piece reaching towards
    // it, which then fell and left a thin slice standing as the toy.
    if (vertical) return lastCut_.SignedDistance(r) > 0.0f ? &pos : &neg;
    // A flat cut: the piece nearer the table falls.
    const float dPos = NearestPointOnMesh::DistanceSqr(r, NearestPointOnMesh::NearestVertexTo(r, pos));
    // Squared distances rank the same as real ones. With 4 for the positive piece and 1 for the
    // negative, the negative one falls; a tie goes to the positive.
    const float dNeg = NearestPointOnMesh::DistanceSqr(r, NearestPointOnMesh::NearestVertexTo(r, neg));
    return dPos > dNeg ? &neg : &pos;
}

void CuttingPlane::SetCutMeshes(GameObject* pos, GameObject* neg) {
    if (!pos || !neg) {
        log::Warning("a cut reported without both pieces; not scored");
        return;
    }
    if (ProjLine) ProjLine->AvoidCrossSectionStretchedLines(true);
    GameObject& falls = *FallingPiece(*pos, *neg);
    GameObject& stays = &falls == pos ? *neg : *pos;
    const float posSize = MeshSize(*pos);
    const float negSize = MeshSize(*neg);
    const float maxSize = std::max(posSize, negSize);
    // Scored before the star check below, so CURRENTSCORE already includes this cut.
    Score(std::min(posSize, negSize), maxSize);
    if (Mode() != GameModes::KineticSand) {
        if (Spn) Spn->CheckStar();
        MoveProgress(maxSize);
    }
    if (Knife && Knife->IsSoftBody) {
        BecomeSoftBody(stays, falls);
    } else {
        FallAsRigidPiece(stays, falls);
    }
    if (Mode() == GameModes::KineticSand && Grains) Grains->Cut(stays, falls, lastCut_);
    BeenSliced = true;
}

// Rewards even cuts: the share is the smaller size over the larger, so equal halves earn the full
// multipliers and sizes 2 and 8 earn a quarter. Two pieces of size 0 give a share of 0 instead of
// a division by zero.
void CuttingPlane::Score(float minSize, float maxSize) {
    const float share = maxSize > 0.0f ? minSize / maxSize : 0.0f;
    const bool sand = Mode() == GameModes::KineticSand;
    const int coinsBefore = GameController::COINS;
    GameController::CURRENTSCORE += static_cast<int>(share * static_cast<float>(CuttingScoreMultiplier));
    GameController::EXP += GameController::CURRENTSCORE / (sand ? kSandExpDivisor : kExpDivisor);
    // Without a controller the score and experience still grow, but no coins are added.
    if (!GC) return;
    GC->UpdateCurrentScoreText();
    GC->UpdateExpTextAndBar();
    GC->UpdateCoinsWithoutSaving(coinsBefore + static_cast<int>(share * static_cast<float>(CuttingCoinMultiplier)));
}

void CuttingPlane::MoveProgress(float maxSize) {
    const float whole = StartingMeshSize;
    if (whole <= 0.0f) {
        log::Warning("the toy's starting size is not set; the level progress stays");
        return;
    }
    // Progress rises as the larger half shrinks: with a starting size of 10 and a scaled size of 4
    // it is (10 - 4) / 10 = 0.6. The clamp keeps it between 0 and 1 even when the scaled size
    // exceeds the start.
    const float progress = (whole - std::clamp(kProgressPerSize * maxSize, 0.0f, whole)) / whole;
    if (GC) GC->UpdateGameLevelProgressFillerBar(progress);
}

void CuttingPlane::FallAsRigidPiece(GameObject& stays, GameObject& falls) {
    if (GameObject* original = PartToBeCut.Get()) {
        // Both halves take the scale of the piece they came from, so they keep its size on screen.
        stays.transform().localScale = original->transform().localScale;
        falls.transform().localScale = original->transform().localScale;
    }
    const bool sand = Mode() == GameModes::KineticSand;
    Rigidbody* body = falls.GetComponent<Rigidbody>();
    // Other modes are sure to have a body from here on, which the code below relies on; a sand
    // piece without one is left without.
    if (!body && !sand) body = falls.AddComponent<Rigidbody>();
    if (body) body->mass = sand ? kSandPieceMass : kCutOffPieceMass;
    if (!sand) {
        body->isKinematic = false;
        falls.AddComponent<Shatter>()->crossMat = GC_CS_Mat;
        return;
    }
    ++GameController::KS_PIECES_CUT;
    // Strictly more than the threshold: with 5, the sixth counted cut allows the finish.
    if (GameController::KS_PIECES_CUT > KS_AllowLevelEndBtn_ThersholdPieces && GC) GC->UI->SetAllowLevelFinish(true);
    if (GC && GC->KS_PiecesCutTxt) GC->KS_PiecesCutTxt->text = std::to_string(GameController::KS_PIECES_CUT);
    // Both halves are set up, as the one that stays must also be free to slide on the table.
    for (GameObject* piece : {&stays, &falls}) {
        if (auto* collider = piece->GetComponent<MeshCollider>()) MakeSandCollider(*collider);
        if (auto* pieceBody = piece->GetComponent<Rigidbody>()) {
            pieceBody->isKinematic = false;
            pieceBody->constraints = kSlideOnly;
            pieceBody->drag = kSandPieceDrag;
        }
    }
    // Comes after the loop has freed the bodies, so the push acts on a piece that can move.
    PartSandPieces(stays, falls);
}

// The cut opens: the cut-off piece slides a little away from the rest, so the fresh faces show.
void CuttingPlane::PartSandPieces(GameObject& stays, GameObject& falls) const {
    auto* body = falls.GetComponent<Rigidbody>();
    const auto* from = stays.GetComponent<MeshRenderer>();
    const auto* to = falls.GetComponent<MeshRenderer>();
    if (!body || !from || !to) return;
    glm::vec3 away = to->WorldBounds().Center() - from->WorldBounds().Center();
    const glm::vec3 normal = lastCut_.normal;
    // The centres only decide the sign; the push itself follows the cut's normal. A normal of (0,
    // 0, 1) with centres apart by (3, 0, -1) gives a push along (0, 0, -1).
    away = glm::dot(away, normal) >= 0.0f ? normal : -normal;
    away.y = 0.0f;  // the pieces slide on the table
    // A flat cut's normal points straight up, so nothing is left once y is cleared; normalizing
    // that would divide by zero, and the piece gets no push.
    if (glm::dot(away, away) < 1e-6f) return;
    body->SetVelocity(glm::normalize(away) * kSandPartingSpeed);
}

}  // namespace bw
