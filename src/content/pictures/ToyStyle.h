#pragma once
#include <glm/glm.hpp>

#include "content/pictures/PictureCanvas.h"

namespace bw {

// The shared look of the game's pictures: a soft plum drop shadow, a darker rounded outline, a top-lit
// gradient body and a glossy highlight along the top edge. Sizes are in pixels of a 256 px icon and are
// multiplied by `scale` for bigger pictures.
class ToyStyle {
public:
    explicit ToyStyle(float scale = 1.0f) : scale_(scale) {}

    // Shadow and outline of a whole silhouette; parts drawn with Body then sit inside one outline.
    void Base(PictureCanvas& canvas, const Shape& silhouette, glm::vec4 outlineColor) const;
    // Gradient fill plus gloss.
    void Body(PictureCanvas& canvas, const Shape& shape, glm::vec4 color) const;
    // Base (outline from the colour) and Body together.
    void Toy(PictureCanvas& canvas, const Shape& shape, glm::vec4 color) const;
    // A gloss crescent along the top of the shape, white at `strength` opacity.
    void Gloss(PictureCanvas& canvas, const Shape& shape, float strength) const;
    // A four-pointed twinkle, white.
    void Sparkle(PictureCanvas& canvas, glm::vec2 center, float size, float opacity = 1.0f) const;

    static glm::vec4 OutlineOf(glm::vec4 color) { return Shade(color, -0.55f); }
    float Outline() const { return 7.0f * scale_; }
    float Scale() const { return scale_; }

private:
    float scale_;
};

}  // namespace bw
