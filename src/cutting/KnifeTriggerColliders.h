#pragma once
#include <glm/glm.hpp>

#include "core/GameModes.h"
#include "core/links/Knife.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class CuttingPlane;
class KnifeControl;
class SpawnManager;

// On the blade's trigger volume: arms and requests plane cuts as the blade passes through a piece, drives
// the knife's enter, slicing and table-hit volumes, and sprays soap powder while soap is scraped.
class KnifeTriggerColliders : public Cloneable<KnifeTriggerColliders>, public KnifeSounds {
public:
    Ref<KnifeControl> Knf;
    Ref<SpawnManager> SpwnMgr;
    Ref<CuttingPlane> Slicer;
    bool TriedToSlice = false;
    // Squared length (world units²) of the longest possible pass through the piece entered.
    float PossibleMaxDistanceSqrd_H = 0.0f;
    glm::vec3 EntryPoint_H{0.0f};
    glm::vec3 MaxExitPoint_H{0.0f};

    // Share of the longest possible squared pass after which the horizontal blade cuts (about 71 % of the
    // length).
    static constexpr float kCutAtSquaredShare = 0.5f;
    uint8_t ContactCallsAnswered() const override { return kTriggerEnterCall | kTriggerStayCall | kTriggerExitCall; }

    void ResetKnifeSounds() override;

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void EnterPiece(GameObject& piece);
    void StayInPiece(GameObject& piece);
    void ArmHorizontalPass(GameObject& piece);
    void SetSoapPowder(bool scraping);
    GameModes Mode() const;
};

}  // namespace bw
