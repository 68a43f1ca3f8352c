#include "content/models/SdfGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bw {
namespace {

constexpr float kUnset = std::numeric_limits<float>::infinity();
// Zero would put a vertex on a node and a triangle of no area; nudge it outside instead.
constexpr float kNearZero = 1e-7f;
// Shapes are built from round numbers; shifting the lattice by an odd fraction of a cell keeps their
// flat faces off the nodes, where many vertices would share one position and resist simplification.
constexpr float kLatticeShift = 0.3183f;

}  // namespace

SdfGrid::SdfGrid(const Sdf& sdf, int cellsAlongLongest) {
    Bounds bounds = sdf.ConservativeBounds();
    glm::vec3 size = bounds.Size();
    float longest = std::max(size.x, std::max(size.y, size.z));
    cell_ = std::max(longest, 1e-3f) / static_cast<float>(std::max(cellsAlongLongest, 4));
    // Two cells of air on every side keep the surface off the lattice's edge, so the mesh closes.
    origin_ = bounds.min - (2.0f + kLatticeShift) * cell_;
    glm::ivec3 cells = glm::ivec3(glm::ceil(size / cell_)) + 5;
    blocks_ = (cells + kBlock - 1) / kBlock;
    nodes_ = blocks_ * kBlock + 1;
    values_.assign(static_cast<size_t>(nodes_.x) * nodes_.y * nodes_.z, kUnset);

    const float halfDiagonal = 0.5f * std::sqrt(3.0f) * kBlock * cell_;
    std::vector<float> blockCentreValue;
    std::vector<glm::ivec3> skipped;
    for (int bz = 0; bz < blocks_.z; ++bz)
        for (int by = 0; by < blocks_.y; ++by)
            for (int bx = 0; bx < blocks_.x; ++bx) {
                glm::ivec3 block(bx, by, bz);
                glm::vec3 centre = origin_ + (glm::vec3(block) + 0.5f) * (kBlock * cell_);
                float d = sdf.Distance(centre);
                // Fields built from smooth blends are not exact distances: keep a margin.
                if (std::abs(d) > 1.5f * halfDiagonal + cell_) {
                    skipped.push_back(block);
                    blockCentreValue.push_back(d);
                } else {
                    SampleBlock(sdf, block);
                }
            }
    for (size_t i = 0; i < skipped.size(); ++i) FillBlock(skipped[i], blockCentreValue[i]);
}

void SdfGrid::SampleBlock(const Sdf& sdf, glm::ivec3 block) {
    glm::ivec3 first = block * kBlock;
    for (int z = first.z; z <= first.z + kBlock; ++z)
        for (int y = first.y; y <= first.y + kBlock; ++y)
            for (int x = first.x; x <= first.x + kBlock; ++x) {
                float& value = values_[Index(x, y, z)];
                if (value != kUnset) continue;
                value = sdf.Distance(NodePosition(x, y, z));
                if (std::abs(value) < kNearZero) value = kNearZero;
                ++sampled_;
            }
}

void SdfGrid::FillBlock(glm::ivec3 block, float value) {
    glm::ivec3 first = block * kBlock;
    for (int z = first.z; z <= first.z + kBlock; ++z)
        for (int y = first.y; y <= first.y + kBlock; ++y)
            for (int x = first.x; x <= first.x + kBlock; ++x) {
                float& v = values_[Index(x, y, z)];
                if (v == kUnset) v = value;
            }
}

}  // namespace bw
