/*
 * Picks the first entry from the group's list of active toggles.
 */
#include "interface/components/ToggleGroupExtension.h"

#include "platform/core/Log.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace bw {

Toggle* ToggleGroupExtension::GetActive(const ToggleGroup* aGroup) {
    if (!aGroup) {
        log::Warning("ToggleGroupExtension::GetActive: no group given");
        return nullptr;
    }
    const std::vector<Toggle*> on = aGroup->ActiveToggles();
    // With several toggles on, the list's order decides; with none on, the null result is not
    // logged.
    return on.empty() ? nullptr : on.front();
}

}  // namespace bw
