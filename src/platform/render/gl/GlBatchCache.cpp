#include "platform/render/gl/GlBatchCache.h"

#include <algorithm>
#include <memory>
#include <span>
#include <tuple>

#include "platform/render/gl/GlShaderSources.h"
#include "platform/slicer/FlatMap.h"

namespace bw::gl {
namespace {

constexpr size_t kMostMemberIndices = 16384;  // a larger sub-mesh is drawn on its own
constexpr size_t kMembersPerBatch = 64;       // on average: a bucket holds every member of one mesh
constexpr size_t kMostMembers = 1024;         // rows of the poses texture
// A batch unused this long is freed: its members moved to others. Two, for a picture drawn off-screen
// prepares its own list between frames (a snapshot holds its batches instead); more keeps the copies of every
// rebuilt batch of a dicing alive at once.
constexpr uint64_t kKeptPrepares = 2;
constexpr int kPoseTexels = 7;  // model matrix columns, then normal matrix columns

struct BatchVertex {
    PackedVertex vertex;
    float member;
};

uint64_t Mix(uint64_t hash, uint64_t value) { return (hash ^ value) * 0x100000001B3ull + MixHash(value); }

// Opaque sub-meshes of shaders that read poses; a mesh that changes every frame (a soft body) would
// rebuild its batch every frame.
bool Batchable(const DrawItem& item) {
    const ShaderDefinition* shader = FindShader(item.material->shader);
    if (!shader || !shader->batches || !item.source || item.mesh->dynamic || item.material->transparent ||
        item.subMesh >= item.source->subMeshes.size())
        return false;
    const size_t indices = item.source->subMeshes[item.subMesh].size();
    return indices > 0 && indices <= kMostMemberIndices;
}

// Items that may share a batch sit next to each other, members in a fixed order.
auto GroupOrder(const DrawItem& item) {
    return std::make_tuple(item.material, item.layer, item.receiveShadows, item.castShadows);
}

// The mesh attributes, and the member as attribute 4.
void DescribeAttributes() {
    DescribeMeshAttributes(sizeof(BatchVertex));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offsetof(BatchVertex, member)));
}

void Free(GpuBatch& batch) {
    glDeleteVertexArrays(1, &batch.vao);
    glDeleteBuffers(1, &batch.vertexBuffer);
    glDeleteBuffers(1, &batch.indexBuffer);
    glDeleteTextures(1, &batch.poses);
}

}  // namespace

void DrawBatch(GlProgram& program, const GpuBatch& batch) {
    glActiveTexture(GL_TEXTURE0 + kPosesUnit);
    glBindTexture(GL_TEXTURE_2D, batch.poses);
    glActiveTexture(GL_TEXTURE0);
    program.Set("u_poses", kPosesUnit);
    glBindVertexArray(batch.vao);
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, nullptr);
}

GlBatchCache::~GlBatchCache() {
    for (auto& [key, batch] : batches_) Free(batch);
}

void GlBatchCache::Prepare(std::vector<DrawItem>& items) {
    ++prepares_;
    std::vector<size_t> order;
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].batch = nullptr;
        if (Batchable(items[i])) order.push_back(i);
    }
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const DrawItem& x = items[a];
        const DrawItem& y = items[b];
        return std::tuple_cat(GroupOrder(x), std::tie(x.source, x.subMesh, a)) <
               std::tuple_cat(GroupOrder(y), std::tie(y.source, y.subMesh, b));
    });
    for (size_t first = 0; first < order.size();) {
        size_t end = first + 1;
        while (end < order.size() && GroupOrder(items[order[end]]) == GroupOrder(items[order[first]])) ++end;
        PrepareGroup(items, std::span(order).subspan(first, end - first));
        first = end;
    }
    Evict();
}

// Members go to buckets by their mesh, so that one piece more or less rebuilds one batch only.
void GlBatchCache::PrepareGroup(std::vector<DrawItem>& items, std::span<const size_t> group) {
    size_t buckets = 1;
    while (buckets * kMembersPerBatch < group.size()) buckets *= 2;
    std::vector<Member> members;
    for (size_t bucket = 0; bucket < buckets; ++bucket) {
        members.clear();
        uint64_t chunk = 0;
        for (size_t index : group) {
            const DrawItem& item = items[index];
            if ((MixHash(reinterpret_cast<uintptr_t>(item.source)) & (buckets - 1)) != bucket) continue;
            members.push_back({index, item.source, item.subMesh});
            if (members.size() == kMostMembers) {
                FormBatch(items, members, Mix(Mix(buckets, bucket), chunk++));
                members.clear();
            }
        }
        FormBatch(items, members, Mix(Mix(buckets, bucket), chunk));
    }
}

// A member that would be alone is drawn on its own.
void GlBatchCache::FormBatch(std::vector<DrawItem>& items, const std::vector<Member>& members, uint64_t place) {
    if (members.size() < 2) return;
    const DrawItem& first = items[members.front().item];
    uint64_t key = Mix(Mix(place, reinterpret_cast<uintptr_t>(first.material)), static_cast<uint64_t>(first.layer));
    key = Mix(key, (first.receiveShadows ? 1u : 0u) | (first.castShadows ? 2u : 0u));
    for (const Member& m : members)
        key = Mix(Mix(Mix(key, reinterpret_cast<uintptr_t>(m.mesh)), m.mesh->version), m.subMesh);
    const GpuBatch& batch = BatchOf(members, key, items);
    for (const Member& m : members) items[m.item].batch = &batch;
}

GpuBatch& GlBatchCache::BatchOf(const std::vector<Member>& members, uint64_t key, const std::vector<DrawItem>& items) {
    GpuBatch& batch = batches_[key];
    if (batch.vao && !SameMembers(batch, members, items)) {
        Free(batch);
        batch = GpuBatch{};
    }
    if (!batch.vao) Build(batch, members, items);
    batch.usedAt = prepares_;
    UploadPoses(batch, members, items);
    return batch;
}

// A mesh freed and another made at its address would hash the same: the batch's own record tells them apart.
bool GlBatchCache::SameMembers(const GpuBatch& batch, const std::vector<Member>& members,
                               const std::vector<DrawItem>& items) {
    if (batch.meshes.size() != members.size()) return false;
    for (size_t m = 0; m < members.size(); ++m) {
        const GpuBatch::MemberMesh& kept = batch.meshes[m];
        const std::shared_ptr<Mesh> mesh = kept.mesh.lock();
        if (mesh.get() != members[m].mesh || kept.version != mesh->version || kept.subMesh != members[m].subMesh)
            return false;
        if (items[members[m].item].mesh->owner.lock() != mesh) return false;
    }
    return true;
}

// Each member's sub-mesh with only the vertices it uses, one after another.
void GlBatchCache::Build(GpuBatch& batch, const std::vector<Member>& members, const std::vector<DrawItem>& items) {
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<uint32_t> remap;
    for (size_t m = 0; m < members.size(); ++m) {
        const Mesh& mesh = *members[m].mesh;
        batch.meshes.push_back({items[members[m].item].mesh->owner, mesh.version, members[m].subMesh});
        const std::vector<PackedVertex> packed = PackVertices(mesh);
        remap.assign(packed.size(), UINT32_MAX);
        for (uint32_t index : mesh.subMeshes[members[m].subMesh]) {
            if (index >= packed.size()) index = 0;
            if (remap[index] == UINT32_MAX) {
                remap[index] = static_cast<uint32_t>(vertices.size());
                vertices.push_back({packed[index], static_cast<float>(m)});
            }
            indices.push_back(remap[index]);
        }
    }
    glGenVertexArrays(1, &batch.vao);
    glGenBuffers(1, &batch.vertexBuffer);
    glGenBuffers(1, &batch.indexBuffer);
    glBindVertexArray(batch.vao);
    glBindBuffer(GL_ARRAY_BUFFER, batch.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BatchVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    DescribeAttributes();
    glBindVertexArray(0);
    batch.indexCount = static_cast<GLsizei>(indices.size());
    batch.members = static_cast<int>(members.size());
    glGenTextures(1, &batch.poses);
    glBindTexture(GL_TEXTURE_2D, batch.poses);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kPoseTexels, batch.members, 0, GL_RGBA, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void GlBatchCache::UploadPoses(GpuBatch& batch, const std::vector<Member>& members,
                               const std::vector<DrawItem>& items) {
    poses_.clear();
    for (const Member& m : members) {
        const glm::mat4& model = items[m.item].model;
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
        for (int c = 0; c < 4; ++c) poses_.insert(poses_.end(), {model[c].x, model[c].y, model[c].z, model[c].w});
        for (int c = 0; c < 3; ++c) poses_.insert(poses_.end(), {normal[c].x, normal[c].y, normal[c].z, 0.0f});
    }
    glBindTexture(GL_TEXTURE_2D, batch.poses);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kPoseTexels, batch.members, GL_RGBA, GL_FLOAT, poses_.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GlBatchCache::Hold(const std::vector<DrawItem>& items) {
    for (const DrawItem& item : items) {
        if (item.batch && std::find(held_.begin(), held_.end(), item.batch) == held_.end()) held_.push_back(item.batch);
    }
}

void GlBatchCache::Evict() {
    for (auto it = batches_.begin(); it != batches_.end();) {
        const bool held = std::find(held_.begin(), held_.end(), &it->second) != held_.end();
        if (!held && prepares_ - it->second.usedAt > kKeptPrepares) {
            Free(it->second);
            it = batches_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bw::gl
