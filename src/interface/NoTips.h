#pragma once
#include "core/links/Tutorial.h"
#include "platform/scene/Component.h"

namespace bw {

// The game before it has tips to show: every step counts as seen and tips are off, so nothing waits for a
// tip and none opens. The tutorial manager takes its place.
class NoTips : public Component, public Tutorial {
public:
    NoTips();

    void SetTipsInSettings(bool) override {}
    void Show_HowToPaint() override {}
    void Hide_PlayAfterPaint() override {}
    void Show_GamePlay_EndGame() override {}
};

}  // namespace bw
