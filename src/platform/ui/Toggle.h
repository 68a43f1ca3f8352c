#pragma once
#include "platform/scene/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace bw {

class ToggleGroup;

// An on/off control. A click flips it; in a group, turning one on turns the others off, and the last one
// on cannot be turned off unless the group allows it. The optional graphic is enabled only while on.
class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    Ref<ToggleGroup> group;  // registers itself when enabled, started or set; or call SetGroup
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);
    void SyncGroup();
    void UpdateGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> registered_;
};

}  // namespace bw
