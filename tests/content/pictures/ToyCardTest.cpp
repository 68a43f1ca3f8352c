/*
 * Checks that toy pictures use the colours of the toy models they stand for. Each toy is painted
 * on a canvas, its coloured pixels are sorted by hue into the stock colours, and the tallies are
 * compared with the colours the model's parts should have. A second test checks the portrait's own
 * answers: design, picture kind, plush flag and part colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/materials/ToyMaterials.h"
#include "content/models/ToyStockColor.h"
#include "content/pictures/Pictures.h"
#include "content/pictures/ToyArt.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

// Sizes both arrays and is the modulus in StockIndexOf, so it must match the palette behind
// ToyStockColor.
constexpr int kStockColors = 6;

float Hue(glm::vec3 c) {
    const float hi = std::max({c.r, c.g, c.b});
    const float lo = std::min({c.r, c.g, c.b});
    const float d = hi - lo;
    // Grey has no hue and gets 0, the same as red, so the pixel count drops greyish pixels first.
    if (d <= 0.0f) return 0.0f;
    float h = hi == c.r ? (c.g - c.b) / d : hi == c.g ? 2.0f + (c.b - c.r) / d : 4.0f + (c.r - c.g) / d;
    // The red branch can be negative: (1, 0, 0.5) gives -30 degrees, which becomes 330.
    return std::fmod(h * 60.0f + 360.0f, 360.0f);
}

float Saturation(glm::vec3 c) {
    const float hi = std::max({c.r, c.g, c.b});
    return hi <= 0.0f ? 0.0f : (hi - std::min({c.r, c.g, c.b})) / hi;
}

// Which of the unpainted colours each coloured pixel of the toy is closest to, by hue.
std::array<int, kStockColors> StockColorCounts(const PictureCanvas& c) {
    std::array<float, kStockColors> hues{};
    for (int k = 0; k < kStockColors; ++k) hues[k] = Hue(glm::vec3(ToyStockColor(k, 0)));
    std::array<int, kStockColors> counts{};
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const glm::vec4 p = c.At(x, y);
            if (p.a < 0.5f || Saturation(glm::vec3(p)) < 0.12f) continue;
            const float h = Hue(glm::vec3(p));
            int best = 0;
            float bestGap = 360.0f;
            for (int k = 0; k < kStockColors; ++k) {
                // Hue is a circle, so the shorter way round counts: 350 and 10 are 20 apart, not
                // 340.
                const float gap = std::min(std::abs(h - hues[k]), 360.0f - std::abs(h - hues[k]));
                if (gap < bestGap) bestGap = gap, best = k;
            }
            ++counts[best];
        }
    }
    return counts;
}

// Stock colour k (as counted above) that part `slot` of toy `identifier` has.
int StockIndexOf(int identifier, size_t slot) {
    // Identifier 4, slot 3 gives 7 % 6 = 1. The identifier must not be negative, because the cast
    // would turn it into a huge number.
    return static_cast<int>((slot + static_cast<size_t>(identifier)) % kStockColors);
}

// Every toy's picture names only parts its model has, and shows the model's unpainted colours: its body
// colour clearly, and no colour the model does not have as the main one.
TEST(ToyCardTest, EveryToyIsPaintedInItsModelsColours) {
    for (int m = 0; m < kGameModeCount; ++m) {
        const auto mode = static_cast<GameModes>(m);
        for (int i = 0; i < kToysPerMode; ++i) {
            const ToyPortrait toy(mode, i);
            SCOPED_TRACE(toy.DesignId());
            LogCapture capture;
            PictureCanvas canvas(256, 256);
            PaintToySubject(toy, ToyLook(ToyLook::Surface::Plastic, 1u), canvas);
            // Asking a portrait for a part it lacks logs a problem, so zero means every part name
            // used exists.
            EXPECT_EQ(capture.Problems(), 0);
            const std::array<int, kStockColors> counts = StockColorCounts(canvas);
            int total = 0;
            for (const int n : counts) total += n;
            ASSERT_GT(total, 4000);
            const int body = StockIndexOf(i, 0);
            EXPECT_GT(counts[static_cast<size_t>(body)], total / 8) << "body colour share";
            const auto top = static_cast<int>(std::ranges::max_element(counts) - counts.begin());
            bool modelHasTop = false;
            // A toy's slots take consecutive colours, so with six or more parts any main colour
            // passes; the check bites on toys with fewer.
            for (size_t s = 0; s < toy.PartCount(); ++s) modelHasTop |= StockIndexOf(i, s) == top;
            EXPECT_TRUE(modelHasTop) << "main colour " << top;
        }
    }
}

TEST(ToyCardTest, PortraitReadsTheDesignItStandsFor) {
    struct Case {
        GameModes mode;
        int identifier;
        const char* designId;
        ToyPicture picture;
        bool plush;
    };
    const Case cases[] = {
        {GameModes::Soap, 0, "soap_duck", ToyPicture::Duck, false},
        {GameModes::Soap, 13, "soap_bear", ToyPicture::Bear, false},  // identifiers wrap into the set
        {GameModes::KineticSand, 2, "sand_soft_serve", ToyPicture::SoftServe, false},
        {GameModes::GlassCeramic, 1, "glass_phone", ToyPicture::Phone, false},
        {GameModes::Plastic, 3, "plastic_plush_pig", ToyPicture::Pig, true},
        {GameModes::Plastic, 4, "plastic_phone", ToyPicture::KittyPhone, false},
    };
    for (const Case& c : cases) {
        const ToyPortrait toy(c.mode, c.identifier);
        EXPECT_STREQ(toy.DesignId(), c.designId);
        EXPECT_EQ(toy.Picture(), c.picture) << c.designId;
        EXPECT_EQ(toy.Plush(), c.plush) << c.designId;
    }
    LogCapture capture;
    const ToyPortrait duck(GameModes::Soap, 0);
    EXPECT_EQ(duck.Color("Beak"), ToyStockColor(0, 1));
    // A missing part falls back to the main colour, with one problem logged that names the toy and
    // the part.
    EXPECT_EQ(duck.Color("Horns"), duck.Main());
    EXPECT_EQ(capture.Problems("soap_duck has no part Horns"), 1);
}

}  // namespace
}  // namespace bw
