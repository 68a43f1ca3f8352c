/*
 * Lists the toys of the five game modes and picks the list for a mode. A row ties an identifier
 * and a shown name to a shape function and a card picture, so several toys can share one shape
 * under different identifiers. BuildToyModel looks up a row by mode and index and calls its make;
 * nothing is built here.
 */
#include "content/models/ToyDesigns.h"

#include "content/models/ToyShapes.h"

namespace bw {
namespace {

using namespace shapes;
using P = ToyPicture;
using Set = std::array<ToyDesign, kToysPerMode>;

// A row's position is the toy's index, so moving rows changes which toy an index means. Too many
// rows do not compile, but too few do: the rest are left with null pointers, and BuildToyModel
// would call a null make. Shapes that take an argument are wrapped in a lambda without captures,
// because make is a plain function pointer without parameters.
const Set kSoap = {{
    {"soap_duck", "Bath Duck", Duck, P::Duck},
    {"soap_bear", "Teddy", [] { return Bear(false); }, P::Bear},
    {"soap_heart", "Sweetheart", Heart, P::Heart},
    {"soap_star", "Twinkle", Star, P::Star},
    {"soap_cupcake", "Cupcake", Cupcake, P::Cupcake},
    {"soap_apple", "Apple", Apple, P::Apple},
    {"soap_car", "Bubble Car", Car, P::Car},
    {"soap_house", "Cottage", House, P::House},
    {"soap_fish", "Goldie", Fish, P::Fish},
    {"soap_turtle", "Shelly", Turtle, P::Turtle},
    {"soap_strawberry", "Berry", Strawberry, P::Strawberry},
    {"soap_bunny", "Bun Bun", [] { return Bunny(false); }, P::Bunny},
}};

// IceCream serves three toys, told apart by its argument 0, 1 or 2. The picture is named
// separately, so the two must be changed together.
const Set kKineticSand = {{
    {"sand_icecream", "Cherry Cone", [] { return IceCream(0); }, P::CherryCone},
    {"sand_double_scoop", "Double Scoop", [] { return IceCream(1); }, P::DoubleScoop},
    {"sand_soft_serve", "Soft Serve", [] { return IceCream(2); }, P::SoftServe},
    {"sand_cupcake", "Sand Cupcake", Cupcake, P::Cupcake},
    {"sand_donut", "Donut", Donut, P::Donut},
    {"sand_mushroom", "Toadstool", Mushroom, P::Mushroom},
    {"sand_cake", "Birthday Cake", Cake, P::Cake},
    {"sand_castle", "Sand Castle", Castle, P::Castle},
    {"sand_turtle", "Beach Turtle", Turtle, P::Turtle},
    {"sand_snail", "Snail", Snail, P::Snail},
    {"sand_burger", "Burger", Burger, P::Burger},
    {"sand_star", "Sea Star", Star, P::Star},
}};

// Pig and Cat are called with false here and with true in the plastic set, while the picture is
// the same for both.
const Set kSlime = {{
    {"slime_frog", "Froggy", Frog, P::Frog},
    {"slime_whale", "Blue Whale", Whale, P::Whale},
    {"slime_pig", "Piglet", [] { return Pig(false); }, P::Pig},
    {"slime_donut", "Jelly Donut", Donut, P::Donut},
    {"slime_heart", "Gummy Heart", Heart, P::Heart},
    {"slime_duck", "Squishy Duck", Duck, P::Duck},
    {"slime_cat", "Kitty", [] { return Cat(false); }, P::Cat},
    {"slime_penguin", "Pingu", Penguin, P::Penguin},
    {"slime_owl", "Hoot", Owl, P::Owl},
    {"slime_mushroom", "Wobble Shroom", Mushroom, P::Mushroom},
    {"slime_strawberry", "Jelly Berry", Strawberry, P::Strawberry},
    {"slime_fish", "Bubbles", Fish, P::Fish},
}};

// Phone(false) goes with P::Phone; the plastic set's Phone(true) has its own picture,
// P::KittyPhone.
const Set kGlassCeramic = {{
    {"glass_teapot", "Teapot", Teapot, P::Teapot},
    {"glass_phone", "Crystal Phone", [] { return Phone(false); }, P::Phone},
    {"glass_rocket", "Rocket", Rocket, P::Rocket},
    {"glass_owl", "Porcelain Owl", Owl, P::Owl},
    {"glass_penguin", "Glass Penguin", Penguin, P::Penguin},
    {"glass_cat", "Lucky Cat", [] { return Cat(false); }, P::Cat},
    {"glass_apple", "Glass Apple", Apple, P::Apple},
    {"glass_heart", "Crystal Heart", Heart, P::Heart},
    {"glass_fish", "Glass Fish", Fish, P::Fish},
    {"glass_snail", "Snail Vase", Snail, P::Snail},
    {"glass_robot", "Robo", Robot, P::Robot},
    {"glass_car", "Glass Car", Car, P::Car},
}};

// Bear, Bunny, Cat and Pig get true for the toys named plush. Identifiers carry the mode as a
// prefix, which keeps a shape used in several sets, such as Duck or Car, distinct by identifier.
const Set kPlastic = {{
    {"plastic_plush_bear", "Plush Bear", [] { return Bear(true); }, P::Bear},
    {"plastic_plush_bunny", "Plush Bunny", [] { return Bunny(true); }, P::Bunny},
    {"plastic_plush_cat", "Plush Kitty", [] { return Cat(true); }, P::Cat},
    {"plastic_plush_pig", "Plush Piggy", [] { return Pig(true); }, P::Pig},
    {"plastic_phone", "Kitty Phone", [] { return Phone(true); }, P::KittyPhone},
    {"plastic_robot", "Robot", Robot, P::Robot},
    {"plastic_car", "Race Car", Car, P::Car},
    {"plastic_bus", "School Bus", Bus, P::Bus},
    {"plastic_rocket", "Space Rocket", Rocket, P::Rocket},
    {"plastic_duck", "Rubber Duck", Duck, P::Duck},
    {"plastic_boat", "Tug Boat", Boat, P::Boat},
    {"plastic_frog", "Jumpy Frog", Frog, P::Frog},
}};

}  // namespace

// Gives a reference to a constant list that lives as long as the program, so callers may keep it
// or references to its rows.
const std::array<ToyDesign, kToysPerMode>& ToyDesignsFor(GameModes mode) {
    switch (mode) {
        case GameModes::KineticSand:
            return kKineticSand;
        case GameModes::Slime:
            return kSlime;
        case GameModes::GlassCeramic:
            return kGlassCeramic;
        case GameModes::Plastic:
            return kPlastic;
        // Leaves the switch to share the return below with values outside the enumeration. Without
        // a default label, compilers can warn when a new mode has no case; until it gets one, it
        // shows the soap toys.
        case GameModes::Soap:
            break;
    }
    return kSoap;
}

}  // namespace bw
