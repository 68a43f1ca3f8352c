/*
 * Polls three input actions each frame and forwards a fresh press as a UI tap on the paired
 * control, never calling the knife directly. The action map is enabled and disabled together with
 * the component.
 */
#include "cutting/KnifeShortcuts.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

namespace bw {
namespace {

// An unassigned control or the lack of a current event system drops the press silently.
void PressIfPressed(const InputAction& action, const Ref<GameObject>& control) {
    EventSystem* events = EventSystem::Current();
    if (action.WasPressedThisFrame() && control && events) events->TapElement(*control);
}

}  // namespace

void KnifeShortcuts::OnEnable() { controls.Player.Enable(); }

void KnifeShortcuts::OnDisable() { controls.Player.Disable(); }

void KnifeShortcuts::Update() {
    // Letters typed into a name are not moves.
    if (InputField::Focused()) return;
    PressIfPressed(controls.Player.SwitchDirection(), SwitchDirection);
    PressIfPressed(controls.Player.MoveKnifeForward(), MoveFrontButton);
    PressIfPressed(controls.Player.MoveKnifeBack(), MoveBackButton);
}

}  // namespace bw
