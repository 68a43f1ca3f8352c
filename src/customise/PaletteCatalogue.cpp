/*
 * Holds the fixed table of palettes with their surfaces, prices and colours. The first call of
 * PaletteCatalogue fills it through Build, which turns the written colour numbers into vectors,
 * and later calls return the same array. A row's position is the palette's identifier, so moving a
 * row or inserting one in the middle would attach saved unlock flags to other palettes.
 */
#include "customise/PaletteCatalogue.h"

namespace bw {
namespace {

// Takes red, green and blue from the high, middle and low byte and makes the colour opaque.
// 0xFF8A3D gives 255, 138 and 61, which become 1.0, about 0.54 and about 0.24.
constexpr glm::vec4 Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

std::vector<glm::vec4> Colors(std::initializer_list<unsigned> rgbs) {
    std::vector<glm::vec4> out;
    for (unsigned rgb : rgbs) out.push_back(Hex(rgb));
    return out;
}

using MT = MaterialType;

std::array<PaletteInfo, kPaletteCount> Build() {
    // Values follow the order of PaletteInfo's fields. A special row needs one index per colour:
    // in Metals the second of four colours goes with the second of 0, 1, 1, 0, so that button
    // chooses index 1. With fewer rows than kPaletteCount the code would still compile, and the
    // last entries would be nameless palettes without colours.
    return {{
        {"Pastel",
         MT::Gloss,
         200,
         Colors({0xFFB3C7, 0xFFD8A8, 0xFFF1A8, 0xB8F2D0, 0xA8D8FF, 0xD0B8FF, 0xFFFFFF, 0xF7C6E0}),
         {}},
        {"Chalk",
         MT::Matte,
         200,
         Colors({0xF28B82, 0xFBBC04, 0xFFF475, 0xCCFF90, 0xA7FFEB, 0xAECBFA, 0xD7AEFB, 0xE8EAED}),
         {}},
        {"Candy",
         MT::Gloss,
         250,
         Colors({0xFF4F8B, 0xFF8A3D, 0xFFD23F, 0x3DDC97, 0x38B6FF, 0x9B5DE5, 0xF15BB5, 0x00F5D4}),
         {}},
        {"Stardust",
         MT::Glitter,
         200,
         Colors({0xFFC8DD, 0xBDE0FE, 0xCDB4DB, 0xFFF3B0, 0xCAFFBF, 0xFFD6A5, 0xE2ECE9, 0xFDFFB6}),
         {}},
        {"Neon Glitter",
         MT::Glitter,
         400,
         Colors({0xFF00A0, 0x00E5FF, 0x76FF03, 0xFFEA00, 0xFF3D00, 0xD500F9, 0x00FF9D, 0xFF6EC7}),
         {}},
        {"Natural",
         MT::StockMaterial,
         200,
         Colors({0xFFFFFF, 0xF5E6D3, 0xE8C39E, 0xC7E9B0, 0xB5D8EB, 0xF2C5D3, 0xD8CCE8, 0xFFF0C2}),
         {}},
        {"Jewels", MT::Special, 500, Colors({0xE0115F, 0x0F52BA, 0x50C878, 0x9966CC}), {3, 3, 3, 3}},
        {"Ocean",
         MT::Gloss,
         200,
         Colors({0x03045E, 0x0077B6, 0x00B4D8, 0x48CAE4, 0x90E0EF, 0xCAF0F8, 0x2EC4B6, 0x80FFDB}),
         {}},
        {"Sunset",
         MT::Matte,
         300,
         Colors({0xFF5E5B, 0xFF9F1C, 0xFFBF69, 0xF7A072, 0xE76F51, 0xB5838D, 0x6D597A, 0xFFCDB2}),
         {}},
        {"Forest",
         MT::Matte,
         200,
         Colors({0x2D6A4F, 0x40916C, 0x74C69D, 0xB7E4C7, 0x8D6E63, 0xD4A373, 0xFAEDCD, 0xCCD5AE}),
         {}},
        {"Fruity",
         MT::Gloss,
         200,
         Colors({0xE63946, 0xFF7F11, 0xFFD60A, 0x80B918, 0xF72585, 0x7209B7, 0xFFB5A7, 0x90BE6D}),
         {}},
        {"Galaxy",
         MT::Glitter,
         450,
         Colors({0x10002B, 0x3C096C, 0x7B2CBF, 0xC77DFF, 0x4361EE, 0x4CC9F0, 0xF72585, 0xFFFFFF}),
         {}},
        {"Metals", MT::Special, 300, Colors({0xE8E8E8, 0xFFD166, 0xF4A582, 0xB0C4DE}), {0, 1, 1, 0}},
        {"Berry",
         MT::Gloss,
         300,
         Colors({0x6A0572, 0xAB83A1, 0xE84A5F, 0xFF847C, 0xFECEAB, 0x99B898, 0x8E3B46, 0xC9ADA7}),
         {}},
        {"Cocoa",
         MT::Matte,
         350,
         Colors({0x3E2723, 0x5D4037, 0x8D6E63, 0xBCAAA4, 0xD7CCC8, 0xFFE0B2, 0xA1887F, 0xEFEBE9}),
         {}},
        {"Gold Rush",
         MT::Glitter,
         500,
         Colors({0xFFD700, 0xFFC300, 0xE6BE8A, 0xCFB53B, 0xFFF1B5, 0xDAA520, 0xF0E68C, 0xB8860B}),
         {}},
        {"Bright",
         MT::StockMaterial,
         200,
         Colors({0xFF1744, 0xFF9100, 0xFFEA00, 0x00E676, 0x2979FF, 0xD500F9, 0x212121, 0xFAFAFA}),
         {}},
        {"Wonders", MT::Special, 600, Colors({0xFFF5F8, 0xC8F7FF, 0xFFB3E6, 0x9D8CFF}), {2, 4, 4, 5}},
    }};
}

}  // namespace

const std::array<PaletteInfo, kPaletteCount>& PaletteCatalogue() {
    // A local static is built once, even if two threads make the first call together, and it lasts
    // until the program ends, so callers may keep the reference.
    static const std::array<PaletteInfo, kPaletteCount> palettes = Build();
    return palettes;
}

}  // namespace bw
