#pragma once
#include <span>
#include <vector>

#include "platform/render/gl/GlDrawItem.h"

namespace bw::gl {

// A pass drawn over several calls, so that no frame does much of it: call `index` of `count` draws the
// items whose indices start in its share of the pass's indices, in the pass's order; the calls together
// draw what one call would.
struct DrawPart {
    int index = 0;
    int count = 1;
    bool first() const { return index == 0; }
    bool last() const { return index + 1 >= count; }
};

// The items of `ordered` that fall to `part`, in order; an item drawn in a batch weighs the batch's indices.
std::vector<const DrawItem*> ItemsOfPart(std::span<const DrawItem* const> ordered, DrawPart part);
// A batch is drawn once, whole, where the first of its members comes: the later members are dropped.
void DropRepeatedBatches(std::vector<const DrawItem*>& items);
// How many parts of at most `indicesPerPart` indices the items make (one at least).
int PartsFor(std::span<const DrawItem* const> ordered, size_t indicesPerPart);

}  // namespace bw::gl
