#pragma once
#include "platform/scene/Component.h"

namespace bw {

// On every generated soft-body piece: after kFreezeSeconds the piece stops being simulated and keeps its
// last shape.
class AutoSBDisable : public Cloneable<AutoSBDisable> {
public:
    static constexpr float kFreezeSeconds = 6.5f;

protected:
    void Start() override;

private:
    Routine FreezeLater();
};

}  // namespace bw
