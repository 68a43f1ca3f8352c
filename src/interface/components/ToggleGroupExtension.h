#pragma once

namespace bw {

class Toggle;
class ToggleGroup;

// Looks up the chosen toggle of a group.
struct ToggleGroupExtension {
    // The first toggle of the group that is on, or null (also for a null group, with a log line).
    static Toggle* GetActive(const ToggleGroup* aGroup);
};

}  // namespace bw
