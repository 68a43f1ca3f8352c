/*
 * Turns a Cancel press into a tap on the latest-built back control that accepts it, or else into a
 * pause. The search ends at the first tap that succeeds, so one press closes one box. Presses are
 * ignored during text entry.
 */
#include "interface/BackShortcut.h"

#include "interface/PauseMenu.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

namespace bw {

void BackShortcut::OnEnable() { controls.UI.Enable(); }

void BackShortcut::OnDisable() { controls.UI.Disable(); }

void BackShortcut::Update() {
    if (!controls.UI.Cancel().WasPressedThisFrame() || InputField::Focused()) return;
    EventSystem* events = EventSystem::Current();
    if (!events) return;
    // Boxes built later open over those built earlier.
    for (auto control = BackControls.rbegin(); control != BackControls.rend(); ++control) {
        if (*control && events->TapElement(**control)) return;
    }
    if (Pause) Pause->Pause();
}

}  // namespace bw
