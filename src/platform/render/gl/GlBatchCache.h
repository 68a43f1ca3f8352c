#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/gl/GlDrawItem.h"
#include "platform/render/gl/GlProgram.h"

namespace bw::gl {

// The texture unit of a batch's poses, read by the vertex shader: past the 16 units a fragment shader may
// use (the shadow map, the materials' textures, the environment cube), within the 32 that ES 3 gives in all.
constexpr GLint kPosesUnit = 16;
// Prepended to a shader built for batches.
inline constexpr const char* kBatchedDefine = "#define BW_BATCHED 1\n";

// Many small meshes with one material, drawn as one: their vertices copied into one buffer once, each
// vertex naming its member, and every frame only the members' poses uploaded into a texture.
struct GpuBatch {
    struct MemberMesh {
        std::weak_ptr<Mesh> mesh;
        uint64_t version = 0;
        uint32_t subMesh = 0;
    };
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint poses = 0;
    GLsizei indexCount = 0;
    int members = 0;
    uint64_t usedAt = 0;             // the Prepare that last used it
    std::vector<MemberMesh> meshes;  // what its vertices were copied from
};

// Draws the whole batch with a program built with kBatchedDefine, already in use.
void DrawBatch(GlProgram& program, const GpuBatch& batch);

// Finds the items that are drawn in batches and keeps their batches: rebuilt when their members change,
// dropped some time after they were last used.
class GlBatchCache {
public:
    GlBatchCache() = default;
    ~GlBatchCache();
    GlBatchCache(const GlBatchCache&) = delete;
    GlBatchCache& operator=(const GlBatchCache&) = delete;

    // Sets DrawItem::batch of every item drawn in a batch and uploads the batches' poses. Batches of one
    // material hold members of one layer and one shadow setting; a member whose batch would be alone is
    // drawn on its own.
    void Prepare(std::vector<DrawItem>& items);
    // Keeps the batches of these prepared items from being dropped until LetGo, so that items kept over
    // several frames stay drawable whatever the frames between prepare.
    void Hold(const std::vector<DrawItem>& items);
    void LetGo() { held_.clear(); }

private:
    struct Member {
        size_t item;
        const Mesh* mesh;
        uint32_t subMesh;
    };
    void PrepareGroup(std::vector<DrawItem>& items, std::span<const size_t> group);
    void FormBatch(std::vector<DrawItem>& items, const std::vector<Member>& members, uint64_t place);
    GpuBatch& BatchOf(const std::vector<Member>& members, uint64_t key, const std::vector<DrawItem>& items);
    static bool SameMembers(const GpuBatch& batch, const std::vector<Member>& members,
                            const std::vector<DrawItem>& items);
    void Build(GpuBatch& batch, const std::vector<Member>& members, const std::vector<DrawItem>& items);
    void UploadPoses(GpuBatch& batch, const std::vector<Member>& members, const std::vector<DrawItem>& items);
    void Evict();

    std::unordered_map<uint64_t, GpuBatch> batches_;
    uint64_t prepares_ = 0;
    std::vector<float> poses_;
    std::vector<const GpuBatch*> held_;
};

}  // namespace bw::gl
