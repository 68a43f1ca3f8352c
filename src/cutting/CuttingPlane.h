#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/GameModes.h"
#include "platform/render/Material.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/slicer/Plane.h"

namespace bw {

class GameController;
class KnifeControl;
class ProjectorLineAnimator;
class SoftbodySolver;
class SandGrains;
class SpawnManager;

// Builds the plane of a cut from the knife's pose, asks the piece under the blade to slice itself, and
// scores each finished cut: points, experience, coins and progress from the sizes of the two pieces, then
// the cut-off piece slides (kinetic sand), shatters (glass and ceramic) or becomes a soft body.
class CuttingPlane : public Cloneable<CuttingPlane> {
public:
    uint8_t ContactCallsAnswered() const override { return kNoContactCalls; }
    int CuttingScoreMultiplier = 100;
    int CuttingCoinMultiplier = 2;
    int KS_AllowLevelEndBtn_ThersholdPieces = 5;
    Ref<GameController> GC;
    Ref<SpawnManager> Spn;
    Ref<ProjectorLineAnimator> ProjLine;
    Ref<GameObject> PartToBeCut;
    bool BeenSliced = false;
    Ref<KnifeControl> Knife;
    Ref<Transform> CamTr;
    Ref<Transform> PlatformTr;
    Ref<SandGrains> Grains;  // the puff and crumbs of kinetic-sand cuts
    RoutineHandle Generate_SB_Piece_CR;
    MaterialPtr GC_CS_Mat;
    // Length of the whole toy's mesh bounds, set when it is spawned.
    float StartingMeshSize = 0.0f;
    std::string SBNameStr = "Softbody_Fall_Off";

    static constexpr float kSandPieceMass = 200.0f;
    static constexpr float kCutOffPieceMass = 100.0f;
    // Sand drags on the table: the halves of a cut part a little and come to rest instead of skating away.
    static constexpr float kSandPieceDrag = 6.0f;
    // Metres a second the cut-off sand piece starts sliding away from the rest at.
    static constexpr float kSandPartingSpeed = 1.6f;
    // A sliding sand piece collides through a reduced copy of its mesh; the drawn mesh keeps every detail.
    static constexpr size_t kSandPieceCollisionTriangles = 400;
    static constexpr int kSandExpDivisor = 40;
    static constexpr int kExpDivisor = 2;
    static constexpr float kProgressPerSize = 0.4f;
    static constexpr int kSoftbodyColliderPhase = 70;

    // A cut is due: cuts unless in soap or already cut during this pass.
    void SliceStart();
    void Slice();
    // Scores a finished cut and decides the fate of the piece that falls.
    void SetCutMeshes(GameObject* pos, GameObject* neg);
    // Remembers the camera angle and plane of this cut so the same plane is not cut twice.
    void RecordCutAngle();
    // The plane the knife cuts along now, in world space: through the blade, upright or flat.
    Plane KnifePlane() const;
    // A sliceable piece that the knife's plane passes through: a cut there makes two pieces.
    bool PlaneCutsPiece(const GameObject& piece) const;

private:
    GameModes Mode() const;
    GameObject* FallingPiece(GameObject& pos, GameObject& neg) const;
    void Score(float minSize, float maxSize);
    void MoveProgress(float maxSize);
    void BecomeSoftBody(GameObject& stays, GameObject& falls);
    void FallAsRigidPiece(GameObject& stays, GameObject& falls);
    void PartSandPieces(GameObject& stays, GameObject& falls) const;
    Routine GenerateSoftBodyPiece(Ref<GameObject> falling, std::vector<MaterialPtr> materials,
                                  Ref<SoftbodySolver> solver);

    Plane lastCut_;  // the plane of the last cut asked for, in world space
};

}  // namespace bw
