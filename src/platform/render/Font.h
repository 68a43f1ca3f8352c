#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace bw {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float sizePx = 32.0f;  // em size in pixels
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = true;  // break lines at spaces to fit the rectangle's width
    float lineSpacing = 1.0f;
    glm::vec4 color{1.0f};
};

// One glyph to draw: a pixel rectangle (x, y, width, height, origin bottom left) and its atlas uv
// (u0, v0, u1, v1 with v0 at the bottom).
struct GlyphQuad {
    glm::vec4 rect{0.0f};
    glm::vec4 uv{0.0f};
    bool color = false;  // a colour glyph (emoji): drawn as it is, only the text's opacity applies
};

// A line of text as code point indices [begin, end) and its width in pixels.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    std::vector<TextLine> lines;
    glm::vec2 size{0.0f};  // width of the widest line, height of the block
    TexturePtr atlas;      // white with coverage in alpha, colour glyphs as they are; valid while the font lives
};

// An outline font with one glyph atlas per pixel size, each glyph drawn into it the first time it is
// shown. A character the font lacks comes from the fallback fonts (the system's Noto fonts, colour emoji
// included), or shows as "?" when none has it. Main thread only.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Where fallback fonts are looked for, first to last: the asset folder's "fonts/fallback" (what a
    // build without system fonts packs, the browser's), then Debian's Noto folders. Missing ones are skipped.
    static std::vector<std::filesystem::path> FallbackFolders();
    // Null and a log line when the file is missing or not a font. Fallback files that cannot be opened
    // are passed over without a word.
    static std::shared_ptr<Font> Load(const std::string& path,
                                      const std::vector<std::filesystem::path>& fallbackFolders = FallbackFolders());
    // A font of the game's asset folder by file name without extension ("Comfortaa-Regular"); cached.
    static std::shared_ptr<Font> Get(std::string_view name);

    float LineHeight(float sizePx) const;
    float Ascent(float sizePx) const;  // above the baseline, positive
    // Width of the widest line and height of the block; maxWidth <= 0 never wraps.
    glm::vec2 MeasureText(std::string_view utf8, float sizePx, float maxWidth = 0.0f) const;
    // Lines after explicit breaks and, when maxWidth > 0, word wrap (a word wider than maxWidth is cut).
    std::vector<TextLine> BreakLines(const std::u32string& text, float sizePx, float maxWidth) const;
    // Glyph quads placed and aligned inside rect (x, y, width, height in pixels, origin bottom left).
    TextLayout Layout(std::string_view utf8, const glm::vec4& rect, const TextStyle& style) const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    float Advance(char32_t c, char32_t next, float sizePx) const;
    float Width(const std::u32string& text, size_t begin, size_t end, float sizePx) const;
    std::unique_ptr<Impl> impl_;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace bw
