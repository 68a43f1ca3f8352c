/*
 * Turns the safe area from pixels into anchor fractions of the screen.
 */
#include "interface/components/SafeArea.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bw {

void SafeArea::Awake() {
    Panel = dynamic_cast<RectTransform*>(&transform());
    const glm::vec4 area(Application::safeArea);
    const Rect r{area.x, area.y, area.z, area.w};
    if (r != LastSafeArea) ApplySafeArea(r);
}

void SafeArea::ApplySafeArea(const Rect& r) {
    const glm::vec2 screen(Application::screenSize);
    if (!Panel || screen.x <= 0.0f || screen.y <= 0.0f) {
        log::Warning("SafeArea on \"" + gameObject().name + "\": needs a RectTransform and a screen size");
        return;
    }
    // Recorded only once the checks have passed, so LastSafeArea never names an area that was not
    // applied.
    LastSafeArea = r;
    // A minimum y of 100 on a screen 2000 pixels high gives an anchor of 0.05.
    Panel->anchorMin = r.min() / screen;
    Panel->anchorMax = r.max() / screen;
}

}  // namespace bw
