#pragma once
#include <cstddef>
#include <string>

#include "content/models/Sdf.h"
#include "platform/render/Mesh.h"

namespace bw {

// Triangle budgets of one shape's meshes; each is simplified from the one before, so one lattice serves all.
struct ToyMeshSettings {
    int cellsAlongLongest = 96;  // lattice resolution before simplification
    size_t largeTriangles = 14000;
    size_t normalTriangles = 8000;
    size_t lowTriangles = 3000;
    float maxError = 0.01f;  // relative to the shape's extent
};

struct ToyMeshSet {
    MeshPtr normal;
    MeshPtr low;
    MeshPtr large;  // the larger budget, only when asked for; else empty
};

// Meshes `shape` into closed meshes with one sub-mesh per slot, smooth normals from the field and uvs
// projected from the three axes (blended by the normal, so there is no seam). Same input, same meshes.
ToyMeshSet BuildToyMeshes(const Sdf& shape, int slotCount, const ToyMeshSettings& settings, const std::string& name,
                          bool withLarge);

// Positions become position * scale + offset; normals and uvs stay (the scale is uniform).
void PlaceMesh(Mesh& mesh, float scale, glm::vec3 offset);

// One closed mesh at one budget (knives, tables).
MeshPtr BuildMesh(const Sdf& shape, int slotCount, int cellsAlongLongest, size_t triangles, const std::string& name);

}  // namespace bw
