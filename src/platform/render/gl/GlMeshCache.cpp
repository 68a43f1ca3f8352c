/*
 * Keeps a GPU copy of each mesh asked for, found by the mesh's address. Get uploads when the entry
 * is new, belonged to a mesh since freed, or has another version, and otherwise returns it as it
 * stands. Upload joins the sub-meshes into one index buffer and reuses the entry's GL names, so
 * the attribute layout is set up once. Purge and the destructor delete GL objects, so they need
 * the GL context current.
 */
#include "platform/render/gl/GlMeshCache.h"

#include <cstddef>
#include <string>

#include "platform/core/Log.h"

namespace bw::gl {

namespace {

void Free(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
}

}  // namespace

// An attribute list counts only when it is as long as the positions; any other length is replaced
// whole by the default: an upward normal, zero uv or opaque white.
std::vector<PackedVertex> PackVertices(const Mesh& mesh) {
    std::vector<PackedVertex> out(mesh.positions.size());
    const bool hasNormals = mesh.normals.size() == mesh.positions.size();
    const bool hasUvs = mesh.uvs.size() == mesh.positions.size();
    const bool hasColors = mesh.colors.size() == mesh.positions.size();
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = {mesh.positions[i], hasNormals ? mesh.normals[i] : glm::vec3(0, 1, 0),
                  hasUvs ? mesh.uvs[i] : glm::vec2(0.0f), hasColors ? mesh.colors[i] : glm::vec4(1.0f)};
    }
    return out;
}

// The vertex array and vertex buffer to describe must already be bound, since each pointer
// captures both.
void DescribeMeshAttributes(GLsizei stride) {
    const struct {
        GLint size;
        size_t offset;
    } attributes[] = {{3, offsetof(PackedVertex, position)},
                      {3, offsetof(PackedVertex, normal)},
                      {2, offsetof(PackedVertex, uv)},
                      {4, offsetof(PackedVertex, color)}};
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(attributes[i].offset));
    }
}

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, gpu] : entries_) Free(gpu);
}

void GlMeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    std::vector<uint32_t> indices;
    gpu.subMeshes.clear();
    size_t outOfRange = 0;
    for (const auto& sub : mesh.subMeshes) {
        // Sub-meshes of 6 and 3 indices get the ranges {0, 6} and {6, 3}.
        gpu.subMeshes.push_back({static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(sub.size())});
        for (uint32_t index : sub) {
            const bool valid = index < mesh.positions.size();
            outOfRange += valid ? 0 : 1;
            // Index 0 exists because Get turns away meshes without positions. Replacing an index
            // instead of dropping it keeps the ranges and the grouping into triangles in place.
            indices.push_back(valid ? index : 0);
        }
    }
    if (outOfRange > 0) {
        log::Warning("Render: mesh '" + mesh.name + "' has " + std::to_string(outOfRange) +
                     " indices past its vertices; they draw its first vertex");
    }
    const std::vector<PackedVertex> vertices = PackVertices(mesh);
    const bool fresh = gpu.vao == 0;
    if (fresh) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    const auto vertexBytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(PackedVertex));
    const auto indexBytes = static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t));
    gpu.dynamic = !fresh;
    // Both counts have to match, as glBufferSubData can't grow a store.
    if (!fresh && vertices.size() == gpu.vertexCount && indices.size() == gpu.indexCount) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, vertices.data());
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, indices.data());
    } else {
        const GLenum usage = gpu.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
        glBufferData(GL_ARRAY_BUFFER, vertexBytes, vertices.data(), usage);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, indices.data(), usage);
    }
    if (fresh) DescribeMeshAttributes(sizeof(PackedVertex));
    glBindVertexArray(0);
    gpu.vertexCount = vertices.size();
    gpu.indexCount = indices.size();
    gpu.bounds = mesh.ComputeBounds();
    gpu.version = mesh.version;
    ++uploads_;
}

// The pointer stays valid while other meshes are added, because the map's elements don't move,
// until Purge erases the entry. A later upload changes the entry in place.
const GpuMesh* GlMeshCache::Get(const MeshPtr& mesh) {
    if (!mesh || mesh->positions.empty() || mesh->subMeshes.empty()) return nullptr;
    GpuMesh& gpu = entries_[mesh.get()];
    // Same address but another mesh (the old one was freed): treat as new content.
    const bool sameOwner = gpu.owner.lock() == mesh;
    if (gpu.vao == 0 || !sameOwner || gpu.version != mesh->version) Upload(*mesh, gpu);
    gpu.owner = mesh;
    return &gpu;
}

void GlMeshCache::Purge() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The weak owner keeps no mesh alive, so it expires when the last outside reference goes.
        if (it->second.owner.expired()) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bw::gl
