#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "content/pictures/PictureCanvas.h"

namespace bw::scenery {

// Pieces of landscape shared by the loading backgrounds and the environment cards. Sizes in canvas pixels.

// A puffy cloud about 2.7 * size wide, centred on `at`, with a faint shadow below.
void Cloud(PictureCanvas& c, glm::vec2 at, float size, glm::vec4 color);
// `count` white twinkles scattered over [lo, hi), 4 to 14 px times `scale`, deterministic for a seed.
void Twinkles(PictureCanvas& c, uint32_t seed, int count, glm::vec2 lo, glm::vec2 hi, float scale = 1.0f);
// Soap-bubble rings with a glint, radius up to maxRadius, scattered over [lo, hi).
void Bubbles(PictureCanvas& c, uint32_t seed, int count, glm::vec2 lo, glm::vec2 hi, float maxRadius);
// A sun disc with a warm halo.
void Sun(PictureCanvas& c, glm::vec2 at, float radius, float toyScale);

}  // namespace bw::scenery
