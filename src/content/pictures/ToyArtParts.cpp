/*
 * Builds symmetric features by running the same code for side -1 and +1; the eye highlights are
 * shifted the same way on both sides, not mirrored.
 */
#include "content/pictures/ToyArtParts.h"

namespace bw::toy_art {

void Eyes(PictureCanvas& c, V center, float gap, float size) {
    for (const float side : {-1.0f, 1.0f}) {
        const V eye = center + V(side * gap, 0.0f);
        c.Fill(Shape::Ellipse(eye, V(8.0f, 10.0f) * size), kInk);
        c.Fill(Shape::Circle(eye + V(2.5f, -3.5f) * size, 3.0f * size), Hex(0xFFFFFF));
    }
}

Shape Mirrored(const std::function<Shape(float side)>& make) { return Shape::Union(make(-1.0f), make(1.0f)); }

}  // namespace bw::toy_art
