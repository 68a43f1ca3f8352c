#pragma once
#include "content/pictures/PictureCanvas.h"
#include "content/pictures/ToyLook.h"
#include "content/pictures/ToyPortrait.h"

namespace bw {

// Draws the toy centred in a 256 px square and returns its silhouette (for the material finish).
Shape PaintToySubject(const ToyPortrait& toy, const ToyLook& look, PictureCanvas& c);

}  // namespace bw
