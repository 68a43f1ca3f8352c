/*
 * Changes the switch by click or from code, and slides the knob in Update until the move time is
 * over. Clicks before Start are ignored.
 */
#include "interface/components/ToggleSlider.h"

#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace bw {

void ToggleSlider::SetState(bool value) {
    // Must come before the assignment: UpdateGraphics compares with the old state, and equal
    // values would start no slide.
    UpdateGraphics(value);
    _state = value;
}

void ToggleSlider::UpdateGraphics(bool newVal) {
    if (sliderImage) sliderImage->color = newVal ? toggledColor : normalColor;
    isMove = _state != newVal;
    lastMove = static_cast<float>(Time::time);
}

void ToggleSlider::OnPointerClick(const PointerEventData&) {
    if (!listening_) return;
    UpdateGraphics(!_state);
    _state = !_state;
    // Raised after the state is stored, so a listener that calls state() gets the new value.
    OnToggle.Invoke(_state);
}

void ToggleSlider::Update() {
    if (!isMove) return;
    // A move time of zero or less gives 1, which finishes the slide in a single step.
    const float u = moveTime > 0.0f ? (static_cast<float>(Time::time) - lastMove) / moveTime : 1.0f;
    // The state is already the new one here, so switching on slides from -xOffset to xOffset.
    const float from = _state ? -xOffset : xOffset;
    const float w = glm::smoothstep(0.0f, 1.0f, u);
    if (RectTransform* knob = knobImage ? knobImage->rectTransform() : nullptr) {
        knob->anchoredPosition = glm::vec2(glm::mix(from, -from, w), 0.0f);
    }
    // smoothstep clamps its input, so the knob has landed exactly on its end when the slide stops.
    isMove = u < 1.0f;
}

}  // namespace bw
