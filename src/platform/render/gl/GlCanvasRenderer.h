#pragma once
#include <memory>
#include <optional>

#include "platform/render/DrawList2D.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextureCache.h"

namespace bw::gl {

// Draws a DrawList2D over whatever the bound framebuffer holds, in one streamed vertex buffer.
class GlCanvasRenderer {
public:
    GlCanvasRenderer();
    ~GlCanvasRenderer();
    GlCanvasRenderer(const GlCanvasRenderer&) = delete;
    GlCanvasRenderer& operator=(const GlCanvasRenderer&) = delete;

    bool valid() const { return program_ != nullptr; }
    // Returns the draw calls made. Over everything in the framebuffer, or, given a depth (normalised
    // device z), behind whatever the depth buffer holds nearer.
    int Draw(const DrawList2D& list, glm::ivec2 targetSize, GlTextureCache& textures,
             std::optional<float> depth = std::nullopt);

private:
    void Upload(const DrawList2D& list);
    void ApplyCommandState(const DrawCommand2D& command, GlTextureCache& textures);
    std::unique_ptr<GlProgram> program_;
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
};

}  // namespace bw::gl
