#include "platform/slicer/PointGrid.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

// About two points per cell; a bigger grid costs more to clear than it saves.
constexpr double kPointsPerCell = 2.0;
constexpr int kMaxCellsPerAxis = 128;

}  // namespace

void PointGrid::Build(std::span<const uint32_t> items, std::span<const glm::dvec2> positions) {
    items_.clear();
    if (items.empty()) return;
    glm::dvec2 lo = positions[0], hi = positions[0];
    for (const glm::dvec2& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const glm::dvec2 extent = hi - lo;
    const double longest = std::max(extent.x, extent.y);
    const int cells = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(items.size()) / kPointsPerCell)), 1,
                                 kMaxCellsPerAxis);
    // Square cells, so a run of points along either axis spreads over as many cells as it can.
    const double cellSize = longest > 0.0 ? longest / cells : 1.0;
    size_ = glm::ivec2(std::clamp(static_cast<int>(extent.x / cellSize) + 1, 1, kMaxCellsPerAxis),
                       std::clamp(static_cast<int>(extent.y / cellSize) + 1, 1, kMaxCellsPerAxis));
    origin_ = lo;
    scale_ = glm::dvec2(1.0 / cellSize);

    const auto cellCount = static_cast<size_t>(size_.x) * static_cast<size_t>(size_.y);
    cellStart_.assign(cellCount + 1, 0);
    cellOf_.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const glm::ivec2 c = CellOf(positions[i]);
        cellOf_[i] = static_cast<uint32_t>(c.y * size_.x + c.x);
        ++cellStart_[cellOf_[i] + 1];
    }
    for (size_t c = 0; c < cellCount; ++c) cellStart_[c + 1] += cellStart_[c];
    items_.resize(items.size());
    // Each cell's start serves as its fill cursor and ends on the next cell's start: shifted back below.
    for (size_t i = 0; i < items.size(); ++i) items_[cellStart_[cellOf_[i]]++] = items[i];
    for (size_t c = cellCount; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
    cellStart_[0] = 0;
}

glm::ivec2 PointGrid::CellOf(const glm::dvec2& p) const {
    const glm::dvec2 cell = glm::floor((p - origin_) * scale_);
    // Written so that a NaN lands in cell 0 rather than in an undefined conversion.
    auto clampAxis = [](double c, int size) { return c > 0.0 ? static_cast<int>(std::min(c, size - 1.0)) : 0; };
    return {clampAxis(cell.x, size_.x), clampAxis(cell.y, size_.y)};
}

}  // namespace bw
