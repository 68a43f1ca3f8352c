#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "content/pictures/PictureCanvas.h"
#include "content/pictures/ToyStyle.h"
#include "core/GameModes.h"

namespace bw {

// How a toy's material reads in a flat picture: soap is soft and pastel, kinetic sand matte and grainy,
// slime glossy with drips, glass clear (ceramic glazed) and plastic shiny (plush fuzzy). Toy pictures are
// drawn as: Base of the whole silhouette, then Body and Detail parts, a Face, and Finish on top.
class ToyLook {
public:
    enum class Surface { Soap, Sand, Slime, Glass, Ceramic, Plastic, Plush };

    ToyLook(Surface surface, uint32_t seed) : surface_(surface), seed_(seed) {}
    // The surface of toy `identifier` in a game mode (glass and ceramic alternate). Plush is not a mode's
    // surface but a toy's: toys with fur parts are drawn plush.
    static Surface SurfaceFor(GameModes mode, int identifier);

    void Base(PictureCanvas& c, const Shape& silhouette, glm::vec4 color) const;
    void Body(PictureCanvas& c, const Shape& shape, glm::vec4 color) const;
    // Small parts (ears' insides, a beak, sprinkles): the material's colour treatment without its gloss.
    void Detail(PictureCanvas& c, const Shape& shape, glm::vec4 color) const;
    // Two eyes, a smile and blushes around `center`; size ~1 fits a 120 px face.
    void Face(PictureCanvas& c, glm::vec2 center, float size) const;
    // Material effects over the finished toy: drips, bubbles, streaks.
    void Finish(PictureCanvas& c, const Shape& silhouette, glm::vec4 color) const;

private:
    glm::vec4 Tone(glm::vec4 color) const;
    Paint BodyPaint(const Shape& shape, glm::vec4 color) const;
    void Drips(PictureCanvas& c, const Shape& silhouette, glm::vec4 color) const;

    Surface surface_;
    uint32_t seed_;
    ToyStyle style_;
};

}  // namespace bw
