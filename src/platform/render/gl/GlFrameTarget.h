#pragma once
#include <GLES3/gl3.h>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace bw::gl {

// An off-screen colour and depth framebuffer standing in for the screen (screenshots, headless frames),
// multisampled when asked, resolved into a plain framebuffer for reading.
class GlFrameTarget {
public:
    GlFrameTarget() = default;
    ~GlFrameTarget();
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    // Binds a framebuffer of this size to draw into, made or resized as needed; false when the driver
    // refuses it. samples <= 1 draws without multisampling.
    bool Bind(glm::ivec2 size, int samples);
    GLuint framebuffer() const { return draw_.framebuffer; }

    // Resolves what was drawn and reads it into texture (resized to fit), rows bottom-up.
    void ReadInto(Texture& texture);
    // The bound read framebuffer's pixels into texture.
    static void ReadPixels(glm::ivec2 size, Texture& texture);

private:
    struct Buffers {
        GLuint framebuffer = 0;
        GLuint colour = 0;
        GLuint depth = 0;
    };
    static bool Make(Buffers& buffers, glm::ivec2 size, int samples, bool withDepth);
    static void Free(Buffers& buffers);
    Buffers draw_;
    Buffers resolve_;  // only when multisampled
    glm::ivec2 size_{0};
    int samples_ = 0;
};

}  // namespace bw::gl
