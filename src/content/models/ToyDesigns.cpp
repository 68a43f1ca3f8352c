#include "content/models/ToyDesigns.h"

#include "content/models/ToyShapes.h"

namespace bw {
namespace {

using namespace shapes;
using Set = std::array<ToyDesign, kToysPerMode>;

const Set kSoap = {{
    {"soap_duck", "Bath Duck", Duck},
    {"soap_bear", "Teddy", [] { return Bear(false); }},
    {"soap_heart", "Sweetheart", Heart},
    {"soap_star", "Twinkle", Star},
    {"soap_cupcake", "Cupcake", Cupcake},
    {"soap_apple", "Apple", Apple},
    {"soap_car", "Bubble Car", Car},
    {"soap_house", "Cottage", House},
    {"soap_fish", "Goldie", Fish},
    {"soap_turtle", "Shelly", Turtle},
    {"soap_strawberry", "Berry", Strawberry},
    {"soap_bunny", "Bun Bun", [] { return Bunny(false); }},
}};

const Set kKineticSand = {{
    {"sand_icecream", "Cherry Cone", [] { return IceCream(0); }},
    {"sand_double_scoop", "Double Scoop", [] { return IceCream(1); }},
    {"sand_soft_serve", "Soft Serve", [] { return IceCream(2); }},
    {"sand_cupcake", "Sand Cupcake", Cupcake},
    {"sand_donut", "Donut", Donut},
    {"sand_mushroom", "Toadstool", Mushroom},
    {"sand_cake", "Birthday Cake", Cake},
    {"sand_castle", "Sand Castle", Castle},
    {"sand_turtle", "Beach Turtle", Turtle},
    {"sand_snail", "Snail", Snail},
    {"sand_burger", "Burger", Burger},
    {"sand_star", "Sea Star", Star},
}};

const Set kSlime = {{
    {"slime_frog", "Froggy", Frog},
    {"slime_whale", "Blue Whale", Whale},
    {"slime_pig", "Piglet", [] { return Pig(false); }},
    {"slime_donut", "Jelly Donut", Donut},
    {"slime_heart", "Gummy Heart", Heart},
    {"slime_duck", "Squishy Duck", Duck},
    {"slime_cat", "Kitty", [] { return Cat(false); }},
    {"slime_penguin", "Pingu", Penguin},
    {"slime_owl", "Hoot", Owl},
    {"slime_mushroom", "Wobble Shroom", Mushroom},
    {"slime_strawberry", "Jelly Berry", Strawberry},
    {"slime_fish", "Bubbles", Fish},
}};

const Set kGlassCeramic = {{
    {"glass_teapot", "Teapot", Teapot},
    {"glass_phone", "Crystal Phone", [] { return Phone(false); }},
    {"glass_rocket", "Rocket", Rocket},
    {"glass_owl", "Porcelain Owl", Owl},
    {"glass_penguin", "Glass Penguin", Penguin},
    {"glass_cat", "Lucky Cat", [] { return Cat(false); }},
    {"glass_apple", "Glass Apple", Apple},
    {"glass_heart", "Crystal Heart", Heart},
    {"glass_fish", "Glass Fish", Fish},
    {"glass_snail", "Snail Vase", Snail},
    {"glass_robot", "Robo", Robot},
    {"glass_car", "Glass Car", Car},
}};

const Set kPlastic = {{
    {"plastic_plush_bear", "Plush Bear", [] { return Bear(true); }},
    {"plastic_plush_bunny", "Plush Bunny", [] { return Bunny(true); }},
    {"plastic_plush_cat", "Plush Kitty", [] { return Cat(true); }},
    {"plastic_plush_pig", "Plush Piggy", [] { return Pig(true); }},
    {"plastic_phone", "Kitty Phone", [] { return Phone(true); }},
    {"plastic_robot", "Robot", Robot},
    {"plastic_car", "Race Car", Car},
    {"plastic_bus", "School Bus", Bus},
    {"plastic_rocket", "Space Rocket", Rocket},
    {"plastic_duck", "Rubber Duck", Duck},
    {"plastic_boat", "Tug Boat", Boat},
    {"plastic_frog", "Jumpy Frog", Frog},
}};

}  // namespace

const std::array<ToyDesign, kToysPerMode>& ToyDesignsFor(GameModes mode) {
    switch (mode) {
        case GameModes::KineticSand: return kKineticSand;
        case GameModes::Slime: return kSlime;
        case GameModes::GlassCeramic: return kGlassCeramic;
        case GameModes::Plastic: return kPlastic;
        case GameModes::Soap: break;
    }
    return kSoap;
}

}  // namespace bw
