#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "content/models/Sdf.h"

namespace bw {

// Field values on a regular lattice of nodes around a shape. Only blocks of cells that the surface may
// cross are sampled exactly; nodes elsewhere hold a value of the right sign. No node is exactly zero.
class SdfGrid {
public:
    // `cellsAlongLongest` cells span the longest side of the shape's bounds.
    SdfGrid(const Sdf& sdf, int cellsAlongLongest);

    glm::ivec3 NodeCount() const { return nodes_; }
    float CellSize() const { return cell_; }
    float Value(int x, int y, int z) const { return values_[Index(x, y, z)]; }
    glm::vec3 NodePosition(int x, int y, int z) const { return origin_ + glm::vec3(x, y, z) * cell_; }
    // Nodes sampled exactly (the rest were inferred from their block).
    size_t SampledNodes() const { return sampled_; }

private:
    static constexpr int kBlock = 8;

    size_t Index(int x, int y, int z) const {
        return (static_cast<size_t>(z) * nodes_.y + static_cast<size_t>(y)) * nodes_.x + static_cast<size_t>(x);
    }
    void SampleBlock(const Sdf& sdf, glm::ivec3 block);
    void FillBlock(glm::ivec3 block, float value);

    glm::vec3 origin_{0.0f};
    float cell_ = 1.0f;
    glm::ivec3 blocks_{0};
    glm::ivec3 nodes_{0};
    std::vector<float> values_;
    size_t sampled_ = 0;
};

}  // namespace bw
