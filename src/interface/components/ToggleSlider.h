#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"

namespace bw {

// A sliding on/off switch: the background takes the state's colour at once and the knob slides between
// -xOffset and +xOffset (horizontal anchored position) over moveTime seconds of game time.
class ToggleSlider : public Cloneable<ToggleSlider>, public IPointerClickHandler {
public:
    Ref<Image> sliderImage;
    glm::vec4 normalColor{0.5f, 0.5f, 0.5f, 1.0f};
    glm::vec4 toggledColor{0.0f, 1.0f, 0.0f, 1.0f};
    Ref<Image> knobImage;
    float xOffset = 16.0f;  // interface units
    float moveTime = 0.25f;
    float lastMove = 0.0f;  // game time at which the last change began
    bool isMove = false;
    Event<bool> OnToggle;  // a click by the player, with the new state; never raised by SetState

    bool state() const { return _state; }
    // From code: updates the graphics, no OnToggle.
    void SetState(bool value);
    // Colours the background for newVal and starts a slide when newVal differs from the state.
    void UpdateGraphics(bool newVal);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Start() override { listening_ = true; }
    void Update() override;

private:
    bool _state = false;
    bool listening_ = false;  // clicks count from the first frame on
};

}  // namespace bw
