#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace bw {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
};

// A triangle mesh in CPU memory. Vertex arrays are parallel: normals, uvs and colors are either empty
// or as long as positions. Each sub-mesh is a triangle list drawn with its own material slot.
struct Mesh {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::vector<uint32_t>> subMeshes;
    // Raised by MarkChanged(); renderers re-upload a mesh whose version moved.
    uint64_t version = 0;

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const;
    Bounds ComputeBounds() const;
    // Smooth normals from the triangles of all sub-meshes, weighted by face area.
    void RecalculateNormals();
    void MarkChanged() { ++version; }
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace bw
