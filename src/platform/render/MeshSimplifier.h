#pragma once
#include <cstddef>

#include "platform/render/Mesh.h"

namespace bw {

struct MeshSimplifySettings {
    // Triangles wanted over all sub-meshes together.
    size_t targetTriangles = 10000;
    // Largest deformation allowed, relative to the mesh's extent (0.01 = 1 %).
    float maxError = 0.01f;
};

// Reduces the triangles of every sub-mesh in place, each towards its share of the target (edges where
// sub-meshes meet are kept, so a budget can be passed by a little). Every triangle stays in its
// sub-mesh and a closed mesh stays closed: folds and pinches left by the reduction are mended, and one
// that cannot be is logged. Then orders triangles for the vertex cache and drops vertices no triangle
// uses (every vertex array present is compacted alike). Marks the mesh changed.
void SimplifyMesh(Mesh& mesh, const MeshSimplifySettings& settings);

// Drops vertices no triangle uses and renumbers the rest in first-use order; parallel arrays follow.
void CompactVertices(Mesh& mesh);

}  // namespace bw
