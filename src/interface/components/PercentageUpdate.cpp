/*
 * Reads the bar's fill each frame and rewrites the label, doing nothing unless both references are
 * set.
 */
#include "interface/components/PercentageUpdate.h"

#include <string>

namespace bw {

void PercentageUpdate::LateUpdate() {
    if (!Filler || !Percentage) return;
    const float fill = Filler->fillAmount();
    Percentage->text = fill >= 1.0f ? "Play" : std::to_string(static_cast<int>(fill * 100.0f)) + "%";
}

}  // namespace bw
