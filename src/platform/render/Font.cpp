/*
 * Turns UTF-8 text into positioned quads over a glyph atlas, with FreeType doing the rasterising.
 * Each character is first resolved to a face and an advance in em fractions, which is enough to
 * measure and break lines at any size. Pixels are made only during layout, which draws the glyphs
 * still absent from the atlas of the rounded pixel size and then computes the quads. Const methods
 * fill these caches as they go. Fallback faces are shared between fonts and sizes, so a face's
 * current size and glyph slot must be set again before each load that depends on them.
 */
#include "platform/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

namespace bw {

namespace {

constexpr char32_t kFallbackGlyph = U'?';
constexpr int kMaxAtlasSizePx = 200;  // larger text scales the biggest atlas up
constexpr int kFirstAtlasSide = 256;
// Sides double from 256 through 512 and 1024 to 2048. At four bytes a pixel the largest atlas
// holds 16 MiB.
constexpr int kMaxAtlasSide = 2048;
constexpr int kGlyphPadding = 1;  // empty pixels between glyphs, so filtering never bleeds a neighbour in
// Text that grows or shrinks in an animation asks for an atlas at every pixel size it passes; past this many
// the one used longest ago goes (each holds its pixels here and again on the GPU).
constexpr size_t kMostAtlases = 16;

// Where Debian puts the Noto fonts (fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji). Tried in this
// order for a character the game's own font lacks; the rest of the Noto folder after them.
constexpr const char* kNotoFolder = "/usr/share/fonts/truetype/noto";
constexpr const char* kNotoCjkFolder = "/usr/share/fonts/opentype/noto";

// Marks that shape their neighbours (joiners, variation selectors, tags): nothing to draw, no width.
bool IsInvisibleMark(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF || (c >= 0xE0000 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF);
}

// The initialiser runs once, so a failed start is logged once and leaves null for the rest of the
// program. Face::Open checks for that null before it asks FreeType for anything.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) log::Error("Font: FreeType cannot start");
        return made;
    }();
    return library;
}

// One font file, opened when first needed. Faces live as long as the program.
struct Face {
    std::string path;
    int index = 0;
    FT_Face face = nullptr;
    bool tried = false;
    bool color = false;       // bitmap strikes only (the colour emoji): scaled from its one size
    float unitsPerEm = 1.0f;  // or the strike's pixels per em

    // The outcome of the first call is kept, success or failure, so a file that cannot be opened
    // costs one attempt. The fields color and unitsPerEm hold their real values only after a
    // successful call.
    FT_Face Open() {
        if (tried) return face;
        tried = true;
        if (!Library() || FT_New_Face(Library(), path.c_str(), index, &face) != 0) {
            face = nullptr;
            return nullptr;
        }
        // A face with outlines as well as colour counts as an ordinary scalable one here. Only a
        // face that has nothing but fixed bitmap sizes takes the strike path in Info and Render.
        color = FT_HAS_COLOR(face) && !FT_IS_SCALABLE(face) && face->num_fixed_sizes > 0;
        if (color) {
            FT_Select_Size(face, 0);
            // FreeType gives y_ppem in 1/64 pixel, so 6400 means 100 pixels per em.
            unitsPerEm = static_cast<float>(face->available_sizes[0].y_ppem) / 64.0f;
        } else {
            unitsPerEm = static_cast<float>(face->units_per_EM);
        }
        return face;
    }
};

// The Noto files for one weight, in the order they are tried.
std::vector<std::string> NotoFiles(bool bold) {
    const std::string weight = bold ? "-Bold" : "-Regular";
    // These three go first whether or not they exist on disk. A path that does not open is passed
    // over later by FaceFor.
    std::vector<std::string> files = {std::string(kNotoFolder) + "/NotoSans" + weight + ".ttf",
                                      std::string(kNotoCjkFolder) + "/NotoSansCJK" + weight + ".ttc",
                                      std::string(kNotoFolder) + "/NotoColorEmoji.ttf"};
    std::vector<std::string> rest;
    std::error_code error;
    // With an error code given, a folder that does not exist yields an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(kNotoFolder, error)) {
        const std::string name = entry.path().filename().string();
        // The dot ends the match at the weight: "-Bold." accepts NotoSerif-Bold.ttf but not
        // NotoSerif-BoldItalic.ttf.
        if (name.find(weight + ".") != std::string::npos) rest.push_back(entry.path().string());
    }
    // Sans faces first, then the rest, each set alphabetically.
    std::sort(rest.begin(), rest.end(), [](const std::string& a, const std::string& b) {
        const bool sansA = a.find("/NotoSans") != std::string::npos;
        const bool sansB = b.find("/NotoSans") != std::string::npos;
        return sansA != sansB ? sansA : a < b;
    });
    for (std::string& file : rest) {
        // The folder scan finds the preferred files again, so those already listed are dropped
        // here and keep their early place.
        if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(std::move(file));
    }
    if (bold) {
        // Scripts without a bold face are still drawn, in their regular one.
        for (std::string& file : NotoFiles(false)) files.push_back(std::move(file));
    }
    return files;
}

// The fonts behind the game's own, for one weight: which face has a character, found once per character.
class FallbackChain {
public:
    // The first call builds both chains, which lists the font folders but opens no font. Every
    // Font of one weight shares the same chain and its open faces.
    static FallbackChain& For(bool bold) {
        static FallbackChain regular(false), boldChain(true);
        return bold ? boldChain : regular;
    }
    // Null when no font has it.
    Face* FaceFor(char32_t c) {
        // A stored null is an answer too: a character that no font has does not send the search
        // through all the faces again.
        if (auto it = found_.find(c); it != found_.end()) return it->second;
        Face* hit = nullptr;
        for (Face& face : faces_) {
            FT_Face opened = face.Open();
            // Glyph index 0 is FreeType's answer for a character the face does not map. Faces are
            // opened one by one until a hit, so common characters do not load the whole folder.
            if (opened && FT_Get_Char_Index(opened, c) != 0) {
                hit = &face;
                break;
            }
        }
        found_.emplace(c, hit);
        return hit;
    }

private:
    explicit FallbackChain(bool bold) {
        for (std::string& path : NotoFiles(bold)) faces_.push_back(Face{std::move(path)});
    }
    // Filled in the constructor and not resized after it, because found_ and the fonts' GlyphInfo
    // entries point at its elements.
    std::vector<Face> faces_;
    std::unordered_map<char32_t, Face*> found_;
};

// What is known of a character without drawing it.
struct GlyphInfo {
    Face* face = nullptr;  // null: nothing to draw
    FT_UInt index = 0;
    // Held as a fraction of the em, so one entry serves every text size: 0.6 is 19.2 pixels at 32
    // pixels.
    float advanceEm = 0.0f;
};

// A glyph drawn into an atlas, in pixels of the atlas's size; the atlas's rows run top down here.
struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    // Unlike y above, top counts upwards from the baseline. Both are in atlas pixels and are not
    // rounded for scaled colour glyphs.
    float left = 0.0f, top = 0.0f;  // from the pen on the baseline to the bitmap's top-left corner
    bool color = false;
};

// Coverage (white, alpha) or colour glyphs on a shelf packing that grows when full.
struct Atlas {
    TexturePtr texture;
    std::unordered_map<char32_t, AtlasGlyph> glyphs;
    int side = 0;
    // The shelf being filled: its next free column, its top row and its tallest block so far.
    // Earlier shelves are closed, and space left in them is not used again, even after the atlas
    // grows.
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    // Only limits the warning to one per atlas. Later glyphs are still tried, since a smaller one
    // may fit.
    bool full = false;
    uint64_t lastUse = 0;

    // A place for a w × h block, growing the texture when needed; false when it cannot grow further.
    bool Place(int w, int h, int& x, int& y) {
        if (shelfX + w + kGlyphPadding > side) {
            shelfY += shelfHeight + kGlyphPadding;
            shelfX = 0;
            shelfHeight = 0;
        }
        while (shelfY + h + kGlyphPadding > side) {
            if (side * 2 > kMaxAtlasSide) return false;
            Grow();
        }
        x = shelfX + kGlyphPadding;
        y = shelfY + kGlyphPadding;
        shelfX += w + kGlyphPadding;
        shelfHeight = std::max(shelfHeight, h);
        return true;
    }
    // Makes a new Texture instead of resizing the old one, so a TextLayout that still holds the
    // old one has pixels that match its uvs. Glyph positions count from the top left and stay as
    // they are, but uvs divide by side and have to be computed again.
    void Grow() {
        const int next = side == 0 ? kFirstAtlasSide : side * 2;
        auto grown = std::make_shared<Texture>();
        grown->name = texture ? texture->name : "font atlas";
        grown->Resize(next, next);
        for (int r = 0; texture && r < side; ++r) {
            // Rows are stored bottom up: the old top-down rows move to the new top.
            const uint8_t* from = texture->pixels.data() + static_cast<size_t>(r) * side * 4;
            // Going from 256 to 512, stored row 0 moves to row 256 and row 255 to row 511. A
            // glyph's distance from the top is therefore unchanged.
            uint8_t* to = grown->pixels.data() + (static_cast<size_t>(r + next - side) * next) * 4;
            std::copy(from, from + static_cast<size_t>(side) * 4, to);
        }
        side = next;
        texture = std::move(grown);
    }
    // Takes y from the top, as AtlasGlyph does, and turns it into the bottom-up row the texture
    // stores.
    void Put(int x, int y, glm::u8vec4 pixel) { texture->SetPixel(x, side - 1 - y, pixel); }
};

// A colour bitmap (premultiplied BGRA) shrunk or grown to the wanted size by averaging the source pixels
// each target pixel covers.
void PutScaledColor(Atlas& atlas, const FT_Bitmap& bitmap, int x0, int y0, int w, int h) {
    const float sx = static_cast<float>(bitmap.width) / static_cast<float>(w);
    const float sy = static_cast<float>(bitmap.rows) / static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            glm::vec4 sum(0.0f);
            int count = 0;
            // Shrinking 136 columns to 34 gives sx = 4, so target column 2 averages source columns
            // 8 to 11. When growing, both ends can round down to the same column, and the max
            // keeps at least one source pixel in the range.
            const int ax = static_cast<int>(x * sx), bx = std::max(ax + 1, static_cast<int>((x + 1) * sx));
            const int ay = static_cast<int>(y * sy), by = std::max(ay + 1, static_cast<int>((y + 1) * sy));
            for (int v = ay; v < by && v < static_cast<int>(bitmap.rows); ++v) {
                const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(v) * bitmap.pitch;
                for (int u = ax; u < bx && u < static_cast<int>(bitmap.width); ++u, ++count) {
                    const uint8_t* p = row + static_cast<ptrdiff_t>(u) * 4;
                    sum += glm::vec4(p[2], p[1], p[0], p[3]);
                }
            }
            if (count == 0) continue;
            // The mean is taken while colours are still premultiplied, so clear pixels do not
            // darken the edges. One opaque red and one clear pixel average to red 127.5 and alpha
            // 127.5, and dividing by alpha restores red to 255 at half opacity.
            sum /= static_cast<float>(count);
            const float a = sum.a;
            const glm::vec3 straight = a > 0.0f ? glm::vec3(sum) * (255.0f / a) : glm::vec3(0.0f);
            // Rounding in the source can leave a colour slightly above its alpha, which would
            // exceed 255 after the division and not fit a byte.
            const glm::vec3 c = glm::clamp(straight, 0.0f, 255.0f);
            atlas.Put(x0 + x, y0 + y,
                      {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b),
                       static_cast<uint8_t>(a)});
        }
    }
}

void PutCoverage(Atlas& atlas, const FT_Bitmap& bitmap, int x0, int y0) {
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        // Rows are stepped by pitch and not by width, since FreeType may pad them.
        const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        for (unsigned x = 0; x < bitmap.width; ++x) {
            atlas.Put(x0 + static_cast<int>(x), y0 + static_cast<int>(y), {255, 255, 255, row[x]});
        }
    }
}

}  // namespace

struct Font::Impl {
    // GlyphInfo entries hold its address and Kerning compares against it, so an Impl must stay
    // where it was allocated.
    Face own;
    FallbackChain* fallbacks = nullptr;
    float ascent = 0.0f, descent = 0.0f, lineGap = 0.0f;  // em fractions
    // References into this map are kept while other characters are added. An unordered_map leaves
    // its elements in place when it rehashes, and a replacement container would have to do the
    // same.
    mutable std::unordered_map<char32_t, GlyphInfo> infos;
    mutable std::unordered_map<uint64_t, float> kerning;  // em fractions, own face's pairs
    mutable std::map<int, Atlas> atlases;
    mutable uint64_t uses = 0;  // atlas look-ups, for the one used longest ago

    Atlas& AtlasFor(int sizePx) const;
    const GlyphInfo& Info(char32_t c) const;
    float Kerning(const GlyphInfo& left, const GlyphInfo& right) const;
    const AtlasGlyph* Drawn(char32_t c, int sizePx) const;
    bool Render(const GlyphInfo& info, int sizePx, Atlas& atlas, AtlasGlyph& out) const;
};

// Looks in the font's own face first, then along the fallback chain. Invisible marks, and
// characters for which not even "?" is available, get an entry with a null face and no advance.
const GlyphInfo& Font::Impl::Info(char32_t c) const {
    if (auto it = infos.find(c); it != infos.end()) return it->second;
    GlyphInfo info;
    if (!IsInvisibleMark(c)) {
        Face* face = FT_Get_Char_Index(own.face, c) != 0 ? const_cast<Face*>(&own) : fallbacks->FaceFor(c);
        if (face == nullptr && c != kFallbackGlyph) {
            // A copy of the question mark's entry is stored under c, so later look-ups are direct.
            // The test against kFallbackGlyph above ends the recursion when "?" itself has no
            // face.
            const GlyphInfo missing = Info(kFallbackGlyph);  // shown as a question mark
            return infos.emplace(c, missing).first->second;
        }
        if (face != nullptr) {
            info.face = face;
            info.index = FT_Get_Char_Index(face->face, c);
            // Unscaled loading gives the advance in font units, whatever size Render last set on
            // the face. A strike has no such units, and its advance comes in 1/64 pixel.
            const FT_Int32 flags = face->color ? FT_LOAD_COLOR : FT_LOAD_NO_SCALE;
            if (face->color) FT_Select_Size(face->face, 0);
            if (FT_Load_Glyph(face->face, info.index, flags) == 0) {
                const float advance = static_cast<float>(face->face->glyph->advance.x);
                // For an outline, 600 units of a 1000-unit em give 0.6. For a strike of 100 pixels
                // per em, 7680 / 64 = 120 pixels give 1.2.
                info.advanceEm = (face->color ? advance / 64.0f : advance) / face->unitsPerEm;
            }
        }
    }
    return infos.emplace(c, info).first->second;
}

float Font::Impl::Kerning(const GlyphInfo& left, const GlyphInfo& right) const {
    // Glyph indices mean something only within one face, so a pair that involves a fallback face
    // gets no kerning.
    if (left.face != &own || right.face != &own || !FT_HAS_KERNING(own.face)) return 0.0f;
    // The left index fills the high half, so the pairs (a, b) and (b, a) have separate entries.
    const uint64_t key = (static_cast<uint64_t>(left.index) << 32) | right.index;
    if (auto it = kerning.find(key); it != kerning.end()) return it->second;
    FT_Vector delta{};
    FT_Get_Kerning(own.face, left.index, right.index, FT_KERNING_UNSCALED, &delta);
    return kerning.emplace(key, static_cast<float>(delta.x) / own.unitsPerEm).first->second;
}

// Expects info.face to be set, which Drawn checks. The bitmap belongs to the face's glyph slot and
// lasts until the next load on that face, so it is copied into the atlas before returning.
bool Font::Impl::Render(const GlyphInfo& info, int sizePx, Atlas& atlas, AtlasGlyph& out) const {
    FT_Face face = info.face->face;
    const bool color = info.face->color;
    if (color) {
        FT_Select_Size(face, 0);
    } else {
        // A width of 0 tells FreeType to use the same value as the height. The size is set on
        // every call because atlases of different sizes share the face.
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(sizePx));
    }
    if (FT_Load_Glyph(face, info.index, color ? FT_LOAD_COLOR : FT_LOAD_RENDER) != 0) return false;
    if (face->glyph->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return false;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // A colour strike is drawn at its own size and shrunk to the text's.
    const float scale = color ? static_cast<float>(sizePx) / info.face->unitsPerEm : 1.0f;
    // At 25 pixels a strike of 100 pixels per em has scale 0.25, so a 136 × 128 bitmap becomes 34
    // × 32. The lower bound of 1 keeps a thin glyph from rounding away.
    out.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(bitmap.width) * scale)));
    out.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(bitmap.rows) * scale)));
    out.left = static_cast<float>(face->glyph->bitmap_left) * scale;
    out.top = static_cast<float>(face->glyph->bitmap_top) * scale;
    out.color = color && bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
    // A glyph without ink counts as drawn: it is cached with zero size, takes no room in the
    // atlas, and Layout makes no quad for it.
    if (bitmap.width == 0 || bitmap.rows == 0) {
        out.width = out.height = 0;
        return true;
    }
    if (!atlas.Place(out.width, out.height, out.x, out.y)) return false;
    if (out.color) {
        PutScaledColor(atlas, bitmap, out.x, out.y, out.width, out.height);
    } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        PutCoverage(atlas, bitmap, out.x, out.y);
    }
    atlas.texture->MarkChanged();
    return true;
}

// The oldest atlas goes before the new one is added, so this method does not take the map past
// kMostAtlases. Pointers that Drawn returned for the removed size end with it, while layouts
// holding its texture keep the pixels.
Atlas& Font::Impl::AtlasFor(int sizePx) const {
    ++uses;
    if (atlases.size() >= kMostAtlases && !atlases.contains(sizePx)) {
        atlases.erase(std::min_element(atlases.begin(), atlases.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        }));
    }
    Atlas& atlas = atlases[sizePx];
    atlas.lastUse = uses;
    return atlas;
}

// Returns null when there is nothing to draw or the glyph could not be rendered. Otherwise the
// pointer is good until the atlas of that size is evicted.
const AtlasGlyph* Font::Impl::Drawn(char32_t c, int sizePx) const {
    Atlas& atlas = AtlasFor(sizePx);
    if (!atlas.texture) {
        // Place needs a texture with a side above zero. The name set next is carried over by later
        // calls of Grow.
        atlas.Grow();
        atlas.texture->name = "font atlas " + std::to_string(sizePx) + "px";
    }
    if (auto it = atlas.glyphs.find(c); it != atlas.glyphs.end()) return &it->second;
    const GlyphInfo& info = Info(c);
    AtlasGlyph glyph;
    if (info.face == nullptr) return nullptr;
    if (!Render(info, sizePx, atlas, glyph)) {
        if (!atlas.full) log::Warning("Font: the " + std::to_string(sizePx) + "px atlas is full");
        atlas.full = true;
        return nullptr;
    }
    return &atlas.glyphs.emplace(c, glyph).first->second;
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    auto impl = std::make_unique<Impl>();
    impl->own.path = path;
    FT_Face face = std::filesystem::exists(path) ? impl->own.Open() : nullptr;
    if (face == nullptr || !FT_IS_SCALABLE(face)) {
        log::Error("Font: cannot open " + path + " as an outline font");
        return nullptr;
    }
    const float em = impl->own.unitsPerEm;
    impl->ascent = static_cast<float>(face->ascender) / em;
    impl->descent = static_cast<float>(face->descender) / em;
    // FreeType's descender is negative below the baseline. With ascender 800, descender -200 and
    // height 1200 the gap is 200 units, so at an em of 1000 LineHeight gives 1.2 times the text
    // size.
    impl->lineGap = static_cast<float>(face->height - face->ascender + face->descender) / em;
    // The path is searched as well as the style flag, so a file named SemiBold also uses the bold
    // fallbacks.
    const bool bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0 || path.find("Bold") != std::string::npos;
    impl->fallbacks = &FallbackChain::For(bold);
    return std::shared_ptr<Font>(new Font(std::move(impl)));
}

std::shared_ptr<Font> Font::Get(std::string_view name) {
    static std::map<std::string, FontPtr, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    FontPtr font = Load(std::string(BW_ASSET_DIR) + "/fonts/" + std::string(name) + ".ttf");
    // Only a font that loaded is kept. A name that failed is tried, and logged, again on each
    // call.
    if (font) cache.emplace(std::string(name), font);
    return font;
}

float Font::LineHeight(float sizePx) const { return (impl_->ascent - impl_->descent + impl_->lineGap) * sizePx; }

float Font::Ascent(float sizePx) const { return impl_->ascent * sizePx; }

float Font::Advance(char32_t c, char32_t next, float sizePx) const {
    const GlyphInfo& info = impl_->Info(c);
    // A next of 0 means no neighbour and no kerning. The reference info stays valid although this
    // second look-up may add an entry.
    const float kern = next ? impl_->Kerning(info, impl_->Info(next)) : 0.0f;
    return (info.advanceEm + kern) * sizePx;
}

float Font::Width(const std::u32string& text, size_t begin, size_t end, float sizePx) const {
    while (end > begin && text[end - 1] == U' ') --end;  // trailing spaces do not push a line
    float width = 0.0f;
    // The last character counted has no neighbour, so it is not kerned against a space or newline
    // that follows it.
    for (size_t i = begin; i < end; ++i) width += Advance(text[i], i + 1 < end ? text[i + 1] : 0, sizePx);
    return width;
}

// Greedy: a line is cut when the character just reached no longer fits. There is at least one
// line, even for empty text, and callers rely on this when they compute lines.size() - 1. A
// newline at the end adds an empty line.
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
            // Spaces do not start a new line themselves, they only mark where one may end. Those
            // hanging past the limit are left out of the width.
            lastSpace = i;
            continue;
        }
        // The test against lineStart gives each line at least one character, so a maxWidth
        // narrower than a glyph still moves forward. Width is measured again from the line's start
        // for each character, so the cost grows with the square of the line's length.
        if (maxWidth <= 0.0f || i == lineStart || Width(text, lineStart, i + 1, sizePx) <= maxWidth) continue;
        // With room for five equal characters, "to be or" overflows at index 6. The line becomes
        // [0, 5), the space at 5 belongs to no line, and the next line starts at 6.
        if (lastSpace != std::u32string::npos && lastSpace > lineStart) {
            push(lineStart, lastSpace);
            lineStart = lastSpace + 1;
        } else {
            // No space to break at: with room for four, "abcdef" is cut into [0, 4) and [4, 6).
            push(lineStart, i);
            lineStart = i;
        }
        lastSpace = std::u32string::npos;
    }
    push(lineStart, text.size());
    return lines;
}

glm::vec2 Font::MeasureText(std::string_view text, float sizePx, float maxWidth) const {
    const std::vector<TextLine> lines = BreakLines(utf8::Decode(text), sizePx, maxWidth);
    float width = 0.0f;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    // The gap is counted between lines but not under the last one. With ascent 0.8, descent -0.2
    // and gap 0.2, two lines at 32 pixels are 38.4 + 32 = 70.4 high. Layout also applies the
    // style's lineSpacing, so the two heights agree only when that is 1.
    const float height =
        LineHeight(sizePx) * static_cast<float>(lines.size() - 1) + (impl_->ascent - impl_->descent) * sizePx;
    return {width, height};
}

TextLayout Font::Layout(std::string_view text, const glm::vec4& rect, const TextStyle& style) const {
    TextLayout layout;
    if (style.sizePx <= 0.0f) return layout;
    const std::u32string codePoints = utf8::Decode(text);
    layout.lines = BreakLines(codePoints, style.sizePx, style.wrap ? rect.z : 0.0f);
    // A size of 12.4 draws from the 12-pixel atlas, and 300 from the 200-pixel one at a quadScale
    // of 1.5. Line widths are measured at the exact size, not at the atlas's.
    const int atlasSize = std::clamp(static_cast<int>(std::lround(style.sizePx)), 1, kMaxAtlasSizePx);
    // Every glyph is in the atlas before any is placed: adding one may grow the atlas and move the others.
    for (char32_t c : codePoints) {
        if (c != U' ' && c != U'\n') impl_->Drawn(c, atlasSize);
    }
    const Atlas& atlas = impl_->atlases[atlasSize];
    // Taken after the loop, since growing puts a new texture in the atlas.
    layout.atlas = atlas.texture;
    // Text of only spaces and newlines draws no glyph. If its size has no texture yet, the layout
    // returns with its lines, no quads and a zero size.
    if (!atlas.texture) return layout;

    const float lineStep = LineHeight(style.sizePx) * style.lineSpacing;
    const float glyphHeight = (impl_->ascent - impl_->descent) * style.sizePx;
    layout.size.y = lineStep * static_cast<float>(layout.lines.size() - 1) + glyphHeight;
    for (const TextLine& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);

    const float top = rect.y + rect.w;
    float blockTop = top;
    // In a rectangle at y = 0 and 100 high, a block of 40 starts at 100 - 30 = 70. A block taller
    // than the rectangle sticks out equally above and below.
    if (style.verticalAlign == TextVerticalAlign::Middle) blockTop = top - (rect.w - layout.size.y) * 0.5f;
    if (style.verticalAlign == TextVerticalAlign::Bottom) blockTop = rect.y + layout.size.y;

    const float quadScale = style.sizePx / static_cast<float>(atlasSize);
    const bool snap = std::abs(quadScale - 1.0f) < 1e-3f;  // pixel-aligned glyphs stay crisp
    const float side = static_cast<float>(atlas.side);
    float baseline = std::round(blockTop - Ascent(style.sizePx));
    for (const TextLine& line : layout.lines) {
        float pen = rect.x;
        if (style.align == TextAlign::Center) pen += (rect.z - line.width) * 0.5f;
        if (style.align == TextAlign::Right) pen += rect.z - line.width;
        for (size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = codePoints[i];
            auto it = atlas.glyphs.find(c);
            if (it == atlas.glyphs.end()) it = atlas.glyphs.find(kFallbackGlyph);
            if (it != atlas.glyphs.end() && c != U' ' && it->second.width > 0) {
                const AtlasGlyph& g = it->second;
                float x0 = pen + g.left * quadScale;
                float y1 = baseline + g.top * quadScale;
                // Only the quad is rounded, not the pen, so rounding errors do not add up along
                // the line.
                if (snap) x0 = std::round(x0), y1 = std::round(y1);
                const float w = static_cast<float>(g.width) * quadScale;
                const float h = static_cast<float>(g.height) * quadScale;
                // Atlas rows count down from the top and v counts up from the bottom. With side
                // 256, a glyph at y = 1 of height 12 spans v from 1 - 13/256 to 1 - 1/256.
                const glm::vec4 uv{g.x / side, 1.0f - (g.y + g.height) / side, (g.x + g.width) / side,
                                   1.0f - g.y / side};
                layout.glyphs.push_back({{x0, y1 - h, w, h}, uv, g.color});
            }
            // The pen moves on for spaces and for characters that got no quad, which keeps the
            // placement in step with the widths from Width.
            pen += Advance(c, i + 1 < line.end ? codePoints[i + 1] : 0, style.sizePx);
        }
        // A whole-pixel step gives every baseline the same fraction as the first, so lines are
        // evenly spaced: 38.4 becomes 38. The size above keeps the exact step and can differ
        // slightly.
        baseline -= std::round(lineStep);
    }
    return layout;
}

}  // namespace bw
