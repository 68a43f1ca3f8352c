/*
 * Lays out the generated pictures on one large sheet for viewing together, either as a texture or
 * as a PNG. Each row function draws from the y it is given and returns where the next row may
 * start, so the rows must run in order, each fed the result of the one before. Finished textures
 * are copied back into canvases and composited over a checkerboard, which shows through wherever
 * they are transparent.
 */
#include <algorithm>

#include "content/pictures/PictureCanvas.h"
#include "content/pictures/Pictures.h"
#include "content/pictures/PngWriter.h"

namespace bw {
namespace {

using V = glm::vec2;
constexpr int kSheetWidth = 1520;
// The height is fixed and not worked out from the rows. Drawing stops at the canvas edge, so rows
// added or made taller without raising it would be cut off silently.
constexpr int kSheetHeight = 3288;
constexpr float kCardStep = 124.0f;
constexpr float kGap = 16.0f;

void Checker(PictureCanvas& c) {
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const bool odd = ((x / 16) + (y / 16)) % 2 == 1;
            c.Set(x, y, odd ? Hex(0xF2EEF6) : Hex(0xFFFFFF));
        }
    }
}

// Width and height are scaled separately, so a size with other proportions than the texture
// stretches it.
void Put(PictureCanvas& sheet, const Texture& texture, V at, V size) {
    sheet.Draw(PictureCanvas::FromTexture(texture), at, size);
}

// Stretches a sprite the way the interface does: corners kept, edges and middle stretched; tinted.
void PutNineSlice(PictureCanvas& sheet, const Sprite& sprite, V at, V size, glm::vec4 tint) {
    const PictureCanvas source = PictureCanvas::FromTexture(*sprite.texture);
    const V src(static_cast<float>(source.Width()), static_cast<float>(source.Height()));
    // Borders shrink together when the image is smaller than both borders, as the interface does.
    const V fit = glm::min(
        V(1.0f), size / glm::max(V(sprite.border.x + sprite.border.z, sprite.border.y + sprite.border.w), V(1.0f)));
    // The fit is found per axis and never enlarges. Top and bottom borders of 32 drawn 50 high
    // give 50 / 64, about 0.78, so each takes 25 pixels and they meet in the middle.
    const V lo = V(sprite.border.x, sprite.border.w) * fit;  // left, top in canvas terms
    const V hi = V(sprite.border.z, sprite.border.y) * fit;  // right, bottom
    // Turns a drawn position into a source position along one axis, where a and b are the drawn
    // borders and aSrc and bSrc the ones in the image. The far border is measured back from the
    // end, so it stays attached there. With 100 drawn pixels, 20 source pixels and borders of 8,
    // position 50 maps to 8 + 42 * 4 / 84 = 10, the middle of the image. The floors in the
    // divisors cover absent borders and an absent middle.
    auto map = [](float d, float dstSize, float srcSize, float a, float b, float aSrc, float bSrc) {
        if (d < a) return d * aSrc / std::max(a, 1e-3f);
        if (d >= dstSize - b) return srcSize - (dstSize - d) * bSrc / std::max(b, 1e-3f);
        return aSrc + (d - a) * (srcSize - aSrc - bSrc) / std::max(dstSize - a - b, 1.0f);
    };
    for (int y = 0; y < static_cast<int>(size.y); ++y) {
        for (int x = 0; x < static_cast<int>(size.x); ++x) {
            const int sx =
                std::clamp(static_cast<int>(map(x + 0.5f, size.x, src.x, lo.x, hi.x, sprite.border.x, sprite.border.z)),
                           0, source.Width() - 1);
            const int sy =
                std::clamp(static_cast<int>(map(y + 0.5f, size.y, src.y, lo.y, hi.y, sprite.border.w, sprite.border.y)),
                           0, source.Height() - 1);
            const int dx = static_cast<int>(at.x) + x;
            const int dy = static_cast<int>(at.y) + y;
            // Blend does not check its position, so pixels off the sheet are dropped here.
            if (dx < 0 || dy < 0 || dx >= sheet.Width() || dy >= sheet.Height()) continue;
            // The tint multiplies all four channels, so white leaves the sprite unchanged and a
            // tint alpha below 1 would fade it.
            const glm::vec4 c = source.At(sx, sy) * tint;
            sheet.Blend(dx, dy, c, 1.0f);
        }
    }
}

// Shows the whole icon set twice, at 128 and then at 64 pixels, so that legibility at small size
// can be judged too.
float IconRows(PictureCanvas& sheet, float y) {
    for (int i = 0; i < kIconCount; ++i) {
        const V at(kGap + static_cast<float>(i % 11) * 136.0f, y + static_cast<float>(i / 11) * 136.0f);
        Put(sheet, *Pictures::Icon(static_cast<IconId>(i))->texture, at, V(128.0f));
    }
    // Adding 10 before dividing by 11 rounds up, so a partly filled last row still gets its
    // height: 23 icons take 3 rows. The 16 and 17 below do the same.
    y += static_cast<float>((kIconCount + 10) / 11) * 136.0f;
    for (int i = 0; i < kIconCount; ++i) {
        const V at(kGap + static_cast<float>(i % 17) * 72.0f, y + static_cast<float>(i / 17) * 72.0f);
        Put(sheet, *Pictures::Icon(static_cast<IconId>(i))->texture, at, V(64.0f));
    }
    return y + static_cast<float>((kIconCount + 16) / 17) * 72.0f + kGap;
}

float InterfaceRow(PictureCanvas& sheet, float y) {
    PutNineSlice(sheet, *Pictures::RoundedRect(32, true), V(kGap, y), V(360, 160), Hex(0xFFFFFF));
    PutNineSlice(sheet, *Pictures::RoundedRect(24, true), V(400, y), V(220, 100), Hex(0xFFB0D0));
    // The smaller samples are stacked under the larger ones and end level with the tallest: 116 +
    // 44 and 110 + 50 both make 160, the height returned.
    PutNineSlice(sheet, *Pictures::RoundedRect(12, false), V(400, y + 116), V(220, 44), Hex(0xA6D8FF));
    PutNineSlice(sheet, *Pictures::Pill(), V(640, y), V(320, 96), Hex(0x7ED957));
    PutNineSlice(sheet, *Pictures::Pill(), V(640, y + 110), V(200, 50), Hex(0xFFC83D));
    PutNineSlice(sheet, *Pictures::Circle(), V(980, y), V(128, 128), Hex(0xB18CFF));
    Put(sheet, *Pictures::Gradient(Hex(0xA6D8FF), Hex(0xFFD6E8))->texture, V(1130, y), V(160, 160));
    return y + 160.0f + kGap;
}

float MascotRow(PictureCanvas& sheet, float y) {
    for (int i = 0; i < kMascotMoodCount; ++i) {
        Put(sheet, *Pictures::Mascot(static_cast<MascotMood>(i))->texture, V(kGap + i * 272.0f, y), V(256.0f));
    }
    return y + 256.0f + kGap;
}

float BackgroundRow(PictureCanvas& sheet, float y) {
    for (int i = 0; i < Pictures::kLoadingBackgroundCount; ++i) {
        Put(sheet, *Pictures::LoadingBackground(i)->texture, V(kGap + i * 286.0f, y), V(270.0f, 480.0f));
    }
    return y + 480.0f + kGap;
}

float MaterialRow(PictureCanvas& sheet, float y) {
    const TexturePtr materials[] = {Pictures::Glitter(), Pictures::Fur(), Pictures::SoapGrain(), Pictures::SandGrain()};
    for (int i = 0; i < 4; ++i) {
        const V at(kGap + static_cast<float>(i % 2) * 272.0f, y + static_cast<float>(i / 2) * 272.0f);
        // Only the glitter gets a coloured backing, and it must be filled before the tiles that
        // are composited over it.
        if (i == 0) sheet.Fill(Shape::RoundedBox(at + V(128.0f), V(128.0f), 0.0f), Hex(0x8E6FD0));
        // Four copies are set edge to edge in a 2 by 2 block, so a visible seam would show that a
        // material does not tile.
        for (int t = 0; t < 4; ++t) {
            Put(sheet, *materials[i], at + V(static_cast<float>(t % 2), static_cast<float>(t / 2)) * 128.0f, V(128.0f));
        }
    }
    const PhoneScreenState states[] = {PhoneScreenState::Normal, PhoneScreenState::Corrupted,
                                       PhoneScreenState::Cracked};
    for (int i = 0; i < 3; ++i) {
        // The phones begin at 560, just past the two material columns: 16 + 2 * 272.
        Put(sheet, *Pictures::PhoneScreen(states[i]), V(560.0f + static_cast<float>(i) * 272.0f, y), V(256.0f, 512.0f));
    }
    // The second material row ends at 272 + 256 = 528, which equals 512 + 16, so both halves of
    // this row fit.
    return y + 512.0f + kGap;
}

float RewardRows(PictureCanvas& sheet, float y) {
    for (int mode = 0; mode < kGameModeCount; ++mode) {
        for (int i = 0; i < kToysPerMode; ++i) {
            const Sprite& card = *Pictures::ToyCard(static_cast<GameModes>(mode), i);
            Put(sheet, *card.texture, V(kGap + static_cast<float>(i) * kCardStep, y), V(kCardStep - 8.0f));
        }
        // Each mode takes a row of its own, so y is already below the toys when the theme cards
        // start.
        y += kCardStep;
    }
    // Each theme fills one column, with its knife, platform and environment cards beneath one
    // another for comparison.
    for (int i = 0; i < Pictures::kThemeCount; ++i) {
        const float x = kGap + static_cast<float>(i) * kCardStep;
        Put(sheet, *Pictures::KnifeCard(i)->texture, V(x, y), V(kCardStep - 8.0f));
        Put(sheet, *Pictures::PlatformCard(i), V(x, y + kCardStep), V(kCardStep - 8.0f));
        Put(sheet, *Pictures::EnvironmentCard(i), V(x, y + 2.0f * kCardStep), V(kCardStep - 8.0f));
    }
    return y + 3.0f * kCardStep + kGap;
}

}  // namespace

bool Pictures::ContactSheet(const std::string& path) { return WritePicturePng(*ContactSheetPicture(), path); }

TexturePtr Pictures::ContactSheetPicture() {
    PictureCanvas sheet(kSheetWidth, kSheetHeight);
    Checker(sheet);
    float y = IconRows(sheet, kGap);
    y = InterfaceRow(sheet, y);
    y = MascotRow(sheet, y);
    y = BackgroundRow(sheet, y);
    y = MaterialRow(sheet, y);
    // The last row's end position is not needed, so its result is dropped.
    RewardRows(sheet, y);
    return sheet.ToTexture("PictureContactSheet");
}

}  // namespace bw
