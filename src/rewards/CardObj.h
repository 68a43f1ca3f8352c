#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Animator;
class Camera;
class CanvasGroup;
class GameObject;
class HingeJoint;
class Rigidbody;
class Transform;

// One card of the daily card game, hanging on a motorised hinge. Its face (the amount and the control the
// player taps) lies on an interface canvas of its own that follows the card across the screen.
class CardObj : public Cloneable<CardObj> {
public:
    int AmountToBeRewarded = 0;
    Ref<HingeJoint> Joint;
    Ref<Rigidbody> Rbd;
    Ref<Animator> Anim;
    Ref<CanvasGroup> Canvas;
    Ref<Transform> CardTransform;
    Ref<GameObject> CardSelectedPS, CardCoinPS;
    // The camera that draws the card; the face is laid over the card as that camera sees it.
    Ref<Camera> FaceCamera;
    // The spin the motor drives: degrees per second about the hinge, and the torque it may use (N·m).
    float SpinSpeed = 900.0f;
    float SpinForce = 4.0f;

    // Names of the parts inside a card's tree, by which a card (and a copy of one) finds its own.
    static constexpr const char* kVisualName = "Visual";
    // The face is the face canvas's first child.
    static constexpr const char* kFaceCanvasName = "FaceCanvas";
    static constexpr const char* kSelectedName = "CardSelectedPS";
    static constexpr const char* kCoinsName = "CardCoinPS";
    // The face's size in canvas units when the card is this far from the camera.
    static constexpr float kFaceDistance = 10.0f;

    // The hinge motor spins the card, or (false) brakes it round to rest with its back to the player.
    void SetSpinning(bool spinning);
    // Takes the parts from the card's own tree.
    void FindParts();

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    bool settling_ = false;
};

}  // namespace bw
