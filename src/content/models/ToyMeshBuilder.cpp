/*
 * Turns a distance field into finished triangle meshes: a lattice is polygonised, split by slot,
 * simplified to a triangle budget, then given normals and uvs. Finish reads the field at the
 * mesh's own positions, so PlaceMesh may only be applied afterwards.
 */
#include "content/models/ToyMeshBuilder.h"

#include "content/models/SdfGrid.h"
#include "content/models/SdfMesher.h"
#include "platform/render/MeshSimplifier.h"

namespace bw {
namespace {

// Texture repeats per unit of the shape.
constexpr float kUvRepeats = 2.0f;

// The weights are the fourth powers of the normal, scaled to add up to 1, so the nearest axis
// dominates: (0.6, 0.8, 0) gives about 0.24, 0.76 and 0. Facing z the uv follows (x, y), facing y
// it follows (x, z). A zero normal would divide by zero.
glm::vec2 BlendedAxisUv(glm::vec3 p, glm::vec3 n) {
    glm::vec3 w = n * n;
    w *= w;
    w /= (w.x + w.y + w.z);
    return kUvRepeats * glm::vec2(w.x * p.z + (w.y + w.z) * p.x, (w.x + w.z) * p.y + w.y * p.z);
}

Mesh Polygonise(const Sdf& shape, int slotCount, int cellsAlongLongest) {
    Mesh mesh = PolygoniseGrid(SdfGrid(shape, cellsAlongLongest));
    SplitBySlot(mesh, shape, slotCount);
    return mesh;
}

// Normals from the field are smoother than face normals of a simplified mesh.
MeshPtr Finish(Mesh mesh, const Sdf& shape, const std::string& name) {
    mesh.name = name;
    mesh.normals.resize(mesh.positions.size());
    mesh.uvs.resize(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        mesh.normals[i] = shape.Normal(mesh.positions[i]);
        mesh.uvs[i] = BlendedAxisUv(mesh.positions[i], mesh.normals[i]);
    }
    mesh.MarkChanged();
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace

ToyMeshSet BuildToyMeshes(const Sdf& shape, int slotCount, const ToyMeshSettings& settings, const std::string& name,
                          bool withLarge) {
    Mesh mesh = Polygonise(shape, slotCount, settings.cellsAlongLongest);
    mesh.name = name;
    ToyMeshSet set;
    // Budgets must go down from large to low, as the one working mesh is simplified further each
    // time. Finish gets a copy, which leaves that mesh for the next step.
    if (withLarge) {
        SimplifyMesh(mesh, MeshSimplifySettings{settings.largeTriangles, settings.maxError});
        set.large = Finish(mesh, shape, name + "_Large");
    }
    SimplifyMesh(mesh, MeshSimplifySettings{settings.normalTriangles, settings.maxError});
    set.normal = Finish(mesh, shape, name);
    // Twice the error is allowed here, so the smaller budget is easier to reach.
    SimplifyMesh(mesh, MeshSimplifySettings{settings.lowTriangles, settings.maxError * 2.0f});
    set.low = Finish(mesh, shape, name + "_Low");
    return set;
}

MeshPtr BuildMesh(const Sdf& shape, int slotCount, int cellsAlongLongest, size_t triangles, const std::string& name) {
    Mesh mesh = Polygonise(shape, slotCount, cellsAlongLongest);
    mesh.name = name;
    SimplifyMesh(mesh, MeshSimplifySettings{triangles, 0.01f});
    return Finish(std::move(mesh), shape, name);
}

void PlaceMesh(Mesh& mesh, float scale, glm::vec3 offset) {
    for (auto& p : mesh.positions) p = p * scale + offset;
    mesh.MarkChanged();
}

}  // namespace bw
