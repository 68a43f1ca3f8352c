#include "platform/physics/ReducedTriangles.h"

#include <meshoptimizer.h>

namespace bw {
namespace {

// How far edge collapses may move the surface, relative to the mesh's extent; past it the budget wins and
// vertices are merged on a grid instead.
constexpr float kShapeError = 0.02f;
constexpr float kAnyError = 1.0f;

// Every valid triangle's indices, over all sub-meshes.
std::vector<unsigned> AllIndices(const Mesh& mesh) {
    std::vector<unsigned> indices;
    const size_t vertexCount = mesh.positions.size();
    for (const auto& subMesh : mesh.subMeshes) {
        for (size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            if (subMesh[i] >= vertexCount || subMesh[i + 1] >= vertexCount || subMesh[i + 2] >= vertexCount) continue;
            indices.insert(indices.end(), {subMesh[i], subMesh[i + 1], subMesh[i + 2]});
        }
    }
    return indices;
}

// One surface with a single vertex at each place, so that seams between sub-meshes and cut faces do not
// pin the reduction.
struct WeldedSurface {
    std::vector<glm::vec3> positions;
    std::vector<unsigned> indices;
};

WeldedSurface Weld(const std::vector<unsigned>& indices, const std::vector<glm::vec3>& positions) {
    std::vector<unsigned> remap(positions.size());
    const size_t unique = meshopt_generateVertexRemap(remap.data(), indices.data(), indices.size(), &positions[0].x,
                                                      positions.size(), sizeof(glm::vec3));
    WeldedSurface surface{std::vector<glm::vec3>(unique), std::vector<unsigned>(indices.size())};
    meshopt_remapVertexBuffer(surface.positions.data(), positions.data(), positions.size(), sizeof(glm::vec3),
                              remap.data());
    meshopt_remapIndexBuffer(surface.indices.data(), indices.data(), indices.size(), remap.data());
    return surface;
}

// About maxTriangles of the surface's triangles: by edge collapses while the shape holds, else on a grid.
std::vector<unsigned> Reduce(const WeldedSurface& surface, size_t maxTriangles) {
    const float* positions = &surface.positions[0].x;
    const size_t count = surface.positions.size();
    const std::vector<unsigned>& indices = surface.indices;
    std::vector<unsigned> reduced(indices.size());
    reduced.resize(meshopt_simplify(reduced.data(), indices.data(), indices.size(), positions, count, sizeof(glm::vec3),
                                    maxTriangles * 3, kShapeError, 0, nullptr));
    if (reduced.size() / 3 > maxTriangles) {
        reduced.resize(indices.size());
        reduced.resize(meshopt_simplifySloppy(reduced.data(), indices.data(), indices.size(), positions, count,
                                              sizeof(glm::vec3), maxTriangles * 3, kAnyError, nullptr));
    }
    return reduced.empty() ? indices : reduced;
}

}  // namespace

std::vector<glm::vec3> ReducedTriangles(const Mesh& mesh, size_t maxTriangles) {
    const std::vector<unsigned> indices = AllIndices(mesh);
    std::vector<glm::vec3> corners;
    corners.reserve(indices.size());
    if (indices.size() / 3 <= maxTriangles) {
        for (unsigned i : indices) corners.push_back(mesh.positions[i]);
        return corners;
    }
    const WeldedSurface surface = Weld(indices, mesh.positions);
    for (unsigned i : Reduce(surface, maxTriangles)) corners.push_back(surface.positions[i]);
    return corners;
}

}  // namespace bw
