#pragma once
#include <memory>
#include <string>

#include "platform/anim/AnimatorController.h"

namespace bw {

// The common panel pop-in, for an animator on the panel's own object (which carries the CanvasGroup).
// `open` is the default state: scale 0.85 -> 1.05 -> 1 and alpha 0 -> 1 in 0.3 s, then `idle`, which
// writes alpha 1 and scale 1 once and leaves them to code. `close` scales down with alpha to 0 in 0.2 s
// and stays there. Each state has a trigger of its own name that enters it from any other state.
std::shared_ptr<AnimatorController> MakePanelAnimatorController(std::string open, std::string close, std::string idle);

}  // namespace bw
