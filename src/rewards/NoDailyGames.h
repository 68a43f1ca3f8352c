#pragma once
#include "core/links/DailyGames.h"
#include "core/links/GiftDisplays.h"
#include "platform/scene/Component.h"

namespace bw {

// The game before its daily games exist: their gallery buttons stay closed, so no sponsor break can be
// bought for them, no wheel spins, and these calls never come. The fortune wheel and the card game take
// its place.
class NoDailyGames : public Component, public DailyGames, public WheelGifts {
public:
    void SpinCards() override {}
    void TurnWheelAfterWatchingAd() override {}
    void SetGiftBoxForAward(GiftPictures /*pictures*/, int /*Identifier*/, int /*type*/) override {}
    Routine ShowAlreadyUnlockedBox(int /*rewardCoins*/, std::string /*Message*/) override { co_return; }
};

}  // namespace bw
