#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/mat3x3.hpp>
#include <string_view>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/ImageFill.h"
#include "platform/render/Texture.h"

namespace bw {

// One vertex of the interface batch. shape: corner radius, edge softness, ring width (0 fills) and the
// mode (0 textured, 1 rounded rectangle measured from local, the offset from the centre, and halfSize).
struct Vertex2D {
    glm::vec2 position{0.0f};  // pixels, origin bottom left
    glm::vec2 uv{0.0f};
    glm::u8vec4 color{255};
    glm::vec2 local{0.0f};
    glm::vec2 halfSize{0.0f};
    glm::vec4 shape{0.0f};
};

// A run of indices drawn with one texture, scissor and soft mask.
struct DrawCommand2D {
    TexturePtr texture;  // null: plain white
    bool clipped = false;
    glm::vec4 clip{0.0f};  // x, y, width, height in pixels
    bool masked = false;
    glm::vec4 mask{0.0f};  // x0, y0, x1, y1 in pixels
    float maskSoftness = 0.0f;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct RoundedRectStyle {
    glm::vec4 color{1.0f};
    float radius = 0.0f;  // pixels, clamped to half the shorter side
    glm::vec4 outlineColor{0.0f};
    float outlineWidth = 0.0f;    // pixels inside the edge; 0 draws no outline
    glm::vec4 shadowColor{0.0f};  // transparent: no shadow
    glm::vec2 shadowOffset{0.0f, -6.0f};
    float shadowBlur = 14.0f;
};

// The interface drawing of one frame in pixel coordinates (origin bottom left, rectangles as x, y,
// width, height). Later calls draw over earlier ones. The renderer draws it and the owner clears it.
class DrawList2D {
public:
    void Clear();

    // Intersected with the clip rectangle already pushed.
    void PushClipRect(const glm::vec4& rect);
    void PopClipRect();
    // Fades drawing out over softnessPx inside the rectangle's edges; the innermost mask applies.
    void PushSoftMask(const glm::vec4& rect, float softnessPx);
    void PopSoftMask();

    // Turns what is drawn until the matching pop about a pivot (pixels) by degrees, counter-clockwise on
    // the screen; nested turns combine. Clip rectangles and soft masks stay upright.
    void PushRotation(const glm::vec2& pivot, float degrees);
    void PopRotation();

    void RoundedRect(const glm::vec4& rect, const RoundedRectStyle& style);
    // uvRect: u0, v0, u1, v1. A null texture draws the tint alone.
    void Image(const glm::vec4& rect, const TexturePtr& texture, const glm::vec4& tint,
               const glm::vec4& uvRect = {0.0f, 0.0f, 1.0f, 1.0f});
    // Nine slices: corners keep their pixel size times borderScale, edges and centre stretch.
    void SlicedImage(const glm::vec4& rect, const Sprite& sprite, const glm::vec4& tint, float borderScale = 1.0f);
    void FilledImage(const glm::vec4& rect, const TexturePtr& texture, const glm::vec4& tint, const ImageFill& fill,
                     const glm::vec4& uvRect = {0.0f, 0.0f, 1.0f, 1.0f});
    void Text(const Font& font, std::string_view utf8, const glm::vec4& rect, const TextStyle& style);

    const std::vector<Vertex2D>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<DrawCommand2D>& commands() const { return commands_; }

    // The uv rectangle of a sprite's region in its texture.
    static glm::vec4 SpriteUv(const Sprite& sprite);

private:
    // Starts a new command when the state differs; a null texture pointer keeps whichever is bound.
    void Batch(const TexturePtr* texture);
    void AddQuad(const glm::vec4& rect, const glm::vec4& uvRect, glm::u8vec4 color);
    void AddShape(const glm::vec4& rect, float radius, float softness, float ring, glm::u8vec4 color);
    // A vertex position as the pushed rotations place it.
    glm::vec2 Placed(const glm::vec2& position) const;

    std::vector<Vertex2D> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<DrawCommand2D> commands_;
    std::vector<glm::vec4> clipStack_;
    std::vector<glm::vec4> maskStack_;  // x0, y0, x1, y1, with softness in maskSoftness_
    std::vector<float> maskSoftness_;
    std::vector<glm::mat3> rotationStack_;  // each the whole turn from drawn to screen pixels
};

}  // namespace bw
