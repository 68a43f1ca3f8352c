#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Toggle;

// Keeps at most one of its toggles on (exactly one when allowSwitchOff is false and one was turned on).
class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    bool allowSwitchOff = false;

    // Toggles that are on, in the order they registered.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    // Registered toggles whose group is still this one, in order.
    std::vector<Toggle*> RegisteredToggles() const;
    void SetAllTogglesOff(bool notify = true);

    // Called by Toggle.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool IsRegistered(const Toggle* toggle) const;
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool notify);

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace bw
