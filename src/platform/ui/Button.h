#pragma once
#include <glm/glm.hpp>

#include "platform/ui/Event.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace bw {

// A tappable control. While held it eases its transform's scale down to pressedScale and back after
// release (real time), so the renderer shows the press through the scale alone.
class Button : public Cloneable<Button, Selectable>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    Event<> onClick;
    float pressedScale = 0.95f;
    float pressSeconds = 0.08f;  // time to go fully down or back up

    bool isPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool pressed_ = false;
    float pressAmount_ = 0.0f;  // 0 at rest, 1 fully pressed
    glm::vec3 restScale_{1.0f};
};

}  // namespace bw
