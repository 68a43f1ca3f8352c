#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Mesh.h"

namespace bw::gl {

// One vertex as the mesh shaders read it.
struct PackedVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color;
};

// The mesh's vertices; missing normals, uvs or colours get their defaults.
std::vector<PackedVertex> PackVertices(const Mesh& mesh);
// Attributes 0..3 read from a PackedVertex at the start of each vertex, `stride` bytes apart.
void DescribeMeshAttributes(GLsizei stride);

struct GpuSubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// A mesh in GPU buffers: interleaved position, normal, uv, colour (attributes 0..3), one index buffer
// holding every sub-mesh.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::vector<GpuSubMesh> subMeshes;
    size_t vertexCount = 0;
    size_t indexCount = 0;
    Bounds bounds;  // model space
    uint64_t version = 0;
    bool dynamic = false;  // changed after its first upload: kept in a dynamic buffer
    std::weak_ptr<Mesh> owner;
};

// GPU copies of meshes keyed by identity; a mesh whose version moved is uploaded again (in place when
// its sizes did not change, as soft bodies do every frame).
class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Null for a mesh with nothing to draw.
    const GpuMesh* Get(const MeshPtr& mesh);
    // Frees the copies of meshes that no longer exist.
    void Purge();
    int uploads() const { return uploads_; }
    size_t size() const { return entries_.size(); }

private:
    void Upload(const Mesh& mesh, GpuMesh& gpu);
    std::unordered_map<const Mesh*, GpuMesh> entries_;
    int uploads_ = 0;
};

}  // namespace bw::gl
