#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "presentation/PlayerInputActions.h"

namespace bw {

class GameObject;

// The knife's controls for a keyboard or a game pad: Space (or the pad's top button) taps the cutting
// direction switch, E and Q (or the shoulder buttons) the knife's two move buttons. Each presses its
// control as a finger would, so nothing happens while the control is hidden, disabled or covered.
class KnifeShortcuts : public Component {
public:
    PlayerInputActions controls;
    Ref<GameObject> SwitchDirection;
    Ref<GameObject> MoveFrontButton;
    Ref<GameObject> MoveBackButton;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace bw
