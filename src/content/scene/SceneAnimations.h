#pragma once
#include <memory>

namespace bw {

class AnimatorController;
class CanvasGroup;

// The scene's own animations beside the common panel pop-in.
// White layer fading out; at its end `group` stops taking input.
std::shared_ptr<AnimatorController> MakeFadeInController(CanvasGroup* group);
// Name box popping in (taking input from then on) and out on "close".
std::shared_ptr<AnimatorController> MakeNameBoxController(CanvasGroup* group);
// A gentle, endless grow-and-shrink that invites a tap.
std::shared_ptr<AnimatorController> MakePulseController();
// The level-up message: pops in, holds, fades away within the time the controller shows it.
std::shared_ptr<AnimatorController> MakeLevelUpController();

}  // namespace bw
