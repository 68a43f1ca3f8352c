#pragma once
#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace bw::gl {

// A framebuffer drawing into a texture (with depth); its colour texture is what materials sample.
struct GpuRenderTarget {
    GLuint framebuffer = 0;
    GLuint depth = 0;
    glm::ivec2 size{0};
};

struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
    glm::ivec2 size{0};
    GpuRenderTarget target;  // framebuffer 0 unless a camera draws into it
    std::weak_ptr<Texture> owner;
};

// GPU copies of textures keyed by identity, uploaded again when their version moves. Render textures
// are never uploaded: their GPU copy is what cameras drew.
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The texture to sample; a null or empty texture gives plain white (or black).
    GLuint Get(const TexturePtr& texture, bool whiteFallback = true);
    // A framebuffer of the texture's size drawing into it; made or resized on demand.
    const GpuRenderTarget& RenderTarget(const TexturePtr& texture);
    // The framebuffer a camera drew this texture with; null when none did.
    const GpuRenderTarget* TargetOf(const Texture& texture) const;
    // Frees the copies of textures that no longer exist.
    void Purge();
    int uploads() const { return uploads_; }

private:
    GpuTexture& Entry(const TexturePtr& texture);
    void Upload(const Texture& texture, GpuTexture& gpu);
    std::unordered_map<const Texture*, GpuTexture> entries_;
    GLuint white_ = 0;
    GLuint black_ = 0;
    int uploads_ = 0;
};

}  // namespace bw::gl
