#pragma once
#include <memory>

#include "core/GameModes.h"

namespace bw {

struct Texture;

// The offer, after a toy's first completion, to play it again at double size. The level end implements it.
class RepeatOffer {
public:
    // icon: the toy's picture for the modes other than soap (may be null).
    virtual void StartLevelCompleteDialogue(GameModes mode, std::shared_ptr<Texture> icon) = 0;
    // Stops the countdown that would go on to the summary by itself.
    virtual void StopCountdown() = 0;

protected:
    ~RepeatOffer() = default;
};

}  // namespace bw
