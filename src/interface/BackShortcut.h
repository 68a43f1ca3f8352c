#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "presentation/PlayerInputActions.h"

namespace bw {

class GameObject;
class PauseMenu;

// Escape (or the pad's right face button) backs out as a finger would: it taps the close or back control
// of the box or screen on top. A control that is hidden, disabled or covered is passed over. With no box
// open, it pauses the level being played.
class BackShortcut : public Component {
public:
    PlayerInputActions controls;
    // Every box's close control and every screen's back control, in the order they were built.
    std::vector<Ref<GameObject>> BackControls;
    Ref<PauseMenu> Pause;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace bw
