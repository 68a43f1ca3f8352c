#pragma once
#include <cstddef>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "platform/render/Mesh.h"

namespace bw {

// What the game asks of a soft body made from a closed surface mesh. How each value reaches the
// simulation: particles are the mesh's vertices welded on a grid whose cell is the particle diameter
// less the overlap; shape smoothing sets how stiffly neighbouring triangles resist bending; the soft
// cluster radius is how far the skin looks for particles to follow; one-sided surfaces keep their
// volume. The anisotropy values shape particles that Bullet keeps round, so they are stored only.
struct SoftbodySurfaceBlueprintSettings {
    float particleRadius = 0.1f;
    float particleOverlap = 0.5f;  // 0..1 of the diameter
    float shapeSmoothing = 0.5f;   // 0..1
    float anisotropyNeighborhood = 0.5f;
    float maxAnisotropy = 3.0f;
    float softClusterRadius = 0.3f;
    bool oneSided = true;
    glm::vec3 scale{1.0f};  // applied to the mesh before anything else
};

// The particles and surface triangles of a soft body, generated from a mesh over several calls (or at
// once). Copies share nothing but the input mesh pointer.
class SoftbodySurfaceBlueprint {
public:
    using Settings = SoftbodySurfaceBlueprintSettings;
    SoftbodySurfaceBlueprint(MeshPtr inputMesh, const Settings& settings);

    const MeshPtr& inputMesh() const { return inputMesh_; }
    const Settings& settings() const { return settings_; }

    // Does about budget vertices' or triangles' worth of work; true once generated. A blueprint whose
    // mesh has no triangles logs once and counts as generated with no particles.
    bool GenerateStep(size_t budget = 2048);
    void Generate();
    bool generated() const { return stage_ == Stage::Done; }

    // Grid cell and weld distance between particles (mesh units, after scale).
    float spacing() const;
    // Rest positions in the mesh's space (scaled); index = particle.
    const std::vector<glm::vec3>& particles() const { return particles_; }
    // Surface triangles between particles, outward winding kept from the mesh.
    const std::vector<glm::uvec3>& triangles() const { return triangles_; }
    // For each mesh vertex, the particle it was welded into.
    const std::vector<uint32_t>& vertexParticle() const { return vertexParticle_; }

private:
    enum class Stage { Weld, Triangles, Done };
    void WeldVertices(size_t budget);
    void CollectTriangles(size_t budget);

    MeshPtr inputMesh_;
    Settings settings_;
    Stage stage_ = Stage::Weld;
    size_t cursor_ = 0;  // vertex or flattened index position of the current stage
    std::unordered_map<uint64_t, uint32_t> cells_;
    std::vector<glm::vec3> sums_;
    std::vector<int> counts_;
    std::vector<glm::vec3> particles_;
    std::vector<glm::uvec3> triangles_;
    std::vector<uint32_t> vertexParticle_;
    std::unordered_map<uint64_t, bool> seenTriangles_;
};

}  // namespace bw
