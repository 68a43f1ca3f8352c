/*
 * Sets the column's width from its parent's current size on each Fit.
 */
#include "interface/components/PortraitColumn.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace bw {

void PortraitColumn::Fit() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    const auto* parent = rect ? dynamic_cast<const RectTransform*>(rect->parent()) : nullptr;
    if (!parent) return;
    const glm::vec2 room = parent->RectSize();
    const float width = std::min(room.x, room.y * MaxWidthToHeight);
    rect->Stretch();
    // Measured against the stretched width: in a 1600 by 900 parent the column is 506.25 wide, so
    // this becomes -1093.75.
    rect->sizeDelta.x = width - room.x;
}

}  // namespace bw
