#pragma once

namespace bw {

// The request to rate the game, as the return to the gallery after a level asks for it. The rating prompt
// implements it.
class RatingPrompt {
public:
    // Counts the return and opens the prompt when its turn has come (never once rated or declined for good).
    virtual void CheckRateBoxAfterGameEnd() = 0;

protected:
    ~RatingPrompt() = default;
};

}  // namespace bw
