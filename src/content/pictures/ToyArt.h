#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "content/pictures/PictureCanvas.h"
#include "content/pictures/ToyLook.h"

namespace bw {

enum class ToySubject { Bear, Bunny, Cat, Duck, Fish, Car, IceCream, Cupcake, Apple, Heart, Star, Phone };

// One toy of a set as its picture shows it.
struct ToyPortrait {
    ToySubject subject;
    uint32_t main;    // body colour, 0xRRGGBB
    uint32_t accent;  // second colour: ears' insides, cone, wrapper, windows
};

// The toy at `identifier` (0 to 11) of a game mode's set.
ToyPortrait ToyPortraitFor(GameModes mode, int identifier);

// Draws the toy centred in a 256 px square and returns its silhouette (for the material finish).
Shape PaintToySubject(const ToyPortrait& toy, const ToyLook& look, PictureCanvas& c);

}  // namespace bw
