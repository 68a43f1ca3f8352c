#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "content/pictures/Paint.h"
#include "content/pictures/Shape.h"
#include "platform/render/Texture.h"

namespace bw {

// A floating-point RGBA drawing surface in straight (not premultiplied) alpha, origin top-left, y down.
// Every drawing call composites with "over"; edges are anti-aliased over about one pixel. Shapes, paints
// and positions given to the drawing calls are in units, UnitScale pixels each (1 unless set), so one
// painter can draw the same picture at several resolutions; At, Set and Blend address pixels.
class PictureCanvas {
public:
    PictureCanvas(int width, int height, glm::vec4 clear = glm::vec4(0.0f));

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetUnitScale(float pixelsPerUnit);

    void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
    void Fill(const Shape& shape, glm::vec4 color) { Fill(shape, Paint::Solid(color)); }
    // A band of `width` pixels centred on the shape's edge.
    void Stroke(const Shape& shape, float width, const Paint& paint);
    // The shape blurred over `blurPx` (a soft drop shadow or glow), moved by offset, below what follows.
    void Shadow(const Shape& shape, glm::vec2 offset, float blurPx, glm::vec4 color);
    // Paints the whole canvas (over what is there).
    void FillAll(const Paint& paint);
    // Draws another canvas into the rectangle at topLeft with the given size, filtered, composited over.
    void Draw(const PictureCanvas& source, glm::vec2 topLeft, glm::vec2 size, float opacity = 1.0f);
    // Draws another canvas turned by `angle` radians (clockwise on screen) about both canvases' centres.
    void DrawRotated(const PictureCanvas& source, float angle);

    glm::vec4 At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, glm::vec4 color) { pixels_[Index(x, y)] = color; }
    // Composites color over the pixel with the given coverage in [0, 1].
    void Blend(int x, int y, glm::vec4 color, float coverage);

    // A new RGBA8 texture of this canvas (rows flipped to bottom-up).
    TexturePtr ToTexture(const std::string& name) const;
    // Copies a texture in (rows flipped to top-down); used to compose finished pictures.
    static PictureCanvas FromTexture(const Texture& texture);

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }
    glm::vec4 Sample(glm::vec2 p) const;
    Shape ToPixels(const Shape& shape) const;
    Paint ToPixels(const Paint& paint) const;
    // shape null: the whole rectangle is covered.
    template <typename CoverageFn>
    void Cover(glm::vec2 lo, glm::vec2 hi, const Paint& paint, const Shape* shape, float band, CoverageFn coverage);

    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;
    float scale_ = 1.0f;
};

}  // namespace bw
