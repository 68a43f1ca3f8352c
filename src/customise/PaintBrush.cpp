#include "customise/PaintBrush.h"

#include "customise/ToyMaterialProcessor.h"
#include "platform/ui/Image.h"

namespace bw {

void PaintBrush::SetColorOfBrush(const Image& ColorIcon) {
    ChosenPaintCol = ColorIcon.color;
    if (MatProc) MatProc->ChosenColor = ChosenPaintCol;
}

void PaintBrush::SetSpecialMatIndex(int SpIndex) {
    if (MatProc) MatProc->CurrentSpMatIndex = SpIndex;
}

}  // namespace bw
