#pragma once
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

// The animators inside a panel, on while the panel is shown and off while it is hidden.
class SetChildAnimators : public Cloneable<SetChildAnimators> {
public:
    bool StartDisable = true;  // switch them off before the first frame
    std::vector<Ref<Animator>> ChildAnimts;

    void SetChildAnimatorsRuntime(bool ShowingPanel);
    // Adds every animator on the object's descendants (inactive ones too), not its own.
    void GetChildAnimatorsEditor();

protected:
    void Start() override;
};

}  // namespace bw
