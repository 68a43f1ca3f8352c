/*
 * Takes a soap block through its layers: Start turns the slice counts into world-space cutting
 * planes, GetSlice requests the work for one layer, and CheckForNextStage pays for the finished
 * layer, requests the next and lowers the knife. CountCellGone tells the knife when few enough
 * cells of a layer are left. These steps share currentStage, the index of the layer being worked
 * on, which equals ySlices once the level is over. Start has to run before the first GetSlice,
 * because it builds the planes.
 */
#include "cutting/SoapCutter.h"

#include <algorithm>
#include <cmath>

#include "core/GameController.h"
#include "cutting/KnifeControl.h"
#include "cutting/ObjectSlicerSample.h"
#include "cutting/SpawnManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace bw {

void SoapCutter::Awake() {
    Instance = this;
    GC = GameController::Instance;
}

void SoapCutter::OnDestroy() {
    // Another cutter may have registered itself in its own Awake since, and that registration has
    // to survive.
    if (Instance == this) Instance.Reset();
}

void SoapCutter::Start() {
    // A repeated stage gets half the slices per axis, by integer division (5 becomes 2), and a
    // larger coin multiplier (10 becomes 160). This must precede yStages and BuildPlanes, which
    // are sized from the counts.
    if (GC && GC->StageRepeated) {
        xSlices /= 2;
        ySlices /= 2;
        zSlices /= 2;
        NewStageCoinMultiplier *= kDoubleSizeCoinFactor;
    }
    first = true;
    SpawnManager* spawner = SpawnManager::Instance.Get();
    if (spawner) knife = spawner->Knife;
    if (renderer_) initialBounds = renderer_->WorldBounds();
    toDestroy.clear();
    yStages.assign(static_cast<size_t>(std::max(ySlices, 0)), yStage{});
    BuildPlanes();
    if (GC) GC->TotalSoapStages = ySlices;
    if (spawner) spawner->UserToyDataLoadComplete = true;
}

// n slices need n - 1 planes, so a count of 1 gives none. The size comes from the bounds but the
// centre from the transform, so the slices come out even only if the bounds are centred on the
// position. With height 8, ySlices 4 and position y 0 the y planes lie at 2, 0 and -2, top down,
// which is the order GetSlice indexes them in.
void SoapCutter::BuildPlanes() {
    const glm::vec3 s = initialBounds.Size();
    const glm::vec3 c = transform().position();
    xSlicingPlanes.clear();
    ySlicingPlanes.clear();
    zSlicingPlanes.clear();
    for (int i = 1; i < xSlices; ++i) {
        const float step = static_cast<float>(i) * s.x / static_cast<float>(xSlices);
        xSlicingPlanes.emplace_back(c - glm::vec3(s.x / 2, 0, 0) + glm::vec3(step, 0, 0), glm::vec3(1, 0, 0));
    }
    for (int i = 1; i < ySlices; ++i) {
        const float step = static_cast<float>(i) * s.y / static_cast<float>(ySlices);
        ySlicingPlanes.emplace_back(c + glm::vec3(0, s.y / 2, 0) - glm::vec3(0, step, 0), glm::vec3(0, -1, 0));
    }
    for (int i = 1; i < zSlices; ++i) {
        const float step = static_cast<float>(i) * s.z / static_cast<float>(zSlices);
        zSlicingPlanes.emplace_back(c - glm::vec3(0, 0, s.z / 2) + glm::vec3(0, 0, step), glm::vec3(0, 0, 1));
    }
}

int SoapCutter::TimeInLevelSec() const {
    return static_cast<int>(std::floor(Time::timeSinceLevelLoad - static_cast<double>(levelStartTime_)));
}

void SoapCutter::GetSlice(int stageIndex) {
    if (GC) GC->CurrentSoapStage = stageIndex;
    // The clock behind the pay starts with the first layer, so time spent before it does not lower
    // the coins.
    if (stageIndex == 0) levelStartTime_ = static_cast<float>(Time::timeSinceLevelLoad);
    if (ySlices < 2 || !obj) return;
    if (stageIndex >= static_cast<int>(ySlicingPlanes.size())) {
        // The last layer is the whole remaining block, diced without a layer cut.
        obj->IsSoapParticle = false;
        slicing_ = StartRoutine(SliceUpperStage(&obj->gameObject()));
        return;
    }
    obj->NewSliceId();
    if (!obj->IsSliceable()) return;
    obj->IsSoapParticle = false;
    if (const auto* blockRenderer = obj->GetComponent<MeshRenderer>();
        blockRenderer && !blockRenderer->materials.empty())
        obj->defaultSliceMaterial = blockRenderer->materials[0];
    const cPlane& plane = ySlicingPlanes[static_cast<size_t>(stageIndex)];
    // The layer is cut into strips and the strips into cells next: its cut face gets edges along those cuts.
    std::vector<Plane> gridCuts;
    AppendWorldPlanes(xSlicingPlanes, gridCuts);
    AppendWorldPlanes(zSlicingPlanes, gridCuts);
    obj->SliceAsync(plane.position, plane.normal, gridCuts);
}

// Jumping to the last index makes the next CheckForNextStage end the level: with 5 layers and a
// miss on layer 2, currentStage becomes 4 here and 5 there.
void SoapCutter::LayerCutMissed() {
    // Nothing lies above the layer plane any more: what is left is diced as the last layer.
    currentStage = ySlices - 1;
    if (GC) GC->CurrentSoapStage = currentStage;
    if (!obj) return;
    obj->IsSoapParticle = false;
    slicing_ = StartRoutine(SliceUpperStage(&obj->gameObject()));
}

void SoapCutter::CheckForNextStage() {
    // After the last layer currentStage equals ySlices; a further call must not pay or complete
    // the level again.
    if (currentStage > ySlices - 1) return;
    currentStage += 1;
    const int k = currentStage;
    // The index is already advanced, so the first layer pays with factor 1, not 0.
    PayStage(k);
    if (k > ySlices - 1) {
        GameController::EXP += GameController::CURRENTSCORE / 2;
        if (GC) GC->UpdateExpTextAndBar();
        if (knife) knife->CantCut();
        if (GC) GC->BeginLevelCompleteProcess();
        return;
    }
    GetSlice(k);
    LowerKnife(k);
}

void SoapCutter::CountCellGone(bool scores, int layer) {
    if (!GC) return;
    if (scores) {
        GameController::CURRENTSCORE += 1;
        GC->UpdateCurrentScoreText();
    }
    // A cell of a layer already done, still falling when the next one began, is not one of this layer's.
    if (layer != currentStage) return;
    GC->CurrentStageSoapParticlesCut += 1;
    GC->UpdateGameLevelProgressFillerBar(0.0f);
    const int remaining = GC->TotalSoapParticlesCurrentStage - GC->CurrentStageSoapParticlesCut;
    // The comparison is strict: with 100 cells and a threshold of 15, the 86th cell gone leaves 14
    // and sets the flag.
    if (remaining < GC->TargetSoapHitParticlesThreshold && knife) knife->CheckSoapStageOnReset = true;
}

void SoapCutter::PayStage(int stage) {
    const int t = TimeInLevelSec();
    // Two layers ending within one whole second pay as if the layer took one second.
    const int elapsed = std::max(t - PreviousStageTime, 1);
    PreviousStageTime = t;
    // Stage 2 with multiplier 10, done in 8 seconds, pays 2 * 10 * 1.25 = 25 coins; the cast below
    // drops any fraction.
    const float pay = static_cast<float>(stage) * static_cast<float>(NewStageCoinMultiplier) *
                      (1.0f / static_cast<float>(elapsed) * 10.0f);
    if (GC) GC->UpdateCoinsWithoutSaving(GameController::COINS + static_cast<int>(pay));
}

float SoapCutter::LayerPlaneHeight() const {
    return ySlicingPlanes.empty() ? initialBounds.max.y : ySlicingPlanes[0].position.y;
}

void SoapCutter::LowerKnife(int stage) {
    if (!knife || ySlices <= 0) return;
    const float h = initialBounds.Size().y / static_cast<float>(ySlices);
    // The middle of the layer: with layers 2 high and the first plane at y 2, stage 0 gives 3 and
    // stage 1 gives 1.
    knife->SetTargetElevation(LayerPlaneHeight() - h * static_cast<float>(stage) + h * 0.5f);
}

// Called after each layer is diced but acts only the first time; from then on LowerKnife sets the
// height.
void SoapCutter::ConfigureKnife() {
    if (!first) return;
    first = false;
    if (!knife || ySlices <= 0) return;
    const Bounds bounds = renderer_ ? renderer_->WorldBounds() : initialBounds;
    knife->CanCut(LayerPlaneHeight() + bounds.Size().y / static_cast<float>(ySlices) * 0.5f);
}

}  // namespace bw
