#pragma once
#include "core/links/GraphicsQuality.h"
#include "platform/scene/Component.h"

namespace bw {

// The graphics quality before the game measures the machine: everything at full quality, shadows as they
// are. The frame-rate sampler takes its place.
class FullQuality : public Component, public GraphicsQuality {
public:
    void CheckForLowShadows(bool) override {}
};

}  // namespace bw
