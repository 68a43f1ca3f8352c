/*
 * Follows the blade through pieces by trigger enter, stay and exit. On enter, outside soap mode, a
 * piece crossed by the slicer's plane becomes its PartToBeCut; kinetic sand is cut at once, while
 * a flat blade also records an entry and a far point. Stay then measures progress between those
 * points and requests the cut when the blade is far enough in. The same callbacks set the knife's
 * audio volumes and the KnifeInsideToy flag.
 */
#include "cutting/KnifeTriggerColliders.h"

#include "cutting/CuttingPlane.h"
#include "cutting/KnifeControl.h"
#include "cutting/NearestPointOnMesh.h"
#include "cutting/SpawnManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Transform.h"

namespace bw {
namespace {

void SetVolume(const Ref<AudioSource>& source, float volume) {
    if (source) source->volume = volume;
}

}  // namespace

// With no spawn manager the mode falls back to Soap, so entering a piece arms no cut.
GameModes KnifeTriggerColliders::Mode() const { return SpwnMgr ? SpwnMgr->CurrentMode : GameModes::Soap; }

void KnifeTriggerColliders::ResetKnifeSounds() {
    if (!Knf) return;
    SetVolume(Knf->KnifeAudioSrc_Enter, 1.0f);
    SetVolume(Knf->KnifeAudioSrc_Slice, 0.0f);
    SetVolume(Knf->KnifeAudioSrc_PlatformHit, 0.0f);
    Knf->KnifeInsideToy = false;
}

void KnifeTriggerColliders::OnTriggerEnter(Collider& other) {
    if (!Knf) return;
    GameObject& piece = other.gameObject();
    if (piece.layer == kPiecesLayer) EnterPiece(piece);
    if (piece.layer == kTableLayer && Mode() != GameModes::KineticSand) SetVolume(Knf->KnifeAudioSrc_PlatformHit, 0.0f);
}

void KnifeTriggerColliders::EnterPiece(GameObject& piece) {
    SetVolume(Knf->KnifeAudioSrc_Enter, 1.0f);
    if (Mode() == GameModes::Soap) {
        SetSoapPowder(true);
        return;
    }
    // Only a piece the blade's plane passes through is one to cut: a shard or a fallen piece the blade brushes
    // on the table must not take the cut from the toy it goes through.
    if (Knf->Sliced_This_Plane || !Slicer || !Slicer->PlaneCutsPiece(piece)) return;
    // TriedToSlice is cleared with each new target, so that the stay handler can request a cut for
    // this piece.
    Slicer->BeenSliced = false;
    TriedToSlice = false;
    Slicer->PartToBeCut = &piece;
    if (!Knf->VerticalSlideDirection) ArmHorizontalPass(piece);
    if (Mode() == GameModes::KineticSand) Slicer->SliceStart();
}

// Entry and far point are both snapped to mesh vertices, as is the progress measured later, so the
// distances are comparable.
void KnifeTriggerColliders::ArmHorizontalPass(GameObject& piece) {
    EntryPoint_H = NearestPointOnMesh::NearestVertexTo(Knf->transform().position(), piece);
    const glm::vec3 farEnd = Knf->ExitPointCheckObj ? Knf->ExitPointCheckObj->position() : Knf->transform().position();
    MaxExitPoint_H = NearestPointOnMesh::NearestVertexTo(farEnd, piece);
    PossibleMaxDistanceSqrd_H = NearestPointOnMesh::DistanceSqr(EntryPoint_H, MaxExitPoint_H);
}

void KnifeTriggerColliders::OnTriggerStay(Collider& other) {
    if (!Knf) return;
    GameObject& piece = other.gameObject();
    if (piece.layer == kPiecesLayer) StayInPiece(piece);
    if (piece.layer == kTableLayer && Mode() == GameModes::KineticSand)
        SetVolume(Knf->KnifeAudioSrc_PlatformHit, Knf->SpeedBasedAudioVolume);
}

void KnifeTriggerColliders::StayInPiece(GameObject& piece) {
    Knf->KnifeInsideToy = true;
    SetVolume(Knf->KnifeAudioSrc_Slice, Knf->SpeedBasedAudioVolume);
    const bool lowest = SpwnMgr && SpwnMgr->LowestResQuality();
    if (Mode() == GameModes::Soap && !lowest) return;
    // The upright blade gets no cut request from here, and a flat pass requests at most one per
    // arming.
    if (Knf->VerticalSlideDirection || TriedToSlice) return;
    // The pass is measured through the piece it was armed on.
    if (!Slicer || &piece != Slicer->PartToBeCut.Get()) return;
    const glm::vec3 nearest = NearestPointOnMesh::NearestVertexTo(Knf->transform().position(), piece);
    // Both sides are squared: a longest pass of 4 units gives 16, so the cut comes at 8, about
    // 2.83 units from the entry. If entry and far point are the same vertex, the first stay call
    // already qualifies.
    if (NearestPointOnMesh::DistanceSqr(EntryPoint_H, nearest) >= kCutAtSquaredShare * PossibleMaxDistanceSqrd_H) {
        TriedToSlice = true;
        Slicer->SliceStart();
    }
}

void KnifeTriggerColliders::OnTriggerExit(Collider& other) {
    if (!Knf || other.gameObject().layer != kPiecesLayer) return;
    if (Mode() == GameModes::Soap) SetSoapPowder(false);
    if (Mode() == GameModes::KineticSand) SetVolume(Knf->KnifeAudioSrc_PlatformHit, 0.0f);
    // If the blade still overlaps another piece, that piece's next stay call sets the flag and the
    // slicing volume again.
    Knf->KnifeInsideToy = false;
    SetVolume(Knf->KnifeAudioSrc_Slice, 0.0f);
}

void KnifeTriggerColliders::SetSoapPowder(bool scraping) {
    GameObject* powder = Knf->SoapPowderPS.Get();
    if (!powder) return;
    const bool lowest = SpwnMgr && SpwnMgr->LowestResQuality();
    const bool show = scraping && !lowest;
    // The object is switched only on a change, and in the lowest quality it stays hidden even
    // while scraping.
    if (powder->activeSelf() != show) powder->SetActive(show);
}

}  // namespace bw
