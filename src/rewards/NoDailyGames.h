#pragma once
#include "core/links/DailyGames.h"
#include "platform/scene/Component.h"

namespace bw {

// The game before its daily games exist: their gallery buttons stay closed, so no sponsor break can be
// bought for them and these calls never come. The fortune wheel and the card game take its place.
class NoDailyGames : public Component, public DailyGames {
public:
    void SpinCards() override {}
    void TurnWheelAfterWatchingAd() override {}
};

}  // namespace bw
