/*
 * Paints a reward card showing a knife chosen by identifier from a table of looks. The knife is
 * assembled level on a canvas of its own, with blade marks and grip marks added right after the
 * part they decorate. That canvas is turned into a second one, which is drawn inset on the card's
 * background, so the tilt never touches the background, sparkle or rim. Blade, handle and bolster
 * share one coordinate layout along y = 128, and the marks depend on it.
 */
#include <array>
#include <vector>

#include "content/pictures/PicturePainters.h"
#include "content/pictures/RewardCard.h"
#include "content/pictures/ToyStyle.h"

namespace bw {
namespace {

using V = glm::vec2;
const ToyStyle kStyle;

enum class Blade { Chef, Cleaver, Bread, Butter, Santoku, Dagger };
enum class Grip { Plain, Rivets, Striped, Jewel };

// The table fills these fields by position, so their order has to match its rows. If the theme
// count outgrows the rows, the language zero-fills the remainder: a Chef blade with a Plain grip
// and colour values of 0.
struct KnifeLook {
    Blade blade;
    uint32_t bladeColor;
    uint32_t handleColor;
    Grip grip;
    uint32_t gripAccent;
    uint32_t backdropTop;
    uint32_t backdropBottom;
};

// By knife identifier: eight distinct blade and handle pairs.
constexpr std::array<KnifeLook, Pictures::kThemeCount> kKnives = {{
    {Blade::Chef, 0xD5DEEC, 0xB07A4F, Grip::Rivets, 0xFFE3C4, 0xE6F0FF, 0xD9E4FF},
    {Blade::Cleaver, 0xC9D3E3, 0x4A4A63, Grip::Rivets, 0xD5DEEC, 0xFFE9E0, 0xFFD6D6},
    {Blade::Bread, 0xDCE4F0, 0xFF7E7E, Grip::Plain, 0xFFFFFF, 0xFFF3D6, 0xFFE0C2},
    {Blade::Butter, 0xE8EEF7, 0xFFA8CF, Grip::Plain, 0xFFFFFF, 0xFFE6F2, 0xF0DCFF},
    {Blade::Santoku, 0xD0DAE8, 0x5ED6A0, Grip::Rivets, 0xE6FFF4, 0xDFFBF0, 0xCCF2FF},
    {Blade::Chef, 0xFFD36B, 0xA47BFF, Grip::Jewel, 0xFF7EB3, 0xF3E6FF, 0xE0D0FF},
    {Blade::Dagger, 0x9FDCFF, 0xC9D3E3, Grip::Jewel, 0x5BB8FF, 0xE0F7FF, 0xD6E6FF},
    {Blade::Santoku, 0xFFB3D9, 0xFF6FA8, Grip::Striped, 0xFFFFFF, 0xFFF0F6, 0xFFE0EC},
}};

// Drawn pointing right along y = 128, then tilted; the blade runs from x = 116.
std::vector<V> BladeOutline(Blade blade) {
    switch (blade) {
        case Blade::Cleaver:
            return {V(116, 78), V(226, 78), V(232, 84), V(232, 150), V(116, 150)};
        case Blade::Bread:
            return {V(116, 110), V(236, 110), V(244, 118), V(236, 140), V(116, 140)};
        case Blade::Butter:
            return {V(116, 112), V(206, 110), V(222, 118), V(226, 128), V(218, 140), V(116, 142)};
        case Blade::Santoku:
            return {V(116, 100), V(214, 100), V(238, 112), V(222, 136), V(196, 150), V(116, 150)};
        case Blade::Dagger:
            return {V(116, 108), V(200, 112), V(246, 128), V(200, 144), V(116, 148)};
        case Blade::Chef:
            // Chef leaves the switch for the outline below, which also serves a value outside the
            // enum.
            break;
    }
    return {V(116, 104), V(214, 104), V(240, 112), V(232, 124), V(198, 146), V(116, 152)};
}

void BladeMarks(PictureCanvas& c, Blade blade, const Shape& bladeShape, glm::vec4 color) {
    if (blade == Blade::Cleaver) c.Fill(Shape::Circle(V(212, 96), 8.0f), Hex(0x4A2F5A, 0.8f));
    if (blade == Blade::Bread) {
        for (int i = 0; i < 9; ++i) {
            const float x = 124.0f + 13.0f * static_cast<float>(i);
            // The circles' tops reach y = 140 and the grown blade ends at y = 143, so the
            // intersection leaves shallow notches along the cutting edge. Their centres run from x
            // = 124 to 228.
            c.Fill(Shape::Intersect(bladeShape, Shape::Circle(V(x, 146), 6.0f)), Shade(color, -0.3f));
        }
    }
    if (blade == Blade::Santoku) {
        for (int i = 0; i < 5; ++i) {
            // These dimples aren't clipped to the blade, so their positions have to stay inside
            // the Santoku outline.
            c.Fill(Shape::Ellipse(V(140.0f + 18.0f * static_cast<float>(i), 136), V(5, 7)), Shade(color, -0.2f));
        }
    }
    if (blade == Blade::Dagger) c.Fill(Shape::Capsule(V(124, 128), V(222, 128), 2.5f), Shade(color, 0.5f));
}

void GripMarks(PictureCanvas& c, const KnifeLook& k) {
    const glm::vec4 accent = Hex(k.gripAccent);
    switch (k.grip) {
        case Grip::Rivets:
            for (const float x : {44.0f, 70.0f}) c.Fill(Shape::Circle(V(x, 128), 5.0f), accent);
            break;
        case Grip::Striped:
            for (int i = 0; i < 4; ++i) {
                const float x = 30.0f + 20.0f * static_cast<float>(i);
                // Stripes start at x = 30, 50, 70 and 90 and lean right. They are clipped to a
                // capsule of radius 17, one less than the handle's 18, which keeps a thin border
                // of handle colour.
                c.Fill(Shape::Intersect(Shape::Capsule(V(24, 128), V(100, 128), 17.0f),
                                        Shape::Capsule(V(x, 148), V(x + 14.0f, 108), 5.0f)),
                       accent);
            }
            break;
        case Grip::Jewel:
            kStyle.Toy(c, Shape::Circle(V(40, 128), 9.0f), accent);
            break;
        case Grip::Plain:
            break;
    }
}

}  // namespace

void PaintKnifeCard(int identifier, PictureCanvas& canvas) {
    // The cast comes before the modulo, so a negative identifier wraps to a large unsigned value
    // and still yields a valid index. With eight looks, 10 selects row 2 and -1 selects row 7.
    const KnifeLook& k = kKnives[static_cast<size_t>(identifier) % kKnives.size()];
    PaintCardBackground(canvas, k.backdropTop, k.backdropBottom);
    PictureCanvas knife(kRewardCardSize, kRewardCardSize);
    const glm::vec4 bladeColor = Hex(k.bladeColor);
    const Shape blade = Shape::Polygon(BladeOutline(k.blade)).Grown(3.0f);
    const Shape handle = Shape::Capsule(V(24, 128), V(100, 128), 18.0f);
    const Shape bolster = Shape::RoundedBox(V(110, 128), V(9, 24), 4.0f);
    kStyle.Base(knife, Shape::Union(Shape::Union(blade, handle), bolster), ToyStyle::OutlineOf(Hex(0x9AA6BA)));
    kStyle.Body(knife, blade, bladeColor);
    BladeMarks(knife, k.blade, blade, bladeColor);
    kStyle.Body(knife, handle, Hex(k.handleColor));
    GripMarks(knife, k);
    kStyle.Body(knife, bolster, Shade(bladeColor, -0.15f));
    // Tilted like a knife laid on a table, then framed on the card.
    PictureCanvas tilted(kRewardCardSize, kRewardCardSize);
    tilted.DrawRotated(knife, -0.62f);
    // An offset of 14 and a size reduced by 28 leave the same margin of 14 on all four sides.
    canvas.Draw(tilted, V(14.0f), V(kRewardCardSize - 28.0f));
    kStyle.Sparkle(canvas, V(196, 52), 14.0f);
    PaintCardRim(canvas);
}

}  // namespace bw
