/*
 * Holds what the toy painters share and the one signature they have to keep. The painters declared
 * here match Painter exactly, so a single pointer type can refer to any of them. They read the
 * portrait and the look as const and draw into the canvas. PaintToyCard later passes the toy's
 * silhouette to ToyLook::Finish, which places its effects by that shape's bounds and distance, so
 * a returned shape that misses an outer part would misplace them.
 */
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <numbers>

#include "content/pictures/PictureCanvas.h"
#include "content/pictures/ToyLook.h"
#include "content/pictures/ToyPortrait.h"

// The toy pictures, one painter per ToyPicture. Each draws its toy in a 256 px square, colours each part
// with the model part of the same name, and returns the whole silhouette.
namespace bw::toy_art {

using V = glm::vec2;
using Painter = Shape (*)(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);

// Being a float, it keeps angle products such as kPi * 0.25f from widening to double.
inline constexpr float kPi = std::numbers::pi_v<float>;
// ToyLook.cpp has its own constant with this value for ToyLook::Face; change both together or the
// faces will no longer match.
inline const glm::vec4 kInk = Hex(0x4A2F5A);

// Two dark eyes with a highlight, `gap` from the centre each.
void Eyes(PictureCanvas& c, V center, float gap, float size);
// make(-1) and make(1) together: a pair of ears, legs or flippers either side of the middle.
Shape Mirrored(const std::function<Shape(float side)>& make);

Shape Duck(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Bear(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Bunny(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Cat(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Pig(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Frog(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Penguin(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Fish(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Whale(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Turtle(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Snail(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Owl(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);

Shape CherryCone(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape DoubleScoop(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape SoftServe(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Cupcake(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Donut(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Apple(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Strawberry(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Mushroom(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Cake(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Burger(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);

Shape Castle(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Heart(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
// Inside this namespace a plain Star or Heart names the painter, so the geometric shapes have to
// be written Shape::Star and Shape::Heart.
Shape Star(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Car(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Bus(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Rocket(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape House(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Phone(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
// Runs the same routine as Phone with the ears switched on, so a change to the case or screen
// there affects both.
Shape KittyPhone(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Robot(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Boat(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);
Shape Teapot(const ToyPortrait& t, const ToyLook& look, PictureCanvas& c);

}  // namespace bw::toy_art
