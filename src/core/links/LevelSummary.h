#pragma once

namespace bw {

// The level summary as the controller opens and leaves it. The level end implements it.
class LevelSummary {
public:
    // Fills the summary: the knife at rest, a mascot, a closing line and the totals counting up.
    virtual void SetRandomGameEndBoxUI() = 0;
    // Silences the counting sound when the player leaves the summary.
    virtual void StopCountingSound() = 0;

protected:
    ~LevelSummary() = default;
};

}  // namespace bw
