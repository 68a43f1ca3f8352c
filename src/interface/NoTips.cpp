/*
 * Sets nine tutorial flags at construction, so those steps count as already shown.
 */
#include "interface/NoTips.h"

namespace bw {

NoTips::NoTips() {
    WelcomeGallery_Shown = MakeNewToy_Shown = ChooseToy_Shown = HowToPaint_Shown = true;
    Gameplay_V_Shown = Gameplay_H_Shown = Gameplay_Switch_Shown = Gameplay_SlideKnife_Shown = true;
    Gameplay_EndGame_Shown = true;
}

}  // namespace bw
