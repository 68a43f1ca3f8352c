#pragma once

namespace bw {

// What a toy's card shows: one picture per kind of toy, kept on the design's own line so that a card
// always shows the toy it stands for.
enum class ToyPicture {
    Duck,
    Bear,
    Bunny,
    Cat,
    Pig,
    Frog,
    Penguin,
    Fish,
    Whale,
    Turtle,
    Snail,
    Owl,
    CherryCone,
    DoubleScoop,
    SoftServe,
    Cupcake,
    Donut,
    Apple,
    Strawberry,
    Mushroom,
    Cake,
    Burger,
    Castle,
    Heart,
    Star,
    Car,
    Bus,
    Rocket,
    House,
    Phone,
    KittyPhone,
    Robot,
    Boat,
    Teapot
};

}  // namespace bw
