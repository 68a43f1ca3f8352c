#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace bw {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal fills use Left/Right, vertical ones Bottom/Top; a radial fill starts at the middle of
// that side and sweeps around the centre.
enum class FillOrigin { Left, Right, Bottom, Top };

struct ImageFill {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1.0f;  // 0..1
    bool clockwise = true;
};

// The shown part of a unit square (0..1 on both axes, y up) as a triangle list.
std::vector<glm::vec2> FillTriangles(const ImageFill& fill);

}  // namespace bw
