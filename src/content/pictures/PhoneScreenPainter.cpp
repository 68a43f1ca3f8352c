/*
 * Paints a phone home screen at fixed positions on a 256 by 512 unit layout, then optionally
 * damages it. The intact screen is drawn first in each state, because the glitch rearranges pixels
 * already on the canvas and the cracks are laid over them. All randomness comes from generators
 * and noise with constant seeds, and each draw takes the next number in turn, so adding or
 * reordering a draw changes what follows it.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/pictures/IconArt.h"
#include "content/pictures/PictureNoise.h"
#include "content/pictures/PicturePainters.h"
#include "content/pictures/ToyStyle.h"

namespace bw {
namespace {

using V = glm::vec2;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTile = 44.0f;

struct App {
    uint32_t tile;
    IconId icon;
};

// The icon is painted on its own canvas at its native size and then resampled into a 30 unit
// square, so the icon painter needs no knowledge of the tile. Half of that, 15, is subtracted to
// centre it.
void Tile(PictureCanvas& c, V center, const App& app) {
    const Shape tile = Shape::RoundedBox(center, V(kTile * 0.5f), 12.0f);
    c.Shadow(tile, V(0, 2), 3.0f, Hex(0x4A2F5A, 0.25f));
    c.Fill(tile, Paint::Linear(center - V(0, kTile * 0.5f), Shade(Hex(app.tile), 0.3f), center + V(0, kTile * 0.5f),
                               Hex(app.tile)));
    PictureCanvas icon(Pictures::kIconSize, Pictures::kIconSize);
    PaintIcon(app.icon, icon);
    c.Draw(icon, center - V(15.0f), V(30.0f));
}

void StatusBar(PictureCanvas& c) {
    for (int i = 0; i < 4; ++i) {
        const float x = 20.0f + 6.0f * static_cast<float>(i);
        // Each bar's centre rises by as much as its half height grows, so all four stand on one
        // baseline. The first has centre 20 and half height 2, the last 15.5 and 6.5, and both end
        // at 22.
        c.Fill(Shape::RoundedBox(V(x, 20.0f - 1.5f * static_cast<float>(i)), V(2, 2.0f + 1.5f * i), 1.0f),
               Hex(0xFFFFFF, 0.95f));
    }
    // The battery is an outlined box; the green charge inside it is placed left of centre so that
    // a gap remains on the right.
    c.Fill(Shape::RoundedBox(V(226, 18), V(12, 6), 3.0f).Outline(2.0f), Hex(0xFFFFFF, 0.95f));
    c.Fill(Shape::RoundedBox(V(223, 18), V(7, 3.5f), 1.5f), Hex(0x7CF0A0));
    c.Fill(Shape::RoundedBox(V(128, 18), V(22, 6), 6.0f), Hex(0xFFFFFF, 0.9f));
}

void Widget(PictureCanvas& c) {
    const Shape card = Shape::RoundedBox(V(128, 92), V(104, 46), 20.0f);
    c.Fill(card, Hex(0xFFFFFF, 0.4f));
    PictureCanvas sky(Pictures::kIconSize, Pictures::kIconSize);
    PaintIcon(IconId::Sky, sky);
    c.Draw(sky, V(36, 54), V(76, 76));
    c.Fill(Shape::RoundedBox(V(170, 80), V(44, 9), 9.0f), Hex(0xFFFFFF, 0.95f));
    c.Fill(Shape::RoundedBox(V(158, 104), V(32, 6), 6.0f), Hex(0xFFFFFF, 0.7f));
}

void HomeScreen(PictureCanvas& c) {
    c.FillAll(Paint::Linear(V(0, 0), Hex(0xB9A4FF), V(0, 512), Hex(0xFFB8D8)));
    c.Fill(Shape::Circle(V(210, 300), 120.0f), Hex(0xFFFFFF, 0.12f));
    c.Fill(Shape::Circle(V(40, 420), 90.0f), Hex(0xFFFFFF, 0.1f));
    StatusBar(c);
    Widget(c);
    const App apps[] = {
        {0xFF7EB3, IconId::Heart}, {0x5BB8FF, IconId::Mail},    {0xFFD84A, IconId::Star},  {0x5ED6A0, IconId::Music},
        {0xFFA66B, IconId::Gift},  {0xB18CFF, IconId::Gallery}, {0x4FD6C0, IconId::Clock}, {0xFF6B6B, IconId::Video},
        {0x9DB4E0, IconId::Gear},  {0xFFC83D, IconId::Trophy},  {0x7ED957, IconId::Tips},  {0xC7A8FF, IconId::Sky},
        {0xFF9A5C, IconId::Brush}, {0x5BB8FF, IconId::Share},   {0xFF7EB3, IconId::Cards}, {0xFFD84A, IconId::Coin}};
    for (int i = 0; i < 16; ++i) {
        // Column is i % 4 and row is i / 4, so app 5 lands in column 1, row 1, at (100, 248).
        const V center(44.0f + 56.0f * static_cast<float>(i % 4), 186.0f + 62.0f * static_cast<float>(i / 4));
        Tile(c, center, apps[i]);
    }
    c.Fill(Shape::RoundedBox(V(128, 460), V(116, 32), 24.0f), Hex(0xFFFFFF, 0.35f));
    const App dock[] = {
        {0x5ED6A0, IconId::Sound}, {0x5BB8FF, IconId::Back}, {0xFF7EB3, IconId::Play}, {0xFFC83D, IconId::Crown}};
    // The dock repeats the grid's column spacing, which keeps its tiles lined up with the apps
    // above.
    for (int i = 0; i < 4; ++i) Tile(c, V(44.0f + 56.0f * static_cast<float>(i), 460.0f), dock[i]);
    c.Fill(Shape::Capsule(V(98, 502), V(158, 502), 2.5f), Hex(0xFFFFFF, 0.9f));
}

void Glitch(PictureCanvas& c) {
    // The loop reads neighbouring pixels while it overwrites the canvas, so it needs an untouched
    // copy; otherwise pixels already shifted would be shifted again.
    const PictureCanvas clean = c;
    PictureRng rng(0xBAD5u);
    int y = 0;
    while (y < c.Height()) {
        // The constant 2 makes every band advance y, which is what ends the loop. The last band
        // may overshoot the canvas, so the row loop is cut at its height.
        const int band = 2 + rng.Below(28);
        const int shift = rng.Below(3) == 0 ? rng.Below(60) - 30 : 0;
        const int split = rng.Below(4) == 0 ? 6 : 2;
        for (int row = y; row < std::min(y + band, c.Height()); ++row) {
            for (int x = 0; x < c.Width(); ++x) {
                // In C++ the remainder of a negative number is negative, so the width is added and
                // the remainder taken again. With width 256, column -5 becomes 251, and a shifted
                // band wraps round instead of reading outside the row.
                auto at = [&](int sx) { return clean.At(((sx % c.Width()) + c.Width()) % c.Width(), row); };
                const glm::vec4 mid = at(x + shift);
                // Red is read from one side and blue from the other, leaving coloured fringes
                // around edges; green stays in the middle.
                c.Set(x, row, glm::vec4(at(x + shift + split).r, mid.g, at(x + shift - split).b, 1.0f));
            }
        }
        y += band;
    }
    const uint32_t bars[] = {0xFF3DCB, 0x3DF2FF, 0xFFF03D, 0x36FF8A};
    for (int i = 0; i < 9; ++i) {
        const V at(rng.Range(0.0f, 256.0f), rng.Range(0.0f, 512.0f));
        const V half(rng.Range(10.0f, 90.0f), rng.Range(2.0f, 10.0f));
        c.Fill(Shape::RoundedBox(at, half, 0.0f), Hex(bars[rng.Below(4)], 0.75f));
    }
    for (int row = 0; row < c.Height(); row += 3) {
        for (int x = 0; x < c.Width(); ++x) {
            // Dividing x by 4 gives runs of four pixels the same noise value, so the scan lines
            // break into short dashes.
            const float noise = PictureNoise::Value(x / 4, row, 0x5CA7u);
            c.Blend(x, row, Hex(noise > 0.5f ? 0xFFFFFF : 0x000000), 0.12f);
        }
    }
}

void Crack(PictureCanvas& c, V from, V to, float width) {
    c.Fill(Shape::Capsule(from, to, width), Hex(0x2A2038, 0.7f));
    // A thinner light line, shifted slightly, lies over the dark one and reads as a glint on the
    // edge of the glass.
    c.Fill(Shape::Capsule(from + V(1.0f, 0.5f), to + V(1.0f, 0.5f), width * 0.45f), Hex(0xFFFFFF, 0.75f));
}

void Shatter(PictureCanvas& c) {
    c.FillAll(Paint::Solid(Hex(0x2A2038, 0.12f)));
    const V impact(170, 190);
    PictureRng rng(0xC4ACu);
    constexpr int kRays = 13;
    std::vector<std::vector<V>> rays(kRays);
    for (int i = 0; i < kRays; ++i) {
        // The rays are spread evenly round the circle and each is nudged by at most 0.3 of the
        // spacing. Neighbours therefore start at least 0.4 of a spacing apart and keep their
        // order, which the rings below rely on when they join ray i to ray i + 1.
        float angle = 2.0f * kPi * (static_cast<float>(i) + rng.Range(-0.3f, 0.3f)) / kRays;
        V p = impact;
        rays[static_cast<size_t>(i)].push_back(p);
        for (int step = 0; step < 14; ++step) {
            // The turn is added to the running angle, so a ray wanders instead of wobbling about
            // its first direction.
            angle += rng.Range(-0.25f, 0.25f);
            const V next = p + rng.Range(18.0f, 40.0f) * V(std::cos(angle), std::sin(angle));
            Crack(c, p, next, step < 3 ? 1.6f : 1.1f);
            rays[static_cast<size_t>(i)].push_back(next);
            p = next;
        }
    }
    for (int i = 0; i < kRays; ++i) {
        const auto& a = rays[static_cast<size_t>(i)];
        // The remainder joins the last ray back to the first, closing the rings.
        const auto& b = rays[static_cast<size_t>((i + 1) % kRays)];
        // Every ray holds the impact point plus 14 steps, 15 points in all, so these indices are
        // valid; a shorter ray must keep more than 7 points.
        for (const size_t ring : {size_t{2}, size_t{4}, size_t{7}}) {
            if (rng.Below(4) != 0) Crack(c, a[ring], b[ring], 0.9f);
        }
        // Each wedge between two rays gets its own faint white, so the glass looks broken into
        // facets that catch the light differently.
        c.Fill(Shape::Polygon({impact, a[2], b[2]}), Hex(0xFFFFFF, rng.Range(0.05f, 0.2f)));
    }
    c.Fill(Shape::Circle(impact, 9.0f), Paint::Radial(impact, 9.0f, Hex(0xFFFFFF, 0.9f), Hex(0xFFFFFF, 0.2f)));
}

}  // namespace

void PaintPhoneScreen(PhoneScreenState state, PictureCanvas& canvas) {
    HomeScreen(canvas);
    if (state == PhoneScreenState::Corrupted) Glitch(canvas);
    if (state == PhoneScreenState::Cracked) Shatter(canvas);
}

}  // namespace bw
