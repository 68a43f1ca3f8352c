#pragma once

namespace bw {

class PlatformData;

// The tables, knives and skies as the random award reads and unlocks them. The themer implements it.
class Themes {
public:
    // The loaded choices and unlock flags; null until the record is loaded.
    virtual const PlatformData* Record() const = 0;
    // Unlock for good, save the record and refresh the item's selection row; nothing is selected.
    virtual void UnlockKnife(int iden) = 0;
    virtual void UnlockPlatform(int iden) = 0;
    virtual void UnlockEnvironment(int iden) = 0;

protected:
    ~Themes() = default;
};

}  // namespace bw
