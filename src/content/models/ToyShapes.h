#pragma once
#include "content/models/ToyShape.h"

namespace bw::shapes {

// Animals; `plush` toys name their soft parts as fur.
ToyShape Duck();
ToyShape Bear(bool plush);
ToyShape Bunny(bool plush);
ToyShape Cat(bool plush);
ToyShape Pig(bool plush);
ToyShape Frog();
ToyShape Penguin();
ToyShape Fish();
ToyShape Whale();
ToyShape Turtle();
ToyShape Snail();
ToyShape Owl();

// Food. Ice creams: 0 one scoop with a cherry, 1 two scoops, 2 soft serve; their cone slot is special.
ToyShape IceCream(int style);
ToyShape Cupcake();
ToyShape Donut();
ToyShape Apple();
ToyShape Strawberry();
ToyShape Mushroom();
ToyShape Cake();
ToyShape Burger();

// Objects and vehicles. A phone's screen slot is found by name; `catEars` gives it a cute case.
ToyShape Castle();
ToyShape Heart();
ToyShape Star();
ToyShape Car();
ToyShape Bus();
ToyShape Rocket();
ToyShape House();
ToyShape Phone(bool catEars);
ToyShape Robot();
ToyShape Boat();
ToyShape Teapot();

}  // namespace bw::shapes
