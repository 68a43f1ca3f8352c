/*
 * Checks the gallery's static helpers without starting the game: how many cells the grid gets,
 * which files count as icons, and how two shots of a toy, over black and over white, become one
 * picture with opacity. Inputs are tiny textures and a temporary folder, so each expected value
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "customise/GalleryManager.h"
#include "customise/Screenshot.h"
#include "support/TempDataFolder.h"

namespace bw {
namespace {

TEST(GalleryGrid, PadsToAMultipleOfTen) {
    const struct { int icons, cells; } cases[] = {{0, 10}, {1, 10}, {10, 10}, {11, 20}, {20, 20}, {21, 30}};
    for (const auto& c : cases) EXPECT_EQ(GalleryManager::GridSize(c.icons), c.cells) << c.icons << " icons";
}

TEST(GalleryGrid, ListsOnlyNumberedPngFilesAndDeletesNothing) {
    TempDataFolder folder;
    const std::filesystem::path icons = folder / "Icons";
    std::filesystem::create_directories(icons);
    // Only names made of digits plus .png count, and the result is sorted by number: 500 comes
    // before 731245 although it is created second.
    for (const char* name : {"731245.png", "500.png", "notes.txt", "12a.png", ".png", "-4.png", "731245.png.tmp"}) {
        std::ofstream(icons / name) << "x";
    }
    // A folder named like an icon is not listed, but it is the eighth entry in the count below.
    std::filesystem::create_directories(icons / "9.png");
    EXPECT_EQ(GalleryManager::ListIconIdentifiers(icons.string() + "/"), (std::vector<int>{500, 731245}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(icons), {}), 8);
}

Texture Solid(glm::u8vec4 colour) {
    Texture t;
    t.Resize(1, 1);
    t.SetPixel(0, 0, colour);
    return t;
}

TEST(IconPicture, RecoversOpacityAndColourFromBlackAndWhiteShots) {
    const struct {
        // Over white a pixel gains 255 times its uncovered share, so opacity is 255 minus the
        // difference of the shots. For the half-covered red that is 255 - (255 - 128) = 128, and
        // the colour is 128 * 255 / 128 = 255. The green difference gives 127, hence the tolerance
        // of 1.
        glm::u8vec4 black, white, expected;
    } cases[] = {
        {{40, 120, 200, 255}, {40, 120, 200, 255}, {40, 120, 200, 255}},  // opaque: unchanged
        {{0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 0}},             // background: transparent black
        {{128, 0, 0, 255}, {255, 128, 128, 255}, {255, 0, 0, 128}},       // half-covered pure red
    };
    for (const auto& c : cases) {
        const Texture result = Screenshot::TransparentFromShots(Solid(c.black), Solid(c.white));
        const glm::ivec4 got(result.GetPixel(0, 0));
        const glm::ivec4 want(c.expected);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1) << "channel " << i;
    }
}

// Drawn smaller, the picture is filtered: the clear pixels near the toy carry its colour, not black.
TEST(IconPicture, ClearPixelsNearTheToyTakeItsColourAndStayClear) {
    Texture black;
    Texture white;
    black.Resize(12, 1);
    white.Resize(12, 1);
    for (int x = 0; x < 12; ++x) {
        black.SetPixel(x, 0, {0, 0, 0, 255});
        white.SetPixel(x, 0, {255, 255, 255, 255});
    }
    black.SetPixel(0, 0, {200, 100, 50, 255});
    white.SetPixel(0, 0, {200, 100, 50, 255});
    const Texture result = Screenshot::TransparentFromShots(black, white);
    EXPECT_EQ(glm::ivec4(result.GetPixel(0, 0)), glm::ivec4(200, 100, 50, 255));
    // The colour spreads eight pixels from the toy with opacity still 0; from the ninth on, pixels
    // stay wholly zero.
    for (int x = 1; x <= 8; ++x) EXPECT_EQ(glm::ivec4(result.GetPixel(x, 0)), glm::ivec4(200, 100, 50, 0)) << x;
    for (int x = 9; x < 12; ++x) EXPECT_EQ(glm::ivec4(result.GetPixel(x, 0)), glm::ivec4(0)) << x;
}

TEST(IconPicture, ShotsOfDifferentSizesGiveNoPicture) {
    Texture big;
    big.Resize(2, 2);
    EXPECT_EQ(Screenshot::TransparentFromShots(big, Solid({0, 0, 0, 255})).width, 0);
}

}  // namespace
}  // namespace bw
