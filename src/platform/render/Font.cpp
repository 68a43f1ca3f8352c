#include "platform/render/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <unordered_map>

#define STB_RECT_PACK_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include "platform/core/Log.h"

namespace bw {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFallbackGlyph = U'?';
constexpr int kMaxAtlasSizePx = 200;  // larger text scales the biggest atlas up
constexpr int kMaxAtlasSide = 4096;

struct GlyphRange {
    char32_t first;
    int count;
};
// Latin text with the usual typographic punctuation and the euro sign.
constexpr GlyphRange kRanges[] = {{32, 95}, {160, 96}, {0x2010, 0x18}, {0x20AC, 1}};

struct Atlas {
    TexturePtr texture;
    std::unordered_map<char32_t, stbtt_packedchar> glyphs;
};

size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const size_t length = SequenceLength(lead);
        if (length == 0 || i + length > utf8.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (size_t k = 1; k < length; ++k) {
            const auto cont = static_cast<unsigned char>(utf8[i + k]);
            valid = valid && (cont >> 6) == 0x2;
            c = (c << 6) | (cont & 0x3F);
        }
        out.push_back(valid ? c : kReplacement);
        i += valid ? length : 1;
    }
    return out;
}

struct Font::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float ascent = 0.0f, descent = 0.0f, lineGap = 0.0f;  // font units
    float unitsPerEm = 1.0f;
    mutable std::map<int, Atlas> atlases;

    float Scale(float sizePx) const { return sizePx / unitsPerEm; }
    bool HasGlyph(char32_t c) const { return stbtt_FindGlyphIndex(&info, static_cast<int>(c)) != 0; }
    const Atlas& AtlasFor(int sizePx) const;
    bool Bake(int sizePx, int side, Atlas& atlas) const;
};

bool Font::Impl::Bake(int sizePx, int side, Atlas& atlas) const {
    std::vector<unsigned char> coverage(static_cast<size_t>(side) * static_cast<size_t>(side));
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, coverage.data(), side, side, 0, 1, nullptr)) return false;
    std::vector<std::vector<stbtt_packedchar>> chars;
    std::vector<stbtt_pack_range> ranges;
    for (const GlyphRange& r : kRanges) chars.emplace_back(static_cast<size_t>(r.count));
    for (size_t i = 0; i < std::size(kRanges); ++i) {
        stbtt_pack_range range{};
        range.font_size = STBTT_POINT_SIZE(static_cast<float>(sizePx));
        range.first_unicode_codepoint_in_range = static_cast<int>(kRanges[i].first);
        range.num_chars = kRanges[i].count;
        range.chardata_for_range = chars[i].data();
        ranges.push_back(range);
    }
    const int packed = stbtt_PackFontRanges(&pack, data.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pack);
    if (!packed) return false;

    auto texture = std::make_shared<Texture>();
    texture->name = "font atlas " + std::to_string(sizePx) + "px";
    texture->Resize(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const unsigned char a =
                coverage[static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)];
            texture->SetPixel(x, side - 1 - y, {255, 255, 255, a});
        }
    }
    atlas.texture = texture;
    for (size_t i = 0; i < std::size(kRanges); ++i) {
        for (int k = 0; k < kRanges[i].count; ++k) {
            const char32_t c = kRanges[i].first + static_cast<char32_t>(k);
            if (HasGlyph(c)) atlas.glyphs.emplace(c, chars[i][static_cast<size_t>(k)]);
        }
    }
    return true;
}

const Atlas& Font::Impl::AtlasFor(int sizePx) const {
    if (auto it = atlases.find(sizePx); it != atlases.end()) return it->second;
    Atlas atlas;
    int side = 256;
    while (side <= kMaxAtlasSide && !Bake(sizePx, side, atlas)) side *= 2;
    if (!atlas.texture) log::Error("Font: cannot fit a " + std::to_string(sizePx) + "px atlas");
    return atlases.emplace(sizePx, std::move(atlas)).first->second;
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        log::Error("Font: cannot open " + path);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
        log::Error("Font: not a TrueType font: " + path);
        return nullptr;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl->info, &ascent, &descent, &gap);
    impl->ascent = static_cast<float>(ascent);
    impl->descent = static_cast<float>(descent);
    impl->lineGap = static_cast<float>(gap);
    impl->unitsPerEm = 1.0f / stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
    return std::shared_ptr<Font>(new Font(std::move(impl)));
}

std::shared_ptr<Font> Font::Get(std::string_view name) {
    static std::map<std::string, FontPtr, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    FontPtr font = Load(std::string(BW_ASSET_DIR) + "/fonts/" + std::string(name) + ".ttf");
    if (font) cache.emplace(std::string(name), font);
    return font;
}

float Font::LineHeight(float sizePx) const {
    return (impl_->ascent - impl_->descent + impl_->lineGap) * impl_->Scale(sizePx);
}

float Font::Ascent(float sizePx) const { return impl_->ascent * impl_->Scale(sizePx); }

float Font::Advance(char32_t c, char32_t next, float sizePx) const {
    if (!impl_->HasGlyph(c)) c = kFallbackGlyph;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(c), &advance, &bearing);
    const int kern =
        next ? stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(c), static_cast<int>(next)) : 0;
    return static_cast<float>(advance + kern) * impl_->Scale(sizePx);
}

float Font::Width(const std::u32string& text, size_t begin, size_t end, float sizePx) const {
    while (end > begin && text[end - 1] == U' ') --end;  // trailing spaces do not push a line
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i) width += Advance(text[i], i + 1 < end ? text[i + 1] : 0, sizePx);
    return width;
}

std::vector<TextLine> Font::BreakLines(const std::u32string& text, float sizePx, float maxWidth) const {
    std::vector<TextLine> lines;
    auto push = [&](size_t begin, size_t end) { lines.push_back({begin, end, Width(text, begin, end, sizePx)}); };
    size_t lineStart = 0;
    size_t lastSpace = std::u32string::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            push(lineStart, i);
            lineStart = i + 1;
            lastSpace = std::u32string::npos;
            continue;
        }
        if (c == U' ') {
            lastSpace = i;
            continue;
        }
        if (maxWidth <= 0.0f || i == lineStart || Width(text, lineStart, i + 1, sizePx) <= maxWidth) continue;
        if (lastSpace != std::u32string::npos && lastSpace > lineStart) {
            push(lineStart, lastSpace);
            lineStart = lastSpace + 1;
        } else {
            push(lineStart, i);
            lineStart = i;
        }
        lastSpace = std::u32string::npos;
    }
    push(lineStart, text.size());
    return lines;
}

glm::vec2 Font::MeasureText(std::string_view utf8, float sizePx, float maxWidth) const {
    const std::vector<TextLine> lines = BreakLines(DecodeUtf8(utf8), sizePx, maxWidth);
    float width = 0.0f;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    const float height = LineHeight(sizePx) * static_cast<float>(lines.size() - 1) +
                         (impl_->ascent - impl_->descent) * impl_->Scale(sizePx);
    return {width, height};
}

TextLayout Font::Layout(std::string_view utf8, const glm::vec4& rect, const TextStyle& style) const {
    TextLayout layout;
    if (style.sizePx <= 0.0f) return layout;
    const std::u32string text = DecodeUtf8(utf8);
    layout.lines = BreakLines(text, style.sizePx, style.wrap ? rect.z : 0.0f);
    const int atlasSize = std::clamp(static_cast<int>(std::lround(style.sizePx)), 1, kMaxAtlasSizePx);
    const Atlas& atlas = impl_->AtlasFor(atlasSize);
    layout.atlas = atlas.texture;
    if (!atlas.texture) return layout;

    const float lineStep = LineHeight(style.sizePx) * style.lineSpacing;
    const float glyphHeight = (impl_->ascent - impl_->descent) * impl_->Scale(style.sizePx);
    layout.size.y = lineStep * static_cast<float>(layout.lines.size() - 1) + glyphHeight;
    for (const TextLine& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);

    const float top = rect.y + rect.w;
    float blockTop = top;
    if (style.verticalAlign == TextVerticalAlign::Middle) blockTop = top - (rect.w - layout.size.y) * 0.5f;
    if (style.verticalAlign == TextVerticalAlign::Bottom) blockTop = rect.y + layout.size.y;

    const float quadScale = style.sizePx / static_cast<float>(atlasSize);
    const bool snap = std::abs(quadScale - 1.0f) < 1e-3f;  // pixel-aligned glyphs stay crisp
    const float side = static_cast<float>(atlas.texture->width);
    float baseline = std::round(blockTop - Ascent(style.sizePx));
    for (const TextLine& line : layout.lines) {
        float pen = rect.x;
        if (style.align == TextAlign::Center) pen += (rect.z - line.width) * 0.5f;
        if (style.align == TextAlign::Right) pen += rect.z - line.width;
        for (size_t i = line.begin; i < line.end; ++i) {
            char32_t c = text[i];
            auto it = atlas.glyphs.find(c);
            if (it == atlas.glyphs.end()) it = atlas.glyphs.find(kFallbackGlyph);
            if (it != atlas.glyphs.end() && c != U' ') {
                const stbtt_packedchar& g = it->second;
                float x0 = pen + g.xoff * quadScale;
                float y1 = baseline - g.yoff * quadScale;
                if (snap) x0 = std::round(x0), y1 = std::round(y1);
                const float w = static_cast<float>(g.x1 - g.x0) * quadScale;
                const float h = static_cast<float>(g.y1 - g.y0) * quadScale;
                layout.glyphs.push_back(
                    {{x0, y1 - h, w, h}, {g.x0 / side, 1.0f - g.y1 / side, g.x1 / side, 1.0f - g.y0 / side}});
            }
            pen += Advance(c, i + 1 < line.end ? text[i + 1] : 0, style.sizePx);
        }
        baseline -= std::round(lineStep);
    }
    return layout;
}

}  // namespace bw
