/*
 * Answers which canvas and rectangle a graphic belongs to, what colour it has once canvas groups
 * fade it, and whether a screen point lands on it. Raycast checks the object's and the canvas
 * chain's state first, then tests rectangles in screen pixels.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SoftMask.h"

namespace bw {
namespace {

template <class M>
bool HasEnabled(const GameObject& o) {
    const M* m = o.GetComponent<M>();
    return m && m->enabled();
}

bool ClipsChildren(const GameObject& o) {
    return HasEnabled<Mask>(o) || HasEnabled<RectMask2D>(o) || HasEnabled<SoftMask>(o);
}

}  // namespace

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

glm::vec4 Graphic::EffectiveColor() const {
    return {color.r, color.g, color.b, color.a * CanvasGroup::GroupAlpha(gameObject())};
}

bool Graphic::Raycast(glm::vec2 screenPoint) const {
    const RectTransform* rect = rectTransform();
    if (!raycastTarget || !rect || !Canvas::RootOf(gameObject()) || !IsActiveAndEnabled()) return false;
    if (!Canvas::ChainTakesInput(gameObject())) return false;
    if (!rect->WorldRect().Contains(screenPoint)) return false;
    // The walk starts at the parent, so a mask on this object does not cut its own graphic.
    // Ancestors without a RectTransform are passed over.
    for (const Transform* t = rect->parent(); t; t = t->parent()) {
        const auto* clip = dynamic_cast<const RectTransform*>(t);
        if (clip && ClipsChildren(t->gameObject()) && !clip->WorldRect().Contains(screenPoint)) return false;
    }
    return true;
}

}  // namespace bw
