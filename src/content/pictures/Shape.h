#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace bw {

// A 2D signed-distance shape in canvas pixels (x right, y down): negative inside, ~1 unit per pixel, with a
// box that holds every pixel the shape can cover. Shapes are small values; copies share nothing mutable.
struct Shape {
    std::function<float(glm::vec2)> distance;
    glm::vec2 boundsMin{0.0f};
    glm::vec2 boundsMax{0.0f};

    float Distance(glm::vec2 p) const { return distance(p); }

    static Shape Circle(glm::vec2 center, float radius);
    static Shape Ellipse(glm::vec2 center, glm::vec2 radii);
    // halfSize is half the width and height; radius rounds the corners (clamped to the half size).
    static Shape RoundedBox(glm::vec2 center, glm::vec2 halfSize, float radius);
    static Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
    // Any simple polygon (either winding); fewer than three points gives an empty shape.
    static Shape Polygon(std::vector<glm::vec2> points);
    // A star with rounded tips; roundness in pixels. rotation in radians, 0 = a tip straight up.
    static Shape Star(glm::vec2 center, float outerRadius, float innerRadius, int points, float roundness,
                      float rotation = 0.0f);
    static Shape Heart(glm::vec2 center, float size);
    // An arc of a circle drawn as a band with round caps; angles in radians, clockwise on screen from +x.
    static Shape Arc(glm::vec2 center, float radius, float thickness, float fromAngle, float toAngle);
    static Shape Ring(glm::vec2 center, float radius, float thickness);

    static Shape Union(const Shape& a, const Shape& b);
    // All the shapes together; an empty list gives an empty shape.
    static Shape UnionOf(const std::vector<Shape>& shapes);
    static Shape SmoothUnion(const Shape& a, const Shape& b, float smoothPx);
    static Shape Intersect(const Shape& a, const Shape& b);
    static Shape Subtract(const Shape& a, const Shape& b);

    // Grown outwards by px (negative shrinks, rounding corners outward).
    Shape Grown(float px) const;
    // The band of the given width centred on the edge.
    Shape Outline(float width) const;
    Shape Moved(glm::vec2 offset) const;
    Shape Rotated(glm::vec2 pivot, float angle) const;
    Shape Scaled(glm::vec2 pivot, float factor) const;
};

}  // namespace bw
