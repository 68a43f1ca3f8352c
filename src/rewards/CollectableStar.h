#pragma once
#include <optional>

#include "platform/physics/Physics.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Animator;

// A star hidden in a toy, just under its skin. Once a cut lays it open so that the main camera sees it,
// it flies up in front of the camera, turns to face it, plays its collect animation and counts.
class CollectableStar : public Cloneable<CollectableStar> {
public:
    std::optional<RaycastHit> hitInfo;  // the last visibility ray's hit
    unsigned layermask = kAllLayers;    // what the visibility ray can hit: the toy's pieces and the stars
    Ref<Animator> Anim;                 // trigger "collect"

    static constexpr float kRayLength = 1000.0f;
    static constexpr float kInFrontOfCamera = 3.5f;
    static constexpr float kTurnRate = 0.5f;
    static constexpr float kTurnSeconds = 2.0f;
    static constexpr float kCollectSeconds = 1.7f;
    static constexpr float kKnifeBackSeconds = 1.3f;
    static constexpr float kCountedSeconds = 0.2f;

    // Called by the spawn manager a moment after each scoring cut.
    void CastRayToCheckVisibility();
    Routine FoundStar_LookAtCam();
    Routine FoundStar_Next();
    // True from the moment the camera saw the star until it is gone.
    bool Found() const { return found_; }

private:
    bool found_ = false;
};

}  // namespace bw
