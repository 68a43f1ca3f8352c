/*
 * Asks the Pictures factory for sprites and textures and measures their raw pixels, with no
 * reference images to compare against. One helper hashes a texture so that a set can reveal
 * duplicates; another sorts its pixels by alpha to judge edges and coverage. Comparing two
 * returned pointers tests the cache, while comparing pixel arrays tests that drawing is
 * repeatable. The tests share that cache and two of them empty it, so none may count on a picture
 * being new or already there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "content/pictures/Pictures.h"
#include "content/pictures/PngWriter.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

// Hashes only the pixel bytes, not the size or name, so equal bytes always give equal values. The
// string_view just points into the texture and copies nothing.
size_t Fingerprint(const Texture& t) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(t.pixels.data()), t.pixels.size()));
}

struct AlphaStats {
    int opaque = 0;
    int partial = 0;
    int clear = 0;
};

AlphaStats Alphas(const Texture& t) {
    AlphaStats s;
    // Starts at 3 and steps by 4 because alpha is the last of a pixel's four bytes: two pixels
    // make 8 bytes, and bytes 3 and 7 are read.
    for (size_t i = 3; i < t.pixels.size(); i += 4) {
        const uint8_t a = t.pixels[i];
        (a == 255 ? s.opaque : a == 0 ? s.clear : s.partial)++;
    }
    return s;
}

TEST(PicturesTest, RoundedRectBordersKeepCornersAndShadowFallsBelow) {
    for (const int radius : {8, 24, 64}) {
        for (const bool shadow : {false, true}) {
            SCOPED_TRACE(std::to_string(radius) + (shadow ? " shadow" : ""));
            const SpritePtr sprite = Pictures::RoundedRect(radius, shadow);
            const int margin = Pictures::ShadowMarginPx(radius, shadow);
            const Texture& t = *sprite->texture;
            // Margin and corner on both sides, plus two middle pixels that can stretch: radius 8
            // with a margin of 1 gives 2 * 9 + 2 = 20.
            const int side = 2 * (margin + radius) + 2;
            ASSERT_EQ(t.width, side);
            ASSERT_EQ(t.height, side);
            EXPECT_EQ(sprite->border, glm::vec4(static_cast<float>(margin + radius)));
            EXPECT_EQ(sprite->rect, glm::vec4(0.0f, 0.0f, side, side));
            EXPECT_EQ(t.GetPixel(side / 2, side / 2), glm::u8vec4(255));
            // For radius 8 this pixel's centre lies 6.5 from the arc's centre on both axes, about
            // 9.2 away, so it is outside the curve. The limit is 128 and not 0 because shadow may
            // show there.
            EXPECT_LT(t.GetPixel(margin + 1, margin + 1).a, 128);  // the rounded-off corner
            EXPECT_GT(Alphas(t).partial, 0);
            if (shadow) {
                // Rows are bottom-up: row margin/2 sits below the box, side - 1 - margin/2 above it.
                const uint8_t below = t.GetPixel(side / 2, margin / 2).a;
                const uint8_t above = t.GetPixel(side / 2, side - 1 - margin / 2).a;
                EXPECT_GT(below, above);
                EXPECT_GT(below, 0);
                // A shadow needs room: with a margin of at least 2, margin / 2 is a row inside the
                // margin and not the texture's outermost one.
                EXPECT_GT(margin, 1);
            }
        }
    }
}

TEST(PicturesTest, BadArgumentsAreLoggedAndGiveUsablePictures) {
    LogCapture capture;
    // Radius 0 is raised to 1 and gets a margin of 1, so the width is 6; the next line shows the
    // upper limit, 256.
    EXPECT_EQ(Pictures::RoundedRect(0, false)->texture->width, 2 * (1 + 1) + 2);
    EXPECT_EQ(Pictures::RoundedRect(100000, false)->border.x, 256.0f + 1.0f);
    EXPECT_EQ(Pictures::Icon(static_cast<IconId>(999)), Pictures::Icon(IconId::Star));
    EXPECT_EQ(Pictures::Mascot(static_cast<MascotMood>(-1)), Pictures::Mascot(MascotMood::Happy));
    EXPECT_EQ(Pictures::PhoneScreen(static_cast<PhoneScreenState>(7)), Pictures::PhoneScreen(PhoneScreenState::Normal));
    EXPECT_EQ(Pictures::ToyCard(GameModes::Slime, 12), Pictures::ToyCard(GameModes::Slime, 0));
    EXPECT_EQ(Pictures::ToyCard(static_cast<GameModes>(9), 3), Pictures::ToyCard(GameModes::Soap, 3));
    EXPECT_EQ(Pictures::KnifeCard(-1), Pictures::KnifeCard(0));
    EXPECT_EQ(Pictures::PlatformCard(8), Pictures::PlatformCard(0));
    EXPECT_EQ(Pictures::EnvironmentCard(100), Pictures::EnvironmentCard(0));
    // Ten calls above have one bad argument each, and each may log just once; the valid calls they
    // are compared with must log nothing.
    EXPECT_EQ(capture.Problems("Pictures:"), 10);
    // -3 and 1 are four apart, so wrapping by the number of backgrounds makes them meet only if
    // that number divides 4.
    EXPECT_EQ(Pictures::LoadingBackground(-3), Pictures::LoadingBackground(1));  // indices wrap quietly
}

TEST(PicturesTest, ShapesSpritesHaveSoftEdgesAndStretchBorders) {
    const SpritePtr circle = Pictures::Circle();
    EXPECT_EQ(circle->texture->width, 128);
    EXPECT_EQ(circle->border, glm::vec4(0.0f));
    const SpritePtr pill = Pictures::Pill();
    EXPECT_EQ(pill->texture->width, 256);
    EXPECT_EQ(pill->texture->height, 128);
    // A border of 64 is half the height, so both round ends keep their shape and only the 128
    // columns between them stretch.
    EXPECT_EQ(pill->border, glm::vec4(64.0f));
    for (const SpritePtr& s : {circle, pill}) {
        const AlphaStats a = Alphas(*s->texture);
        EXPECT_GT(a.partial, 100);
        EXPECT_GT(a.opaque, a.partial);
        EXPECT_EQ(s->texture->GetPixel(s->texture->width / 2, s->texture->height / 2), glm::u8vec4(255));
    }
}

TEST(PicturesTest, GradientRunsFromTopToBottom) {
    const SpritePtr g = Pictures::Gradient(glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1));
    const Texture& t = *g->texture;
    EXPECT_EQ(t.GetPixel(0, t.height - 1), glm::u8vec4(255, 0, 0, 255));  // top row is last
    EXPECT_EQ(t.GetPixel(0, 0), glm::u8vec4(0, 0, 255, 255));
    // Pointer equality: the same two colours return the very same sprite, and changing one colour
    // gives another.
    EXPECT_EQ(g, Pictures::Gradient(glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1)));
    EXPECT_NE(g, Pictures::Gradient(glm::vec4(0, 1, 0, 1), glm::vec4(0, 0, 1, 1)));
}

TEST(PicturesTest, IconsAreFilledSoftEdgedAndDistinct) {
    std::set<size_t> seen;
    for (int i = 0; i < kIconCount; ++i) {
        SCOPED_TRACE("icon " + std::to_string(i));
        // The sprite pointer is a temporary, so this reference stays valid only because the cache
        // still holds the sprite.
        const Texture& t = *Pictures::Icon(static_cast<IconId>(i))->texture;
        ASSERT_EQ(t.width, Pictures::kIconSize);
        ASSERT_EQ(t.height, Pictures::kIconSize);
        const AlphaStats a = Alphas(t);
        const int total = t.width * t.height;
        EXPECT_GT(a.opaque, total / 8);  // readable: a solid body
        EXPECT_GT(a.clear, total / 10);  // an icon, not a filled square
        EXPECT_GT(a.partial, 200);       // anti-aliased outline and shadow
        EXPECT_TRUE(seen.insert(Fingerprint(t)).second);
    }
}

TEST(PicturesTest, PicturesAreCachedAndDeterministic) {
    const SpritePtr coin = Pictures::Icon(IconId::Coin);
    EXPECT_EQ(coin, Pictures::Icon(IconId::Coin));
    const TexturePtr glitter = Pictures::Glitter();
    const SpritePtr cheer = Pictures::Mascot(MascotMood::Cheer);
    Pictures::ClearCache();
    // coin still owns the old sprite, so the new one can't reuse its address and the pointers must
    // differ.
    EXPECT_NE(coin, Pictures::Icon(IconId::Coin));
    EXPECT_EQ(coin->texture->pixels, Pictures::Icon(IconId::Coin)->texture->pixels);
    EXPECT_EQ(glitter->pixels, Pictures::Glitter()->pixels);
    EXPECT_EQ(cheer->texture->pixels, Pictures::Mascot(MascotMood::Cheer)->texture->pixels);
}

TEST(PicturesTest, ConcurrentRequestsShareOnePicture) {
    // Emptied first so that the picture is not ready before the threads start; whichever comes
    // second must be given the first one's sprite.
    Pictures::ClearCache();
    SpritePtr a;
    SpritePtr b;
    std::thread first([&] { a = Pictures::Icon(IconId::Gift); });
    std::thread second([&] { b = Pictures::Icon(IconId::Gift); });
    first.join();
    second.join();
    // a and b are each written by one thread and read only after both joins, so they need no lock.
    EXPECT_EQ(a, b);
}

TEST(PicturesTest, LargePicturesHaveTheirSizesAndDiffer) {
    std::set<size_t> seen;
    for (int i = 0; i < kMascotMoodCount; ++i) {
        const Texture& t = *Pictures::Mascot(static_cast<MascotMood>(i))->texture;
        EXPECT_EQ(t.width, Pictures::kMascotSize);
        EXPECT_EQ(t.height, Pictures::kMascotSize);
        EXPECT_GT(Alphas(t).partial, 500);
        EXPECT_TRUE(seen.insert(Fingerprint(t)).second) << "mood " << i;
    }
    for (int i = 0; i < Pictures::kLoadingBackgroundCount; ++i) {
        const Texture& t = *Pictures::LoadingBackground(i)->texture;
        EXPECT_EQ(t.width, Pictures::kLoadingBackgroundWidth);
        EXPECT_EQ(t.height, Pictures::kLoadingBackgroundHeight);
        EXPECT_EQ(Alphas(t).opaque, t.width * t.height) << "background " << i;
        EXPECT_TRUE(seen.insert(Fingerprint(t)).second) << "background " << i;
    }
    for (const PhoneScreenState s :
         {PhoneScreenState::Normal, PhoneScreenState::Corrupted, PhoneScreenState::Cracked}) {
        const Texture& t = *Pictures::PhoneScreen(s);
        EXPECT_EQ(t.width, 256);
        EXPECT_EQ(t.height, 512);
        EXPECT_EQ(Alphas(t).opaque, 256 * 512);
        EXPECT_TRUE(seen.insert(Fingerprint(t)).second) << "phone " << static_cast<int>(s);
    }
}

// Every reward card: the card's size, clear rounded corners, a filled middle, and no two cards alike.
TEST(PicturesTest, RewardCardsAreDistinctFramedCards) {
    std::vector<const Texture*> cards;
    // cards holds bare pointers, and keep owns the toy and knife sprites behind them. The platform
    // and environment textures are not kept here, so they rely on the cache, which must not be
    // cleared before the loop ends.
    std::vector<SpritePtr> keep;
    for (int mode = 0; mode < kGameModeCount; ++mode) {
        for (int i = 0; i < kToysPerMode; ++i) {
            keep.push_back(Pictures::ToyCard(static_cast<GameModes>(mode), i));
            cards.push_back(keep.back()->texture.get());
        }
    }
    for (int i = 0; i < Pictures::kThemeCount; ++i) {
        keep.push_back(Pictures::KnifeCard(i));
        cards.push_back(keep.back()->texture.get());
        cards.push_back(Pictures::PlatformCard(i).get());
        cards.push_back(Pictures::EnvironmentCard(i).get());
    }
    std::set<size_t> seen;
    const int n = Pictures::kRewardCardSize;
    for (const Texture* t : cards) {
        SCOPED_TRACE(t->name);
        ASSERT_EQ(t->width, n);
        ASSERT_EQ(t->height, n);
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{n - 1, 0}, std::pair{0, n - 1}, std::pair{n - 1, n - 1}}) {
            EXPECT_EQ(t->GetPixel(x, y).a, 0);
        }
        EXPECT_EQ(t->GetPixel(n / 2, n / 2).a, 255);
        EXPECT_GT(Alphas(*t).opaque, n * n * 8 / 10);
        EXPECT_TRUE(seen.insert(Fingerprint(*t)).second);
    }
}

// A seam shows as a jump between the last and first column (or row) much larger than between neighbours.
double EdgeJumpRatio(const Texture& t, bool columns) {
    const int n = columns ? t.width : t.height;
    const int m = columns ? t.height : t.width;
    auto diff = [&](int a, int b) {
        double sum = 0.0;
        for (int k = 0; k < m; ++k) {
            const glm::u8vec4 p = columns ? t.GetPixel(a, k) : t.GetPixel(k, a);
            const glm::u8vec4 q = columns ? t.GetPixel(b, k) : t.GetPixel(k, b);
            for (int c = 0; c < 4; ++c) sum += std::abs(static_cast<int>(p[c]) - static_cast<int>(q[c]));
        }
        return sum;
    };
    double inner = 0.0;
    for (int i = 0; i + 1 < n; ++i) inner += diff(i, i + 1);
    // Divides the wrap-around step by the mean of the n - 1 steps inside: 300 against a mean of
    // 200 gives 1.5, which passes a limit of 1.6. The 1e-9 keeps a flat picture from dividing by
    // zero; n must be at least 2.
    return diff(n - 1, 0) / (inner / (n - 1) + 1e-9);
}

TEST(PicturesTest, MaterialTexturesTileWithoutSeams) {
    const TexturePtr materials[] = {Pictures::Glitter(), Pictures::Fur(), Pictures::SoapGrain(), Pictures::SandGrain(),
                                    Pictures::SandCut()};
    for (const TexturePtr& t : materials) {
        SCOPED_TRACE(t->name);
        EXPECT_TRUE(t->repeat);
        EXPECT_GE(t->width, 256);
        EXPECT_LT(EdgeJumpRatio(*t, true), 1.6);
        EXPECT_LT(EdgeJumpRatio(*t, false), 1.6);
    }
    EXPECT_GT(Alphas(*materials[0]).clear, 0);  // glitter flakes sit on transparency
}

// A toy repeats its sand picture several times across it: the picture must have no feature larger than a
// few grains, or the repeats show. The brightness of 32-pixel blocks may differ only a little.
TEST(PicturesTest, SandHasNoFeatureToSeeItRepeatBy) {
    for (const TexturePtr& t : {Pictures::SandGrain(), Pictures::SandCut()}) {
        SCOPED_TRACE(t->name);
        constexpr int kBlock = 32;
        float lo = 1.0f, hi = 0.0f;
        for (int by = 0; by + kBlock <= t->height; by += kBlock) {
            for (int bx = 0; bx + kBlock <= t->width; bx += kBlock) {
                float sum = 0.0f;
                for (int y = by; y < by + kBlock; ++y) {
                    for (int x = bx; x < bx + kBlock; ++x) {
                        const uint8_t* px = &t->pixels[(static_cast<size_t>(y) * t->width + x) * 4];
                        // Mean of red, green and blue scaled to 0..1, with alpha left out: 255,
                        // 128 and 0 give about 0.5.
                        sum += (px[0] + px[1] + px[2]) / (3.0f * 255.0f);
                    }
                }
                const float mean = sum / (kBlock * kBlock);
                lo = std::min(lo, mean);
                hi = std::max(hi, mean);
            }
        }
        EXPECT_LT(hi - lo, 0.03f);
    }
}

TEST(PicturesTest, ContactSheetIsWrittenAsPng) {
    // Setting this variable chooses where the sheet goes; the file is left in place afterwards, so
    // it can be opened and looked at.
    const char* requested = std::getenv("BW_PICTURE_SHEET");
    const std::string path =
        requested ? requested : (std::filesystem::path(::testing::TempDir()) / "pictures_contact_sheet.png").string();
    // Must stop on failure, because file_size throws when the file is missing.
    ASSERT_TRUE(Pictures::ContactSheet(path));
    EXPECT_GT(std::filesystem::file_size(path), 100000u);
    LogCapture capture;
    EXPECT_FALSE(WritePicturePng(Texture{}, path + ".empty.png"));
    EXPECT_FALSE(Pictures::ContactSheet("/nonexistent-folder/sheet.png"));
    EXPECT_EQ(capture.Problems(), 2);
}

}  // namespace
}  // namespace bw
