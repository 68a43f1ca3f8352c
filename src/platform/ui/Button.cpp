/*
 * Invokes onClick on a click and scales the object while it is held. Pointer events only set
 * pressed_; Update() moves pressAmount_ towards 1 or 0 and derives the scale from it. It uses
 * unscaled time, so the animation also runs while timeScale is 0.
 */
#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace bw {

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    // Taken only when fully released: a new press during the release animation would otherwise
    // store a half-pressed scale as the resting one.
    if (pressAmount_ == 0.0f) restScale_ = transform().localScale;
    pressed_ = true;
}

void Button::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::Update() {
    const float target = pressed_ ? 1.0f : 0.0f;
    if (pressAmount_ == target) return;
    const float step = pressSeconds > 0.0f ? Time::unscaledDeltaTime / pressSeconds : 1.0f;
    pressAmount_ = pressed_ ? std::min(1.0f, pressAmount_ + step) : std::max(0.0f, pressAmount_ - step);
    // Fast at first, then slowing: a pressAmount_ of 0.5 gives 0.75, so a pressedScale of 0.9
    // shows 0.925 of the resting scale.
    const float eased = 1.0f - (1.0f - pressAmount_) * (1.0f - pressAmount_);
    transform().localScale = restScale_ * (1.0f + (pressedScale - 1.0f) * eased);
}

void Button::OnDisable() {
    // Update() may not run again to finish the release, so the scale is put back at once.
    if (pressAmount_ > 0.0f) transform().localScale = restScale_;
    pressed_ = false;
    pressAmount_ = 0.0f;
}

}  // namespace bw
