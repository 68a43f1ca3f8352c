/*
 * Keeps a GL copy of each texture in use, uploading on demand and handing out a solid white or
 * black one when there is nothing to show. Entries are keyed by the texture's address and hold a
 * weak owner, so the cache never keeps a texture alive; Purge frees the entries whose owner is
 * gone. Get is the usual way in, and RenderTarget builds on it to add a framebuffer and depth
 * buffer around the same GL texture. All calls, the destructor included, need the GL context
 * current.
 */
#include "platform/render/gl/GlTextureCache.h"

#include "platform/core/Log.h"

namespace bw::gl {

namespace {

GLuint MakeSolid(const GLubyte rgba[4]) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return id;
}

void ApplySampling(const Texture& texture) {
    const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const GLint mag = texture.linearFilter ? GL_LINEAR : GL_NEAREST;
    // A mipmap filter is chosen only when Upload also builds the mipmaps; without the smaller
    // levels the texture would be incomplete and not sample properly.
    GLint min = mag;
    if (texture.mipmaps && !texture.renderTexture) {
        min = texture.linearFilter ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
}

// Leaves the colour texture alone, as that belongs to the cache entry. Resetting the struct makes
// a second call harmless and RenderTarget build anew.
void FreeTarget(GpuRenderTarget& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.depth) glDeleteRenderbuffers(1, &target.depth);
    target = {};
}

// Pixels must be exactly four bytes each, so 2 by 3 needs 24; otherwise the upload could read past
// the vector. Render textures need only a positive size.
bool IsEmpty(const Texture& t) {
    return t.width <= 0 || t.height <= 0 ||
           (!t.renderTexture && t.pixels.size() != static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4);
}

}  // namespace

GlTextureCache::GlTextureCache() {
    const GLubyte white[4] = {255, 255, 255, 255};
    const GLubyte black[4] = {0, 0, 0, 255};
    white_ = MakeSolid(white);
    black_ = MakeSolid(black);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [texture, gpu] : entries_) {
        FreeTarget(gpu.target);
        glDeleteTextures(1, &gpu.id);
    }
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &black_);
}

// The texture must not be null. A new entry has no owner either, so it takes the same reset path
// and comes back with its owner set.
GpuTexture& GlTextureCache::Entry(const TexturePtr& texture) {
    GpuTexture& gpu = entries_[texture.get()];
    if (gpu.owner.lock() != texture) {
        // The address was reused by another texture: start over.
        FreeTarget(gpu.target);
        if (gpu.id) glDeleteTextures(1, &gpu.id);
        gpu = {};
        gpu.owner = texture;
    }
    return gpu;
}

void GlTextureCache::Upload(const Texture& texture, GpuTexture& gpu) {
    if (!gpu.id) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // A null pointer allocates storage without filling it; a render texture gets its content from
    // drawing.
    const void* pixels = texture.renderTexture ? nullptr : texture.pixels.data();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    ApplySampling(texture);
    if (texture.mipmaps && !texture.renderTexture) glGenerateMipmap(GL_TEXTURE_2D);
    gpu.size = {texture.width, texture.height};
    gpu.version = texture.version;
    ++uploads_;
}

GLuint GlTextureCache::Get(const TexturePtr& texture, bool whiteFallback) {
    if (!texture || IsEmpty(*texture)) return whiteFallback ? white_ : black_;
    GpuTexture& gpu = Entry(texture);
    const glm::ivec2 size(texture->width, texture->height);
    // Changed pixels show up only once version changes. Render textures compare size instead,
    // because uploading again would discard what was drawn into them.
    const bool stale = texture->renderTexture ? gpu.size != size : gpu.version != texture->version;
    if (!gpu.id || stale) Upload(*texture, gpu);
    return gpu.id;
}

const GpuRenderTarget& GlTextureCache::RenderTarget(const TexturePtr& texture) {
    static const GpuRenderTarget kScreen{};
    if (!texture || texture->width <= 0 || texture->height <= 0) return kScreen;
    // Must be set before Get, so that missing pixels don't send it to the solid fallback. Get then
    // creates the entry read below.
    texture->renderTexture = true;
    const GLuint colour = Get(texture);
    GpuTexture& gpu = entries_[texture.get()];
    // After a resize from 512 to 1024, Get has already updated gpu.size while the target still
    // says 512, so the framebuffer and depth buffer are rebuilt.
    if (gpu.target.framebuffer && gpu.target.size == gpu.size) return gpu.target;
    FreeTarget(gpu.target);
    glGenFramebuffers(1, &gpu.target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glGenRenderbuffers(1, &gpu.target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, gpu.size.x, gpu.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.target.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::Error("Render: the render texture '" + texture->name + "' cannot be drawn into");
    }
    gpu.target.size = gpu.size;
    // Building leaves the default framebuffer bound, so the caller has to bind the returned one
    // before drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return gpu.target;
}

// Only looks up and creates nothing; null means the texture has no framebuffer yet. The pointer
// must not be kept across Purge, which may erase the entry.
const GpuRenderTarget* GlTextureCache::TargetOf(const Texture& texture) const {
    auto it = entries_.find(&texture);
    return it != entries_.end() && it->second.target.framebuffer ? &it->second.target : nullptr;
}

void GlTextureCache::Purge() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            // The GL objects go before the erase, since their names are stored only in the entry.
            FreeTarget(it->second.target);
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bw::gl
