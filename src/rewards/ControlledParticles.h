#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class RectTransform;

// With the TriggerRect2D on its object: an object tagged "Coin" that enters the rectangle bursts into a
// coin flight to targetForParticles.
class ControlledParticles : public Component {
public:
    Ref<RectTransform> targetForParticles;

    static constexpr const char* kCoinTag = "Coin";

protected:
    void Awake() override;

private:
    void Entered(int pointId) const;
};

}  // namespace bw
