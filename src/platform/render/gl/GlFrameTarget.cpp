/*
 * Draws off-screen into a colour and depth framebuffer and copies the result into a texture's
 * memory. Bind makes or reuses the buffers and leaves the drawing framebuffer bound. ReadInto
 * comes after the drawing: it resolves a multisampled picture through a second framebuffer, reads
 * it, and leaves the default framebuffer bound.
 */
#include "platform/render/gl/GlFrameTarget.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace bw::gl {

GlFrameTarget::~GlFrameTarget() {
    Free(draw_);
    Free(resolve_);
}

void GlFrameTarget::Free(Buffers& buffers) {
    if (buffers.framebuffer) glDeleteFramebuffers(1, &buffers.framebuffer);
    if (buffers.colour) glDeleteRenderbuffers(1, &buffers.colour);
    if (buffers.depth) glDeleteRenderbuffers(1, &buffers.depth);
    // Zeroed names let Free run again without harm and make Bind see that nothing is allocated.
    buffers = {};
}

// Leaves the new framebuffer bound; on failure the objects made so far stay in `buffers` for the
// caller to free.
bool GlFrameTarget::Make(Buffers& buffers, glm::ivec2 size, int samples, bool withDepth) {
    glGenFramebuffers(1, &buffers.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, buffers.framebuffer);
    glGenRenderbuffers(1, &buffers.colour);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers.colour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers.colour);
    if (withDepth) {
        glGenRenderbuffers(1, &buffers.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers.depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers.depth);
    }
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool GlFrameTarget::Bind(glm::ivec2 size, int samples) {
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Clamping comes before the comparison: a request for 8 where the driver allows 4 is stored as
    // 4, so the same request next time reuses the buffers.
    samples = std::clamp(samples, 1, std::max(maxSamples, 1));
    if (draw_.framebuffer && size == size_ && samples == samples_) {
        glBindFramebuffer(GL_FRAMEBUFFER, draw_.framebuffer);
        return true;
    }
    Free(draw_);
    Free(resolve_);
    size_ = size;
    samples_ = samples;
    const bool multisampled = samples > 1;
    // Zero samples gives plain storage. The resolve framebuffer has colour only, since depth is
    // not read back.
    const bool ok =
        Make(draw_, size, multisampled ? samples : 0, true) && (!multisampled || Make(resolve_, size, 0, false));
    if (ok) {
        glBindFramebuffer(GL_FRAMEBUFFER, draw_.framebuffer);
        return true;
    }
    log::Error("Render: no off-screen framebuffer of " + std::to_string(size.x) + "x" + std::to_string(size.y) +
               " with " + std::to_string(samples) + " samples");
    Free(draw_);
    Free(resolve_);
    size_ = glm::ivec2(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
}

void GlFrameTarget::ReadInto(Texture& texture) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, draw_.framebuffer);
    if (resolve_.framebuffer) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_.framebuffer);
        // glReadPixels can't read a multisampled framebuffer, and resolving one needs equal source
        // and destination rectangles.
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolve_.framebuffer);
    }
    ReadPixels(size_, texture);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFrameTarget::ReadPixels(glm::ivec2 size, Texture& texture) {
    const size_t bytes = static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4;
    if (texture.width != size.x || texture.height != size.y || texture.pixels.size() != bytes) {
        texture.Resize(size.x, size.y);
    }
    // Rows of four-byte pixels are always multiples of 4 long, so this alignment adds no padding
    // and the rows fill `bytes` exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels.data());
    texture.MarkChanged();
}

}  // namespace bw::gl
