#pragma once

namespace bw {

// The once-a-day games that a watched sponsor break starts.
class DailyGames {
public:
    virtual void SpinCards() = 0;
    virtual void TurnWheelAfterWatchingAd() = 0;

protected:
    ~DailyGames() = default;
};

}  // namespace bw
