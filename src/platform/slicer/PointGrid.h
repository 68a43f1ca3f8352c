#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace bw {

// A uniform grid over a fixed set of 2D points, for "which points lie in this box" in about constant time.
// The ear clipper asks it for the corners that could spoil an ear; long straight runs of cut points made by
// earlier cuts would otherwise make every ear test walk them all.
class PointGrid {
public:
    // `items` are caller ids, `positions[i]` the point of items[i]. Replaces what was there.
    void Build(std::span<const uint32_t> items, std::span<const glm::dvec2> positions);

    // Calls visit(id) for every point in a cell the box [lo, hi] overlaps (a superset of the points inside);
    // stops early and returns false when visit returns false.
    template <typename Visit>
    bool ForEachNear(const glm::dvec2& lo, const glm::dvec2& hi, Visit visit) const {
        if (items_.empty()) return true;
        const glm::ivec2 first = CellOf(lo), last = CellOf(hi);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const uint32_t cell = static_cast<uint32_t>(y * size_.x + x);
                for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                    if (!visit(items_[k])) return false;
                }
            }
        }
        return true;
    }

private:
    glm::ivec2 CellOf(const glm::dvec2& p) const;

    glm::dvec2 origin_{0.0};
    glm::dvec2 scale_{0.0};  // cells per unit
    glm::ivec2 size_{1, 1};
    std::vector<uint32_t> cellStart_;
    std::vector<uint32_t> items_;  // sorted by cell
    std::vector<uint32_t> cellOf_;
};

}  // namespace bw
