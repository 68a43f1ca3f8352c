/*
 * Splits an ordered pass into parts by index count and lets a batch be drawn once. An item is
 * never cut: it falls whole to the part in which its first index lies, so the parts together hold
 * every item that has indices exactly once.
 */
#include "platform/render/gl/GlDrawPart.h"

#include <algorithm>

#include "platform/render/gl/GlBatchCache.h"

namespace bw::gl {
namespace {

size_t DrawnIndices(const DrawItem& item) {
    if (item.batch) return static_cast<size_t>(item.batch->indexCount);
    return item.mesh->subMeshes[item.subMesh].indexCount;
}

size_t TotalIndices(std::span<const DrawItem* const> ordered) {
    size_t total = 0;
    for (const DrawItem* item : ordered) total += DrawnIndices(*item);
    return total;
}

}  // namespace

std::vector<const DrawItem*> ItemsOfPart(std::span<const DrawItem* const> ordered, DrawPart part) {
    if (part.count <= 1) return {ordered.begin(), ordered.end()};
    const size_t total = std::max<size_t>(TotalIndices(ordered), 1);
    std::vector<const DrawItem*> chosen;
    size_t before = 0;
    for (const DrawItem* item : ordered) {
        // Items of 30, 60 and 30 indices in 2 parts start at 0, 30 and 90 of 120, which gives
        // parts 0, 0 and 1. A part can come out empty when one large item spans it.
        if (static_cast<int>(before * static_cast<size_t>(part.count) / total) == part.index) chosen.push_back(item);
        before += DrawnIndices(*item);
    }
    return chosen;
}

void DropRepeatedBatches(std::vector<const DrawItem*>& items) {
    std::vector<const GpuBatch*> drawn;
    // The list is captured by reference so that copies the algorithm makes of the predicate share
    // it.
    std::erase_if(items, [&drawn](const DrawItem* item) {
        if (!item->batch) return false;
        if (std::find(drawn.begin(), drawn.end(), item->batch) != drawn.end()) return true;
        drawn.push_back(item->batch);
        return false;
    });
}

int PartsFor(std::span<const DrawItem* const> ordered, size_t indicesPerPart) {
    const size_t total = TotalIndices(ordered);
    // Rounds up: 250 indices at 100 a part make (250 + 99) / 100 = 3.
    return static_cast<int>(std::max<size_t>((total + indicesPerPart - 1) / std::max<size_t>(indicesPerPart, 1), 1));
}

}  // namespace bw::gl
