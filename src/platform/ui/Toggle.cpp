/*
 * Keeps a toggle's state and its group membership in step. Each change of state goes through Set,
 * which syncs membership, lets the group refuse, and only then redraws and reports.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace bw {

void Toggle::SetGroup(ToggleGroup* newGroup) {
    group = newGroup;
    SyncGroup();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() { SyncGroup(); }
void Toggle::Start() {
    SyncGroup();
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (registered_) registered_->UnregisterToggle(this);
    registered_.Reset();
}

void Toggle::SyncGroup() {
    ToggleGroup* wanted = IsActiveAndEnabled() ? group.Get() : nullptr;
    if (registered_ && (registered_.Get() != wanted || !registered_->IsRegistered(this))) {
        registered_->UnregisterToggle(this);
        registered_.Reset();
    }
    if (wanted && !wanted->IsRegistered(this)) {
        wanted->RegisterToggle(this);
        registered_ = wanted;
    }
}

void Toggle::Set(bool value, bool notify) {
    SyncGroup();
    ToggleGroup* g = registered_.Get();
    // If this toggle alone is on, a click returns here with graphic and event untouched.
    if (!value && isOn_ && g && !g->allowSwitchOff) {
        const auto on = g->ActiveToggles();
        if (on.size() == 1 && on.front() == this) return;  // the group keeps one on
    }
    if (value == isOn_) return;
    isOn_ = value;
    UpdateGraphic();
    // isOn_ is already true, so two toggles are on and the old one passes the check above when the
    // group turns it off.
    if (value && g) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(value);
}

void Toggle::UpdateGraphic() {
    if (graphic) graphic->SetEnabled(isOn_);
}

}  // namespace bw
