#pragma once
#include "platform/scene/Component.h"

namespace bw {

// Receives the animation events of the tutorial's animated finger and moves the controller's knife.
class AnimateFingerGameplay : public Component {
public:
    void MoveForward();
    void MoveBackward();
    void RotateKnifeDirection();
};

}  // namespace bw
