/*
 * Replaces the piece cut off the toy with a soft body under the toy's solver. BecomeSoftBody makes
 * the remaining piece a collider for soft bodies and starts GenerateSoftBodyPiece, which builds a
 * blueprint from the falling piece over several frames and then creates a new object from it. The
 * old piece stays in the scene until the new one is complete, so nothing vanishes during the wait.
 * Generate_SB_Piece_CR holds the running build, and a new cut stops it before starting its own.
 */
#include "cutting/AutoSBDisable.h"
#include "cutting/CollisionEventHandler.h"
#include "cutting/CuttingPlane.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/softbody/Softbody.h"
#include "platform/softbody/SoftbodyCollider.h"
#include "platform/softbody/SoftbodySkinner.h"
#include "platform/softbody/SoftbodySolver.h"

namespace bw {
namespace {

// The radii and the neighbourhood shape the blueprint before any object exists; the last three
// values are set on the finished Softbody.
struct SoftPieceLook {
    float particleRadius;
    float particleRadiusLowest;
    float anisotropyNeighborhood;
    float deformationResistance;
    float plasticYield;
    float plasticRecovery;
};
constexpr SoftPieceLook kSlime{0.7f, 0.4f, 0.5f, 0.03f, 0.0f, 0.0f};
constexpr SoftPieceLook kPlastic{0.9f, 0.6f, 0.6f, 1.0f, 0.3f, 0.1f};
// A cut-off piece keeps the volume it was cut with: it squashes and wobbles instead of folding flat.
constexpr float kPieceVolumeKeeping = 20.0f;
// Pieces get phases 7 to 29, apart from the 70 of the remaining piece's collider. Two pieces may
// draw the same phase.
constexpr int kFirstPiecePhase = 7;
constexpr int kLastPiecePhase = 29;

SoftbodySurfaceBlueprintSettings BlueprintSettings(const SoftPieceLook& look, bool lowest) {
    SoftbodySurfaceBlueprintSettings s;
    s.particleRadius = lowest ? look.particleRadiusLowest : look.particleRadius;
    s.particleOverlap = 0.7f;
    s.shapeSmoothing = 1.0f;
    s.anisotropyNeighborhood = look.anisotropyNeighborhood;
    s.maxAnisotropy = 7.0f;
    s.softClusterRadius = 1.4f;
    s.oneSided = true;
    return s;
}

// The piece's mesh with its placement baked in, so the soft body can start at the world origin.
MeshPtr WorldMesh(const GameObject& piece) {
    // The renderer and its mesh must exist; BecomeSoftBody checks both before it starts the
    // routine.
    const auto* renderer = piece.GetComponent<MeshRenderer>();
    // Works on a copy because the positions are overwritten while the old piece may still be
    // drawn.
    auto mesh = std::make_shared<Mesh>(*renderer->mesh);
    const glm::mat4 toWorld = piece.transform().LocalToWorldMatrix();
    for (glm::vec3& p : mesh->positions) p = glm::vec3(toWorld * glm::vec4(p, 1.0f));
    mesh->RecalculateNormals();
    mesh->MarkChanged();
    return mesh;
}

}  // namespace

// The angle is recorded and the collider prepared before the checks, so both hold even when no
// soft body can be made.
void CuttingPlane::BecomeSoftBody(GameObject& stays, GameObject& falls) {
    RecordCutAngle();
    // A piece that is cut repeatedly keeps one SoftbodyCollider, but its source is set again after
    // each cut.
    auto* collider = stays.GetComponent<SoftbodyCollider>();
    if (!collider) collider = stays.AddComponent<SoftbodyCollider>();
    collider->sourceCollider = stays.GetComponent<MeshCollider>();
    collider->phase = kSoftbodyColliderPhase;
    GameObject* toy = Spn ? Spn->CurrentToy() : nullptr;
    SoftbodySolver* solver = toy ? toy->GetComponent<SoftbodySolver>() : nullptr;
    if (!solver || !falls.GetComponent<MeshRenderer>() || !falls.GetComponent<MeshRenderer>()->mesh) {
        log::Warning("soft-body cut without a solver on the toy or a mesh on the piece; the piece stays");
        return;
    }
    // One generation at a time: a newer cut abandons the older piece where it is.
    Generate_SB_Piece_CR.Stop();
    // Has to come before StartRoutine, or it would stop the new build as well.
    StopAllRoutines();
    Generate_SB_Piece_CR =
        StartRoutine(GenerateSoftBodyPiece(&falls, falls.GetComponent<MeshRenderer>()->materials, solver));
}

// The routine outlives the call that starts it, so it owns its material list and holds Refs, which
// it tests again after the waits.
Routine CuttingPlane::GenerateSoftBodyPiece(Ref<GameObject> falling, std::vector<MaterialPtr> materials,
                                            Ref<SoftbodySolver> solver) {
    // Read once before the waits, so that the blueprint and the body use the same look even if the
    // mode changes during the build.
    const bool isSlime = Spn && Spn->CurrentMode == GameModes::Slime;
    const bool lowest = Spn && Spn->LowestResQuality();
    if (!falling) co_return;
    SoftbodySurfaceBlueprint blueprint(WorldMesh(*falling), BlueprintSettings(isSlime ? kSlime : kPlastic, lowest));
    while (!blueprint.GenerateStep()) co_await NextFrame{};
    if (!solver) co_return;

    GameObject* piece = scene().CreateObject(SBNameStr);
    piece->layer = kPiecesLayer;
    auto* body = piece->AddComponent<Softbody>();
    const SoftPieceLook& look = isSlime ? kSlime : kPlastic;
    body->deformationResistance = look.deformationResistance;
    body->plasticCreep = 1.0f;
    body->plasticYield = look.plasticYield;
    body->plasticRecovery = look.plasticRecovery;
    body->volumeKeeping = kPieceVolumeKeeping;
    piece->AddComponent<SoftbodyPhase>()->phase = Random::Range(kFirstPiecePhase, kLastPiecePhase + 1);
    piece->AddComponent<AutoSBDisable>();
    auto* renderer = piece->AddComponent<MeshRenderer>();
    renderer->materials = std::move(materials);
    // Renderer and skinner share this copy, which leaves the blueprint's input mesh as it was.
    renderer->mesh = std::make_shared<Mesh>(*blueprint.inputMesh());
    body->SetBlueprint(blueprint);
    auto* skinner = piece->AddComponent<SoftbodySkinner>();
    skinner->source = body;
    skinner->mesh = renderer->mesh;
    skinner->Bind();

    if (auto* handler = solver->GetComponent<CollisionEventHandler>()) handler->PieceHitPlatform = false;
    // The vertices already hold world positions, so the new object must keep its world placement
    // when it gets a parent.
    piece->transform().SetParent(&solver->transform(), true);
    if (falling) scene().Destroy(falling.Get());
}

}  // namespace bw
