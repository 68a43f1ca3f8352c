#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Utf8.h"
#include "platform/render/Font.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

namespace bw {
namespace {

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = Font::Get("Comfortaa-Regular");
        if (!font) GTEST_FAIL() << "Comfortaa is not in the asset folder (fonts-comfortaa not installed)";
    }
    FontPtr font;
    static constexpr float kSize = 40.0f;
};

TEST_F(FontTest, MeasureGrowsWithTextAndLines) {
    const glm::vec2 one = font->MeasureText("Coins", kSize);
    const glm::vec2 two = font->MeasureText("Coins Coins", kSize);
    EXPECT_GT(one.x, kSize);  // five glyphs are wider than one em
    EXPECT_GT(two.x, 2.0f * one.x);
    EXPECT_FLOAT_EQ(two.y, one.y);
    const glm::vec2 lines = font->MeasureText("Coins\nCoins", kSize);
    EXPECT_FLOAT_EQ(lines.x, one.x);
    EXPECT_NEAR(lines.y - one.y, font->LineHeight(kSize), 1e-3f);
    EXPECT_NEAR(font->MeasureText("Coins", 2.0f * kSize).x, 2.0f * one.x, 1.0f);
}

TEST_F(FontTest, WrapsAtSpacesWithinTheWidth) {
    const std::u32string text = utf8::Decode("Cut the soap toy with the knife");
    const float width = font->MeasureText("Cut the soap", kSize).x + 1.0f;
    const std::vector<TextLine> lines = font->BreakLines(text, kSize, width);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::u32string(text.begin() + lines[0].begin, text.begin() + lines[0].end), U"Cut the soap");
    size_t covered = 0;
    for (const TextLine& line : lines) {
        EXPECT_LE(line.width, width);
        covered += line.end - line.begin;
    }
    EXPECT_EQ(covered + lines.size() - 1, text.size());  // only the breaking spaces are dropped
}

TEST_F(FontTest, AWordWiderThanTheLineIsCut) {
    const std::u32string text = utf8::Decode("Unbelievable");
    const float width = font->MeasureText("Unbel", kSize).x;
    const std::vector<TextLine> lines = font->BreakLines(text, kSize, width);
    ASSERT_GT(lines.size(), 1u);
    for (const TextLine& line : lines) {
        EXPECT_LE(line.width, width + 0.01f);
        EXPECT_GT(line.end, line.begin);
    }
    EXPECT_EQ(lines.back().end, text.size());
}

TEST_F(FontTest, AlignmentPlacesLinesInsideTheRectangle) {
    const glm::vec4 rect(100, 200, 600, 300);
    auto layoutX = [&](TextAlign align) {
        TextStyle style;
        style.sizePx = kSize;
        style.align = align;
        const TextLayout layout = font->Layout("Level 12", rect, style);
        EXPECT_FALSE(layout.glyphs.empty());
        float lo = 1e9f, hi = -1e9f;
        for (const GlyphQuad& g : layout.glyphs) {
            lo = std::min(lo, g.rect.x);
            hi = std::max(hi, g.rect.x + g.rect.z);
            EXPECT_GE(g.rect.y, rect.y);
            EXPECT_LE(g.rect.y + g.rect.w, rect.y + rect.w);
        }
        return glm::vec2(lo, hi);
    };
    const glm::vec2 left = layoutX(TextAlign::Left);
    const glm::vec2 center = layoutX(TextAlign::Center);
    const glm::vec2 right = layoutX(TextAlign::Right);
    EXPECT_NEAR(left.x, rect.x, 4.0f);
    EXPECT_NEAR(right.y, rect.x + rect.z, 4.0f);
    EXPECT_NEAR((center.x + center.y) * 0.5f, rect.x + rect.z * 0.5f, 4.0f);
}

TEST_F(FontTest, BoldIsItsOwnWiderFace) {
    FontPtr bold = Font::Get("Comfortaa-Bold");
    ASSERT_NE(bold, nullptr);
    EXPECT_GT(bold->MeasureText("Gallery", kSize).x, font->MeasureText("Gallery", kSize).x);
}

TEST(FontLoadTest, MissingOrBrokenFilesAreLoggedNotFatal) {
    LogCapture log;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_EQ(Font::Get("NoSuchFont"), nullptr);
    EXPECT_EQ(log.Problems("Font"), 2);
}

// Japanese, Cyrillic and an emoji are drawn from the fallback fonts, the emoji in its own colours; a
// character no font has is a question mark; a variation selector is not drawn at all.
TEST_F(FontTest, CharactersTheFontLacksComeFromTheFallbacks) {
    const glm::vec4 rect(0, 0, 2000, 200);
    TextStyle style;
    style.sizePx = kSize;
    auto glyphs = [&](const char* text) { return font->Layout(text, rect, style).glyphs; };
    const auto japanese = glyphs("日本");
    ASSERT_EQ(japanese.size(), 2u);
    EXPECT_GT(japanese[0].rect.z, kSize * 0.5f) << "a full-width glyph, not a narrow question mark";
    EXPECT_FALSE(japanese[0].color);
    EXPECT_EQ(glyphs("Жук").size(), 3u);
    const auto emoji = glyphs("\U0001F389\uFE0F");
    ASSERT_EQ(emoji.size(), 1u);
    EXPECT_TRUE(emoji[0].color);
    EXPECT_NEAR(emoji[0].rect.w, kSize, kSize * 0.4f) << "the colour strike is scaled to the text's size";
    const auto unknown = glyphs("\U000F0001");  // private use: in no font
    const auto question = glyphs("?");
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(unknown[0].rect, question[0].rect);
}

// Where a fallback folder is missing (a browser page has no system fonts) or a file in it is not a font,
// the text is still drawn, quietly: a character no remaining font has is a question mark. With only the
// sans face that the browser build packs, a Latin letter Comfortaa lacks (a pinyin tone) is drawn, and
// Japanese and emoji are question marks.
TEST(FontFallbackTest, MissingOrBrokenFallbacksArePassedOver) {
    const std::string own = std::string(BW_ASSET_DIR) + "/fonts/Comfortaa-Regular.ttf";
    const std::filesystem::path sans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
    TempDataFolder broken, packed;
    broken.Write("NotoSans-Regular.ttf", "not a font");
    std::filesystem::copy_file(sans, packed / "NotoSans-Regular.ttf");
    const glm::vec4 rect(0, 0, 2000, 200);
    TextStyle style;
    style.sizePx = 40.0f;
    struct Case {
        std::vector<std::filesystem::path> folders;
        bool latinDrawn;
    };
    const Case cases[] = {
        {{"/nonexistent/fonts", broken / ""}, false},
        {{"/nonexistent/fonts", broken / "", packed / ""}, true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const FontPtr font = Font::Load(own, c.folders);
        ASSERT_NE(font, nullptr);
        const glm::vec4 question = font->Layout("?", rect, style).glyphs.at(0).rect;
        const auto isQuestion = [&](const char* text) {
            const std::vector<GlyphQuad> glyphs = font->Layout(text, rect, style).glyphs;
            EXPECT_EQ(glyphs.size(), 1u) << text;
            return !glyphs.empty() && glyphs[0].rect == question && !glyphs[0].color;
        };
        EXPECT_EQ(isQuestion("ǎ"), !c.latinDrawn);
        EXPECT_TRUE(isQuestion("日"));
        EXPECT_TRUE(isQuestion("\U0001F389"));
        EXPECT_EQ(log.Problems(), 0);
    }
}

}  // namespace
}  // namespace bw
