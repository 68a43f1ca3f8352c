/*
 * Turns a mesh into particles and surface triangles in slices of limited work. WeldVertices merges
 * vertices that share a grid cell into their average and notes the particle of each vertex;
 * CollectTriangles then maps the mesh's triangles onto those particles. stage_ picks which one
 * GenerateStep runs, and cursor_ carries the progress between calls, so the input mesh must not
 * change until generation is done.
 */
#include "platform/softbody/SoftbodySurfaceBlueprint.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Log.h"

namespace bw {
namespace {

constexpr float kMinimumSpacing = 1e-4f;

// Packs three cell indices into 21 bits each. Negative ones wrap: with a cell of 0.1, -0.05 falls
// in cell -1, stored as 0x1FFFFF. Keys are distinct within a span of 2^21 cells on each axis.
uint64_t CellKey(const glm::vec3& p, float cell) {
    auto axis = [cell](float v) {
        return static_cast<uint64_t>(static_cast<int64_t>(std::floor(v / cell)) & 0x1FFFFF);
    };
    return axis(p.x) | axis(p.y) << 21 | axis(p.z) << 42;
}

// Same key for the three rotations of a triangle, so duplicates of one face are dropped.
uint64_t TriangleKey(std::array<uint32_t, 3> t) {
    // Rotating keeps the winding: (5, 2, 9) and (9, 5, 2) both become (2, 9, 5), while the
    // opposite face (2, 5, 9) keeps its own key.
    std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
    return static_cast<uint64_t>(t[0]) | static_cast<uint64_t>(t[1]) << 21 | static_cast<uint64_t>(t[2]) << 42;
}

}  // namespace

SoftbodySurfaceBlueprint::SoftbodySurfaceBlueprint(MeshPtr inputMesh, const Settings& settings)
    : inputMesh_(std::move(inputMesh)), settings_(settings) {
    if (!inputMesh_ || inputMesh_->TriangleCount() == 0) {
        log::Warning("soft-body blueprint: the mesh has no triangles; the soft body will be empty");
        // Skips both stages, which would otherwise dereference a null mesh.
        stage_ = Stage::Done;
    }
}

float SoftbodySurfaceBlueprint::spacing() const {
    const float overlap = std::clamp(settings_.particleOverlap, 0.0f, 0.95f);
    // Radius 0.1 with overlap 0.5 gives 0.1. The lower bound keeps the result above zero, since
    // CellKey divides by it.
    return std::max(kMinimumSpacing, 2.0f * std::abs(settings_.particleRadius) * (1.0f - overlap));
}

bool SoftbodySurfaceBlueprint::GenerateStep(size_t budget) {
    // A budget of 0 still does one unit of work, so a loop waiting for true comes to an end.
    budget = std::max<size_t>(budget, 1);
    // At most one stage runs in a call, so even a tiny mesh takes two.
    if (stage_ == Stage::Weld)
        WeldVertices(budget);
    else if (stage_ == Stage::Triangles)
        CollectTriangles(budget);
    return generated();
}

void SoftbodySurfaceBlueprint::Generate() {
    while (!GenerateStep(1 << 20)) {}
}

void SoftbodySurfaceBlueprint::WeldVertices(size_t budget) {
    const auto& positions = inputMesh_->positions;
    const float cell = spacing();
    const size_t end = std::min(positions.size(), cursor_ + budget);
    for (; cursor_ < end; ++cursor_) {
        const glm::vec3 p = positions[cursor_] * settings_.scale;
        // The proposed index is used only when the cell is new, so particles are numbered by their
        // first vertex.
        auto [it, inserted] = cells_.try_emplace(CellKey(p, cell), static_cast<uint32_t>(sums_.size()));
        if (inserted) {
            sums_.emplace_back(0.0f);
            counts_.push_back(0);
        }
        sums_[it->second] += p;
        ++counts_[it->second];
        vertexParticle_.push_back(it->second);
    }
    // Averaging waits for the last vertex, because a later one can still fall into an early cell.
    if (cursor_ < positions.size()) return;
    particles_.resize(sums_.size());
    for (size_t i = 0; i < sums_.size(); ++i) particles_[i] = sums_[i] / static_cast<float>(counts_[i]);
    cells_.clear();
    sums_.clear();
    counts_.clear();
    stage_ = Stage::Triangles;
    cursor_ = 0;
}

void SoftbodySurfaceBlueprint::CollectTriangles(size_t budget) {
    // Walks the sub-meshes as one list of triangles; cursor_ counts triangles.
    size_t first = 0;
    size_t done = 0;
    for (const auto& subMesh : inputMesh_->subMeshes) {
        const size_t count = subMesh.size() / 3;
        // Resumes in the right sub-mesh: with 10 and 5 triangles and cursor_ at 12, the first is
        // skipped and the second starts at 12 - 10 = 2.
        for (size_t t = std::max(cursor_, first) - first; t < count && done < budget; ++t, ++done, ++cursor_) {
            std::array<uint32_t, 3> corners{};
            bool valid = true;
            for (int k = 0; k < 3; ++k) {
                const uint32_t v = subMesh[t * 3 + k];
                valid = valid && v < vertexParticle_.size();
                if (valid) corners[k] = vertexParticle_[v];
            }
            // Welding can pull corners into one particle, leaving no area. Such triangles, and
            // those with an index out of range, are dropped but still use up budget.
            if (!valid || corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2]) continue;
            if (seenTriangles_.emplace(TriangleKey(corners), true).second) {
                triangles_.emplace_back(corners[0], corners[1], corners[2]);
            }
        }
        first += count;
    }
    if (cursor_ < inputMesh_->TriangleCount()) return;
    seenTriangles_.clear();
    stage_ = Stage::Done;
}

}  // namespace bw
