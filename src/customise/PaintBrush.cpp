/*
 * Keeps the chosen colour, passes it and the special material index to the material processor when
 * there is one, and lets the painting tip show only for colour choices made well after start-up.
 */
#include "customise/PaintBrush.h"

#include "customise/ToyMaterialProcessor.h"
#include "platform/ui/Image.h"

namespace bw {

void PaintBrush::Start() { StartRoutine(ReleaseStartUpHold()); }

Routine PaintBrush::ReleaseStartUpHold() {
    co_await WaitSeconds(kStartUpHoldSeconds);
    AvoidInitialPaintTutTrigger = false;
}

void PaintBrush::SetColorOfBrush(const Image& ColorIcon) {
    ChosenPaintCol = ColorIcon.color;
    if (MatProc) MatProc->ChosenColor = ChosenPaintCol;
    // Tested before the next line clears the flag, so the choice that arms the tip does not show
    // it.
    if (!AvoidInitialPaintTutorialAutoSkip) Tut->Show_PlayAfterPaint();
    if (!AvoidInitialPaintTutTrigger) AvoidInitialPaintTutorialAutoSkip = false;
}

void PaintBrush::SetSpecialMatIndex(int SpIndex) {
    if (MatProc) MatProc->CurrentSpMatIndex = SpIndex;
}

void PaintBrush::ListLinks(LinkCheck& check) const { check.Need(Tut, "PaintBrush", "Tut"); }

}  // namespace bw
