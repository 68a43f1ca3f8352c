/*
 * Spins a card by its hinge motor, brakes it to rest, and keeps its flat face laid over it on
 * screen. SetSpinning picks the mode; when braking, FixedUpdate recomputes the motor speed from
 * the hinge angle at every physics step. LateUpdate then projects the card's position through
 * FaceCamera to place and scale the face.
 */
#include "rewards/CardObj.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace bw {
namespace {

// The brake: degrees per second of turn asked for each degree away from rest, at most kMaxSettleSpeed.
constexpr float kSettleGain = 6.0f;
constexpr float kMaxSettleSpeed = 360.0f;
constexpr float kSettleForce = 0.6f;

// Maps an angle to -180..180 so the brake takes the shorter way round: 350 becomes -10, which asks
// for +60 degrees per second.
float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

}  // namespace

// A copy of a card holds the parts of the card it was copied from: it takes its own.
void CardObj::Awake() { FindParts(); }

// A part that is missing from the tree leaves its reference null, and the users of these parts
// test for that.
void CardObj::FindParts() {
    GameObject& card = gameObject();
    Joint = card.GetComponent<HingeJoint>();
    Rbd = card.GetComponent<Rigidbody>();
    Anim = card.GetComponent<Animator>();
    CardTransform = transform().Find(kVisualName);
    Transform* faces = transform().Find(kFaceCanvasName);
    Transform* face = faces && faces->childCount() > 0 ? faces->GetChild(0) : nullptr;
    Canvas = face ? face->gameObject().GetComponent<CanvasGroup>() : nullptr;
    Transform* selected = transform().Find(kSelectedName);
    CardSelectedPS = selected ? &selected->gameObject() : nullptr;
    Transform* coins = transform().Find(kCoinsName);
    CardCoinPS = coins ? &coins->gameObject() : nullptr;
}

void CardObj::SetSpinning(bool spinning) {
    settling_ = !spinning;
    HingeJoint* joint = Joint.Get();
    if (!joint) return;
    // The motor stays on in both modes, since braking is done by driving it back towards angle 0.
    joint->useMotor = true;
    if (spinning) joint->motor = {.targetVelocity = SpinSpeed, .force = SpinForce};
}

void CardObj::FixedUpdate() {
    HingeJoint* joint = Joint.Get();
    if (!settling_ || !joint) return;
    // The speed falls with the remaining angle, so the card eases into rest. From 60 degrees
    // outwards the limit of 360 applies.
    joint->motor.targetVelocity = std::clamp(-Wrapped(joint->angle()) * kSettleGain, -kMaxSettleSpeed, kMaxSettleSpeed);
    joint->motor.force = kSettleForce;
}

void CardObj::LateUpdate() {
    const Camera* camera = FaceCamera.Get();
    CanvasGroup* face = Canvas.Get();
    const Transform* visual = CardTransform.Get();
    if (!camera || !face || !visual) return;
    auto* rect = dynamic_cast<RectTransform*>(&face->transform());
    const ::bw::Canvas* root = ::bw::Canvas::RootOf(face->gameObject());
    const glm::vec3 screen = camera->WorldToScreenPoint(visual->position());
    // A card at or behind the camera plane has no usable screen place, and the division by depth
    // below needs a positive value.
    if (!rect || !root || screen.z <= 0.0f) return;
    rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect->anchoredPosition = root->ScreenToCanvas({screen.x, screen.y});
    // At depth 20 the face is drawn at half size, at depth 5 at double size.
    const float scale = kFaceDistance / screen.z;
    rect->localScale = {scale, scale, 1.0f};
}

}  // namespace bw
