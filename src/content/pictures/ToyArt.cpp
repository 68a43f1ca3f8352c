/*
 * Chooses the painter for a toy's picture and runs it. PaintToySubject asks the portrait for its
 * picture, PainterFor maps that to a toy_art painter, and the painter's silhouette is passed back
 * unchanged. The painters therefore share one signature: portrait, look and canvas in, Shape out.
 */
#include "content/pictures/ToyArt.h"

#include "content/models/ToyPicture.h"
#include "content/pictures/ToyArtParts.h"

namespace bw {
namespace {

using P = ToyPicture;

// A switch rather than a table: a new picture without a painter is a compiler warning.
toy_art::Painter PainterFor(ToyPicture picture) {
    using namespace toy_art;
    // Cases need the P:: prefix because bare names such as Heart and Star mean the toy_art
    // painters in this function. A new picture needs both a painter and a case here.
    switch (picture) {
        case P::Duck:
            return Duck;
        case P::Bear:
            return Bear;
        case P::Bunny:
            return Bunny;
        case P::Cat:
            return Cat;
        case P::Pig:
            return Pig;
        case P::Frog:
            return Frog;
        case P::Penguin:
            return Penguin;
        case P::Fish:
            return Fish;
        case P::Whale:
            return Whale;
        case P::Turtle:
            return Turtle;
        case P::Snail:
            return Snail;
        case P::Owl:
            return Owl;
        case P::CherryCone:
            return CherryCone;
        case P::DoubleScoop:
            return DoubleScoop;
        case P::SoftServe:
            return SoftServe;
        case P::Cupcake:
            return Cupcake;
        case P::Donut:
            return Donut;
        case P::Apple:
            return Apple;
        case P::Strawberry:
            return Strawberry;
        case P::Mushroom:
            return Mushroom;
        case P::Cake:
            return Cake;
        case P::Burger:
            return Burger;
        case P::Castle:
            return Castle;
        case P::Heart:
            return Heart;
        case P::Star:
            return Star;
        case P::Car:
            return Car;
        case P::Bus:
            return Bus;
        case P::Rocket:
            return Rocket;
        case P::House:
            return House;
        case P::Phone:
            return Phone;
        case P::KittyPhone:
            return KittyPhone;
        case P::Robot:
            return Robot;
        case P::Boat:
            return Boat;
        case P::Teapot:
            return Teapot;
    }
    // Reached only when the value matches no case, such as a number cast to the enum. It stands
    // after the switch because a default label would silence the warning for a forgotten picture.
    return Heart;
}

}  // namespace

Shape PaintToySubject(const ToyPortrait& toy, const ToyLook& look, PictureCanvas& c) {
    return PainterFor(toy.Picture())(toy, look, c);
}

}  // namespace bw
