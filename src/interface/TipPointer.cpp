/*
 * Keeps a pointing picture beside its target, following it every frame. LateUpdate gets the tip
 * from TargetPoint, which prefers the interface Target over the world one, and places the picture
 * outward along Side. It hides through the group's alpha, as an inactive object would get no
 * further LateUpdate to show itself again.
 */
#include "interface/TipPointer.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace bw {
namespace {

bool Visible(const GameObject& object) { return object.activeInHierarchy() && CanvasGroup::GroupAlpha(object) > 0.01f; }

}  // namespace

void TipPointer::Awake() {
    group_ = GetComponent<CanvasGroup>();
    if (!group_) group_ = gameObject().AddComponent<CanvasGroup>();
    // Only a picture: the control it points at takes the taps.
    group_->interactable = false;
    group_->blocksRaycasts = false;
}

bool TipPointer::TargetPoint(glm::vec2& point) const {
    const auto* self = dynamic_cast<const RectTransform*>(&transform());
    if (self == nullptr) return false;
    if (Target) {
        if (!Visible(Target->gameObject())) return false;
        const Rect rect = Target->CanvasRect();
        // With centre (100, 50), size (40, 20) and Side (0, -1), the point is (100, 40), the
        // middle of the lower edge.
        point = rect.center() + Side * rect.size() * 0.5f;
        return true;
    }
    if (!WorldTarget || !ViewCamera || !WorldTarget->gameObject().activeInHierarchy()) return false;
    const glm::vec3 screen = ViewCamera->WorldToScreenPoint(WorldTarget->position() + WorldOffset);
    // A depth of zero or less means the target is not in front of the camera.
    if (screen.z <= 0.0f) return false;
    // Screen pixels to canvas units through this object's own pair of rectangles.
    const Rect pixels = self->WorldRect();
    const Rect units = self->CanvasRect();
    if (pixels.size().x <= 0.0f || units.size().x <= 0.0f) return false;
    point = glm::vec2(screen) * (units.size().x / pixels.size().x);
    return true;
}

void TipPointer::LateUpdate() {
    auto* self = dynamic_cast<RectTransform*>(&transform());
    const auto* parent = self != nullptr ? dynamic_cast<const RectTransform*>(self->parent()) : nullptr;
    glm::vec2 tip{0.0f};
    const bool shown = parent != nullptr && TargetPoint(tip);
    if (group_) group_->SetAlpha(shown ? 1.0f : 0.0f);
    if (!shown) return;
    const glm::vec2 side = glm::length(Side) > 0.0f ? glm::normalize(Side) : glm::vec2(0.0f, -1.0f);
    // The hand's centre stands half its length further out, along the side.
    const glm::vec2 centre = tip + side * (Gap + 0.5f * self->RectSize().y);
    const Rect area = parent->CanvasRect();
    const glm::vec2 scale = parent->WorldScale();
    // Anchored to the parent's lower left corner, so the position below counts from area.min().
    self->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    self->pivot = glm::vec2(0.5f);
    // Canvas units become the parent's local units: an offset of 200 at scale 2 gives 100. The
    // floor prevents a division by zero.
    self->anchoredPosition = (centre - area.min()) / glm::max(scale, glm::vec2(1e-4f));
}

}  // namespace bw
