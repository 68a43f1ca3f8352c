/*
 * Holds the members in registration order and reads which are on from the toggles themselves at
 * each call, so no separate record can go stale.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace bw {

std::vector<Toggle*> ToggleGroup::RegisteredToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_) {
        if (t && t->group == this) out.push_back(t.Get());
    }
    return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out = RegisteredToggles();
    std::erase_if(out, [](const Toggle* t) { return !t->isOn(); });
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Without this, the last toggle still on would refuse to go off in Toggle::Set.
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : RegisteredToggles()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = keep;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!IsRegistered(toggle)) toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // References that have become empty are dropped here as well.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

bool ToggleGroup::IsRegistered(const Toggle* toggle) const {
    return std::any_of(toggles_.begin(), toggles_.end(), [toggle](const Ref<Toggle>& t) { return t == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // The loop runs over a copied list, so a handler that changes membership does not upset it.
    for (Toggle* other : RegisteredToggles()) {
        if (other == toggle) continue;
        notify ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
    }
}

}  // namespace bw
