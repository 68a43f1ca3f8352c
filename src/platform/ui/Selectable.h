#pragma once
#include "platform/scene/Component.h"

namespace bw {

// Base of the controls that take pointer input (Button, Toggle, InputField).
class Selectable : public Component {
public:
    bool interactable = true;

    // Its own flag, active and enabled, and every canvas group above allows interaction.
    bool IsInteractable() const;
};

}  // namespace bw
