/*
 * Computes rectangles on demand from the parent chain; no result is cached, so a changed anchor or
 * size shows in the next call. Resolve builds the placement from the root down in canvas units,
 * CanvasRect turns it into corners, and WorldRect multiplies by the root canvas's scale to get
 * screen pixels.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"

namespace bw {

const RectTransform* RectTransform::ParentRect() const {
    return parent() ? dynamic_cast<const RectTransform*>(parent()) : nullptr;
}

RectTransform::Placement RectTransform::Resolve() const {
    const RectTransform* parentRect = ParentRect();
    if (!parentRect) {
        // A root fills its canvas (or, without one, the screen at the reference scale).
        const Canvas* canvas = gameObject().GetComponent<Canvas>();
        const glm::vec2 size = canvas ? canvas->CanvasSize() : Canvas::DefaultCanvasSize();
        return {glm::vec2(0.0f), glm::vec2(1.0f), Rect{0.0f, 0.0f, size.x, size.y}};
    }
    const Placement p = parentRect->Resolve();
    const glm::vec2 parentMin = p.local.min();
    const glm::vec2 parentSize = p.local.size();
    const glm::vec2 size = RectSize();
    // With the default anchors, pivot and size under a 1080 x 1920 root, the pivot lands at (540,
    // 960) and local becomes (-50, -50, 100, 100).
    const glm::vec2 anchorAtPivot = glm::mix(anchorMin, anchorMax, pivot);
    const glm::vec2 pivotInParent = parentMin + parentSize * anchorAtPivot + anchoredPosition;
    Placement own;
    own.origin = p.origin + p.scale * pivotInParent;
    own.scale = p.scale * glm::vec2(localScale);
    own.local = Rect{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    return own;
}

glm::vec2 RectTransform::RectSize() const {
    const RectTransform* parentRect = ParentRect();
    // Resolve asks for RectSize only when there is a parent, and this asks Resolve only when there
    // is none, so the two cannot loop.
    if (!parentRect) return Resolve().local.size();
    return (anchorMax - anchorMin) * parentRect->RectSize() + sizeDelta;
}

Rect RectTransform::CanvasRect() const {
    const Placement p = Resolve();
    const glm::vec2 a = p.origin + p.scale * p.local.min();
    const glm::vec2 b = p.origin + p.scale * p.local.max();
    // A negative scale swaps the corners, so they are sorted to keep width and height from going
    // negative.
    const glm::vec2 lo = glm::min(a, b);
    const glm::vec2 hi = glm::max(a, b);
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect RectTransform::WorldRect() const {
    const Canvas* root = Canvas::RootOf(gameObject());
    const float scale = root ? root->ScaleFactor() : Canvas::DefaultScaleFactor();
    const Rect r = CanvasRect();
    return Rect{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

glm::vec2 RectTransform::WorldScale() const { return Resolve().scale; }

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const RectTransform* parentRect = ParentRect();
    const glm::vec2 parentSize = parentRect ? parentRect->RectSize() : glm::vec2(0.0f);
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    // Stretched over a parent 1000 wide, a size of 900 gives 900 - 1 * 1000 = -100.
    sizeDelta[i] = size - (anchorMax[i] - anchorMin[i]) * parentSize[i];
}

void RectTransform::Stretch() {
    SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

}  // namespace bw
