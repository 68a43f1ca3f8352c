#include "platform/render/MeshSimplifier.h"

#include "platform/core/Log.h"
#include "platform/render/MeshTopology.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>

namespace bw {
namespace {

constexpr uint32_t kUnused = std::numeric_limits<uint32_t>::max();
constexpr int kMendRounds = 4;
constexpr int kTries = 4;
constexpr double kTargetStep = 0.02;

template <typename T>
void Remap(std::vector<T>& values, const std::vector<uint32_t>& newIndex, size_t newCount) {
    if (values.empty()) return;
    std::vector<T> remapped(newCount);
    for (size_t i = 0; i < values.size(); ++i)
        if (newIndex[i] != kUnused) remapped[newIndex[i]] = values[i];
    values = std::move(remapped);
}

// Two triangles on the same corners go round the same way when one is a rotation of the other.
bool SameWinding(const uint32_t* a, const uint32_t* b) {
    for (int r = 0; r < 3; ++r)
        if (a[0] == b[r]) return a[1] == b[(r + 1) % 3];
    return false;
}

// Collapses can fold a surface onto itself and leave two triangles on the same three corners, back to
// back, in one sub-mesh or across two. Such a pair encloses nothing; dropping both closes the surface.
void RemoveFoldedPairs(Mesh& mesh) {
    std::map<std::array<uint32_t, 3>, std::pair<size_t, size_t>> firstWithCorners;
    std::vector<std::vector<bool>> drop(mesh.subMeshes.size());
    for (size_t s = 0; s < mesh.subMeshes.size(); ++s) {
        const auto& sub = mesh.subMeshes[s];
        drop[s].assign(sub.size() / 3, false);
        for (size_t t = 0; t < sub.size() / 3; ++t) {
            std::array<uint32_t, 3> corners = {sub[t * 3], sub[t * 3 + 1], sub[t * 3 + 2]};
            std::sort(corners.begin(), corners.end());
            auto [it, added] = firstWithCorners.emplace(corners, std::make_pair(s, t));
            if (added) continue;
            auto [otherSub, other] = it->second;
            if (!SameWinding(&mesh.subMeshes[otherSub][other * 3], &sub[t * 3])) {
                drop[otherSub][other] = drop[s][t] = true;
                firstWithCorners.erase(it);
            }
        }
    }
    for (size_t s = 0; s < mesh.subMeshes.size(); ++s) {
        auto& sub = mesh.subMeshes[s];
        size_t kept = 0;
        for (size_t t = 0; t < drop[s].size(); ++t)
            if (!drop[s][t])
                for (int c = 0; c < 3; ++c) sub[kept++] = sub[t * 3 + c];
        sub.resize(kept);
    }
}

// Each sub-mesh alone has an open border where it meets the others; locking that border keeps the
// shared edges identical on both sides.
void SimplifySubMesh(std::vector<uint32_t>& sub, const Mesh& mesh, size_t targetIndices, float maxError) {
    if (sub.size() <= targetIndices) return;
    std::vector<uint32_t> out(sub.size());
    size_t count = meshopt_simplify(out.data(), sub.data(), sub.size(), &mesh.positions[0].x, mesh.positions.size(),
                                    sizeof(glm::vec3), targetIndices, maxError, meshopt_SimplifyLockBorder, nullptr);
    out.resize(count);
    sub = std::move(out);
}

void SimplifyAllSubMeshes(Mesh& mesh, double keep, float maxError) {
    keep = std::min(keep, 1.0);
    for (auto& sub : mesh.subMeshes) {
        size_t target = static_cast<size_t>(static_cast<double>(sub.size() / 3) * keep) * 3;
        SimplifySubMesh(sub, mesh, std::max<size_t>(target, 3), maxError);
    }
    RemoveFoldedPairs(mesh);
    for (auto& sub : mesh.subMeshes)
        meshopt_optimizeVertexCache(sub.data(), sub.data(), sub.size(), mesh.positions.size());
}

// The simplifier does not guard against pinching two sheets of a surface together; mends what it can
// and returns what is still wrong.
std::string MendPinches(Mesh& mesh) {
    std::string fault = ClosedSurfaceFault(mesh);
    for (int round = 0; round < kMendRounds && !fault.empty() && UnpinchEdges(mesh) > 0; ++round)
        fault = ClosedSurfaceFault(mesh);
    return fault;
}

}  // namespace

void CompactVertices(Mesh& mesh) {
    std::vector<uint32_t> newIndex(mesh.positions.size(), kUnused);
    uint32_t next = 0;
    for (auto& sub : mesh.subMeshes) {
        for (uint32_t& index : sub) {
            if (newIndex[index] == kUnused) newIndex[index] = next++;
            index = newIndex[index];
        }
    }
    Remap(mesh.positions, newIndex, next);
    Remap(mesh.normals, newIndex, next);
    Remap(mesh.uvs, newIndex, next);
    Remap(mesh.colors, newIndex, next);
    mesh.MarkChanged();
}

void SimplifyMesh(Mesh& mesh, const MeshSimplifySettings& settings) {
    const size_t triangles = mesh.TriangleCount();
    if (mesh.positions.empty() || triangles == 0) return;
    const bool closed = ClosedSurfaceFault(mesh).empty();
    Mesh attempt;
    std::string fault;
    // A pinch that cannot be mended is rare; a slightly different target avoids it.
    for (int tryIndex = 0; tryIndex < kTries; ++tryIndex) {
        attempt = mesh;
        double target = static_cast<double>(settings.targetTriangles) * (1.0 - kTargetStep * tryIndex);
        SimplifyAllSubMeshes(attempt, target / static_cast<double>(triangles), settings.maxError);
        fault = closed ? MendPinches(attempt) : std::string();
        if (fault.empty()) break;
    }
    if (!fault.empty()) log::Warning("Simplified mesh '" + mesh.name + "' is no longer closed: " + fault);
    mesh = std::move(attempt);
    CompactVertices(mesh);
}

}  // namespace bw
