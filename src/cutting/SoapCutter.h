#pragma once
#include <optional>
#include <vector>

#include "cutting/cPlane.h"
#include "cutting/yStage.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/slicer/Plane.h"
#include "platform/slicer/SliceResult.h"

namespace bw {

class GameController;
class KnifeControl;
class MeshCollider;
class MeshRenderer;
class ObjectSlicerSample;

// Carried by every soap toy: shaves the block layer by layer. Each layer is cut off, cut into strips and
// diced into cells that sit on the toy as kinematic bodies until the knife knocks them loose; when the
// layer is nearly empty the next one is prepared and coins are paid by how fast the layer went.
class SoapCutter : public Cloneable<SoapCutter> {
public:
    static inline Ref<SoapCutter> Instance;

    int NewStageCoinMultiplier = 10;
    int xSlices = 1;
    int ySlices = 1;
    int zSlices = 1;
    MaterialPtr crossSectionMat;
    Ref<Transform> toDestroyParent;
    Ref<Transform> finalPartsParent;
    Ref<Transform> hitParticlesParent;
    AudioMixerPtr Mixer;
    std::vector<AudioClipPtr> ParticleHitSounds;
    Ref<ObjectSlicerSample> obj;
    MeshPtr OptimizedParticleMesh;
    MeshPtr OptimizedParticleMesh_B;
    Ref<KnifeControl> knife;
    bool first = true;
    Ref<MeshRenderer> renderer_;
    Bounds initialBounds;
    Ref<MeshCollider> meshCol;
    std::vector<cPlane> xSlicingPlanes, ySlicingPlanes, zSlicingPlanes;
    std::vector<Ref<GameObject>> toDestroy;
    std::vector<yStage> yStages;
    int currentStage = 0;
    Ref<GameController> GC;
    int PreviousStageTime = 0;
    bool DoubleSize = false;
    Ref<GameObject> toSlice;
    bool continueSlice = true;
    std::vector<int> OptimizeIndices;

    static constexpr int kDoubleSizeCoinFactor = 16;
    static constexpr float kCellMass = 10.0f;
    static constexpr float kStageThresholdShare = 0.15f;
    static constexpr float kCounterDrop = 2.0f;
    // The counter never sinks into the table: it stays this far above the table top.
    static constexpr float kCounterAboveTable = 0.15f;
    static constexpr float kCombineDelaySeconds = 4.0f;
    static constexpr int kCombineAboveCells = 80;
    static constexpr float kMinPitch = 0.5f;
    static constexpr float kMaxPitch = 1.5f;

    void GetSlice(int stageIndex);
    // The knife is back at rest after the layer was used up: pays the layer and starts the next one.
    void CheckForNextStage();
    void StartCuttingTopSlice(GameObject* UpperNegative, GameObject* LowerPositive);
    void StartCreatingParticles(GameObject* LeftNegative, GameObject* RightPositive);
    // A layer cut that cut nothing (the block is lower than the layer plane): the rest of the block is diced
    // as the last layer, so the level still ends.
    void LayerCutMissed();
    Routine SliceUpperStage(Ref<GameObject> upperStage);
    Routine CombineParticlesOnPlatform();
    // The immediate slice of obj (in world space) with crossSectionMat on the cut faces.
    std::optional<SliceResult> SliceObject(GameObject& obj, const glm::vec3& cutPos, const glm::vec3& cutNormal);
    // Moves the mesh so its bounds are centred on T's origin, and T to where that centre was.
    static void FixCOM(Transform& T, Mesh& mesh);
    void ConfigureKnife();
    // A cell of `layer` is gone: through the counter (a point) or off the table (none). A cell of the
    // current layer counts towards its end: when fewer than the threshold remain, the knife starts the next
    // layer once it is back at rest.
    void CountCellGone(bool scores, int layer);
    // Cells that may stay on a layer of `cells` when the next layer is due: 15 %, halves to even.
    static int StageThreshold(int cells);
    // Whole seconds since the first layer was requested (the level's time).
    int TimeInLevelSec() const;
    // Number of landed cells merged into one mesh so far.
    int combinedCells() const { return combinedCells_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildPlanes();
    // The cutter's world planes added to `out` in the order it cuts them.
    static void AppendWorldPlanes(const std::vector<cPlane>& planes, std::vector<Plane>& out);
    Routine CutStrips();
    Routine DiceStrips();
    void DiceStrip(int stripIndex);
    GameObject* MakePiece(GameObject& source, const MeshPtr& mesh);
    void KeepCell(GameObject& cell, bool recordIndex);
    void SetUpCells();
    void SetUpCell(GameObject& cell);
    void PlaceCounter();
    void StartLayerCounting();
    void MergeLandedCells();
    void PayStage(int stage);
    void LowerKnife(int stage);
    float LayerPlaneHeight() const;

    float levelStartTime_ = 0.0f;
    int combinedCells_ = 0;
    RoutineHandle slicing_;
};

}  // namespace bw
