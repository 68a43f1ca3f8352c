/*
 * Draws a 2D list as indexed triangles: the whole list goes into one vertex and one index buffer,
 * then each command that has indices sets its clip, mask and texture and draws its own index
 * range. The constructor records the vertex layout in a vertex array, which Draw binds before
 * Upload and the commands. Without a program, or with no indices, Draw returns 0 and touches no GL
 * state.
 */
#include "platform/render/gl/GlCanvasRenderer.h"

#include <cstddef>

#include "platform/render/gl/GlShaderSources.h"

namespace bw::gl {

namespace {

// Attribute numbers follow the array's order, so the canvas vertex shader's locations have to
// agree with it. The colour's four bytes are normalised: 255 reaches the shader as 1.0.
void DescribeAttributes() {
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    const struct {
        GLint size;
        GLenum type;
        GLboolean normalized;
        size_t offset;
    } attributes[] = {
        {2, GL_FLOAT, GL_FALSE, offsetof(Vertex2D, position)},     {2, GL_FLOAT, GL_FALSE, offsetof(Vertex2D, uv)},
        {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex2D, color)}, {2, GL_FLOAT, GL_FALSE, offsetof(Vertex2D, local)},
        {2, GL_FLOAT, GL_FALSE, offsetof(Vertex2D, halfSize)},     {4, GL_FLOAT, GL_FALSE, offsetof(Vertex2D, shape)}};
    for (GLuint i = 0; i < std::size(attributes); ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attributes[i].size, attributes[i].type, attributes[i].normalized, stride,
                              reinterpret_cast<const void*>(attributes[i].offset));
    }
}

}  // namespace

GlCanvasRenderer::GlCanvasRenderer() {
    program_ = GlProgram::Build("canvas", kCanvasVertex, kCanvasFragment);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array keeps the index buffer binding itself, while the vertex buffer is captured
    // by each attribute pointer, so both are bound before the layout is described.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    DescribeAttributes();
    glBindVertexArray(0);
}

GlCanvasRenderer::~GlCanvasRenderer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

// Needs vao_ bound, since the index buffer binding belongs to the current vertex array. Each call
// replaces both stores whole, so nothing remains of the previous list.
void GlCanvasRenderer::Upload(const DrawList2D& list) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(Vertex2D)),
                 list.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(uint32_t)),
                 list.indices().data(), GL_STREAM_DRAW);
}

void GlCanvasRenderer::ApplyCommandState(const DrawCommand2D& command, GlTextureCache& textures) {
    if (command.clipped) {
        glEnable(GL_SCISSOR_TEST);
        const glm::ivec4 clip(glm::floor(glm::vec2(command.clip.x, command.clip.y)),
                              glm::ceil(glm::vec2(command.clip.z, command.clip.w)));
        // glScissor rejects negative sizes, so an inverted clip becomes an empty one that draws
        // nothing.
        glScissor(clip.x, clip.y, std::max(clip.z, 0), std::max(clip.w, 0));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    program_->Set("u_masked", command.masked ? 1.0f : 0.0f);
    program_->Set("u_mask", command.mask);
    program_->Set("u_maskSoftness", command.maskSoftness);
    glBindTexture(GL_TEXTURE_2D, textures.Get(command.texture));
}

int GlCanvasRenderer::Draw(const DrawList2D& list, glm::ivec2 targetSize, GlTextureCache& textures,
                           std::optional<float> depth) {
    if (!valid() || list.indices().empty()) return 0;
    glBindVertexArray(vao_);
    Upload(list);
    glViewport(0, 0, targetSize.x, targetSize.y);
    if (depth) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha accumulates apart from colour: a source alpha of 0.5 over 1.0 gives 0.5 + 1.0 * 0.5 =
    // 1.0, so an opaque target stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->Use();
    program_->Set("u_screen", glm::vec2(targetSize));
    program_->Set("u_depth", depth.value_or(0.0f));
    program_->Set("u_texture", 0);
    glActiveTexture(GL_TEXTURE0);
    int drawCalls = 0;
    for (const DrawCommand2D& command : list.commands()) {
        if (command.indexCount == 0) continue;
        ApplyCommandState(command, textures);
        // The offset is in bytes: firstIndex 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(command.firstIndex) * sizeof(uint32_t)));
        ++drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so leaving it off would stop a later depth clear. Blending
    // stays on and culling off after the return.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    return drawCalls;
}

}  // namespace bw::gl
