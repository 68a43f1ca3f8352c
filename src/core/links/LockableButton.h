#pragma once

namespace bw {

// A selection button of a table, knife or sky, as the themer's rows show it locked or open. The
// unlockable object implements it.
class LockableButton {
public:
    // Shows or hides the button's padlock and remembers whether a click selects or offers the unlock.
    virtual void InitializeUnlockable(bool unlocked) = 0;

protected:
    ~LockableButton() = default;
};

}  // namespace bw
