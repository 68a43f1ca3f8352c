/*
 * Builds the look from layers painted back to front: shadow, grown outline, gradient, gloss. Base
 * has to come before Body, because the outline is a filled shape whose middle the body then
 * covers.
 */
#include "content/pictures/ToyStyle.h"

namespace bw {

void ToyStyle::Base(PictureCanvas& canvas, const Shape& silhouette, glm::vec4 outlineColor) const {
    const Shape outer = silhouette.Grown(Outline());
    canvas.Shadow(outer, glm::vec2(0.0f, 6.0f * scale_), 5.0f * scale_, Hex(0x4A2F5A, 0.30f));
    canvas.Fill(outer, outlineColor);
}

void ToyStyle::Body(PictureCanvas& canvas, const Shape& shape, glm::vec4 color) const {
    // y grows downwards, so boundsMin.y is the top edge and gets the lighter shade.
    const float top = shape.boundsMin.y;
    const float bottom = shape.boundsMax.y;
    canvas.Fill(
        shape, Paint::Linear(glm::vec2(0.0f, top), Shade(color, 0.28f), glm::vec2(0.0f, bottom), Shade(color, -0.08f)));
    Gloss(canvas, shape, 0.45f);
}

void ToyStyle::Toy(PictureCanvas& canvas, const Shape& shape, glm::vec4 color) const {
    Base(canvas, shape, OutlineOf(color));
    Body(canvas, shape, color);
}

void ToyStyle::Gloss(PictureCanvas& canvas, const Shape& shape, float strength) const {
    const float height = shape.boundsMax.y - shape.boundsMin.y;
    const float inset = 4.0f * scale_;
    const Shape inner = shape.Grown(-inset);
    // A 100 px tall shape at scale 1 gives a 12 px drop; the clamp holds it between 4 and 16 px.
    const float drop = glm::clamp(height * 0.12f, 4.0f * scale_, 16.0f * scale_);
    // Cutting away the same shape moved down leaves a crescent along the upper edge.
    canvas.Fill(Shape::Subtract(inner, inner.Moved(glm::vec2(0.0f, drop))), Hex(0xFFFFFF, strength));
}

void ToyStyle::Sparkle(PictureCanvas& canvas, glm::vec2 center, float size, float opacity) const {
    const Shape twinkle = Shape::Star(center, size, size * 0.28f, 4, size * 0.12f);
    canvas.Shadow(twinkle, glm::vec2(0.0f), size * 0.35f, Hex(0xFFFFFF, 0.5f * opacity));
    canvas.Fill(twinkle, Hex(0xFFFFFF, opacity));
}

}  // namespace bw
