/*
 * Generates material pictures meant to repeat as tiles. Two techniques combine: per-pixel
 * brightness from noise, and many small shapes that FillWrapped repeats across the edges. Where
 * both are used the pixels come first, because they replace what the canvas held. Generators and
 * noise start from fixed seeds. The noise cell is derived from the width alone, so a vertical
 * repeat relies on a square canvas.
 */
#include <cmath>
#include <numbers>

#include "content/pictures/PictureNoise.h"
#include "content/pictures/PicturePainters.h"

namespace bw {
namespace {

using V = glm::vec2;
constexpr float kPi = std::numbers::pi_v<float>;

// Draws the shape and its copies one tile away so that anything crossing an edge reappears on the
// opposite side and the texture repeats without seams.
void FillWrapped(PictureCanvas& c, const Shape& shape, glm::vec4 color) {
    const V size(static_cast<float>(c.Width()), static_cast<float>(c.Height()));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const V offset = V(static_cast<float>(dx), static_cast<float>(dy)) * size;
            const V lo = shape.boundsMin + offset;
            const V hi = shape.boundsMax + offset;
            // Skips copies that lie wholly outside. On a canvas 256 wide, a shape spanning x = 250
            // to 260 is drawn in place and again at -6 to 4, while the copy at 506 to 516 is
            // dropped. Without the test, nine fills would be issued for each shape.
            if (hi.x < 0.0f || hi.y < 0.0f || lo.x > size.x || lo.y > size.y) continue;
            c.Fill(shape.Moved(offset), color);
        }
    }
}

// Per pixel: base colour times a brightness from tiled noise (period in cells of the canvas).
template <typename BrightnessFn>
void FillPixels(PictureCanvas& c, glm::vec3 base, BrightnessFn brightness) {
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            // The brightness may exceed 1, so the product is clamped per channel. Alpha is fixed
            // at 1, which leaves the pixel opaque.
            c.Set(x, y, glm::vec4(glm::clamp(base * brightness(x, y), 0.0f, 1.0f), 1.0f));
        }
    }
}

}  // namespace

void PaintGlitter(PictureCanvas& c) {
    PictureRng rng(0x61177E5u);
    const glm::vec3 tints[] = {
        {1.0f, 1.0f, 1.0f}, {1.0f, 0.85f, 0.95f}, {0.85f, 0.95f, 1.0f}, {1.0f, 0.96f, 0.8f}, {0.9f, 0.86f, 1.0f}};
    const float w = static_cast<float>(c.Width());
    const float h = static_cast<float>(c.Height());
    for (int i = 0; i < 900; ++i) {
        const V at(rng.Range(0.0f, w), rng.Range(0.0f, h));
        const float size = rng.Range(1.2f, 3.6f);
        // Three points with an inner radius close to the outer one give a six-cornered flake
        // rather than a triangle. The random draws share one generator, so adding or removing one
        // here changes the flakes that follow.
        const Shape flake = Shape::Star(at, size, size * 0.87f, 3, 0.3f, rng.Range(0.0f, kPi));
        const float facet = rng.Range(0.45f, 1.0f);
        FillWrapped(c, flake, glm::vec4(tints[rng.Below(5)] * facet, rng.Range(0.55f, 1.0f)));
    }
    for (int i = 0; i < 24; ++i) {
        const V at(rng.Range(0.0f, w), rng.Range(0.0f, h));
        const float size = rng.Range(4.0f, 8.0f);
        FillWrapped(c, Shape::Star(at, size, size * 0.18f, 4, 0.4f), Hex(0xFFFFFF));
    }
}

void PaintFur(PictureCanvas& c) {
    const int period = 8;
    // Noise coordinates are counted in cells, so cell and period have to belong together: at width
    // 256 a cell is 32 pixels, and x = 256 becomes 8, exactly one period.
    const float cell = static_cast<float>(c.Width()) / static_cast<float>(period);
    FillPixels(c, glm::vec3(0.95f, 0.93f, 0.92f), [&](int x, int y) {
        const V p = V(static_cast<float>(x), static_cast<float>(y)) / cell;
        return 0.82f + 0.18f * PictureNoise::TiledFractal(p, period, 3, 0xF0Fu);
    });
    PictureRng rng(0xF0F0u);
    const float w = static_cast<float>(c.Width());
    const float h = static_cast<float>(c.Height());
    for (int i = 0; i < 3200; ++i) {
        const V root(rng.Range(0.0f, w), rng.Range(0.0f, h));
        const float clump = PictureNoise::Tiled(root / cell, period, 0xC1u);
        // The hair points down (pi / 2) and leans by slow noise read at its root, so neighbours
        // lean together: a clump of 0.75 turns it by 0.4 radians. The random part then adds up to
        // 0.25 either way.
        const float angle = kPi * 0.5f + (clump - 0.5f) * 1.6f + rng.Range(-0.25f, 0.25f);
        const float length = rng.Range(7.0f, 16.0f);
        const V tip = root + length * V(std::cos(angle), std::sin(angle));
        const float shade = rng.Range(0.0f, 1.0f);
        const glm::vec4 color = shade < 0.5f ? glm::vec4(0.62f, 0.58f, 0.6f, 0.35f) : glm::vec4(1.0f, 1.0f, 1.0f, 0.7f);
        FillWrapped(c, Shape::Capsule(root, tip, rng.Range(0.6f, 1.1f)), color);
    }
}

void PaintSoapGrain(PictureCanvas& c) {
    const int period = 4;
    const float cell = static_cast<float>(c.Width()) / static_cast<float>(period);
    FillPixels(c, glm::vec3(1.0f, 0.99f, 0.99f), [&](int x, int y) {
        const V p = V(static_cast<float>(x), static_cast<float>(y)) / cell;
        const float cloud = PictureNoise::TiledFractal(p, period, 5, 0x50A9u);
        // Specks are drawn per pixel without a period; with no link between neighbouring pixels,
        // the tile's edge shows no seam.
        const float speck = PictureNoise::Value(x, y, 0x5EEDu);
        return 0.9f + 0.08f * cloud + (speck > 0.985f ? -0.06f : 0.0f) + 0.02f * (speck - 0.5f);
    });
}

// Sand is grains of a few pixels and nothing larger: a picture without features a viewer could find again,
// so that it never shows where it repeats.
float SandGrains(int x, int y, int grainPeriod, uint32_t seed, float cell) {
    const V p = V(static_cast<float>(x), static_cast<float>(y)) / cell;
    return PictureNoise::TiledFractal(p, grainPeriod, 2, seed);
}

void PaintSandGrain(PictureCanvas& c) {
    const int period = 64;  // grains of 4 pixels on a 256 picture
    const float cell = static_cast<float>(c.Width()) / static_cast<float>(period);
    FillPixels(c, glm::vec3(1.0f, 0.93f, 0.8f), [&](int x, int y) {
        const float grains = SandGrains(x, y, period, 0x5A4Du, cell);
        const float speck = PictureNoise::Value(x, y, 0x6A41u);
        // One speck value drives both extremes, so a pixel can't be sparkling and dark at once.
        // Above 0.992, the terms without grains already exceed 1.11, and the clamp in FillPixels
        // limits the result.
        const float sparkle = speck > 0.992f ? 0.22f : 0.0f;
        const float dark = speck < 0.03f ? -0.2f : 0.0f;
        return 0.78f + 0.14f * grains + 0.12f * speck + sparkle + dark;
    });
}

void PaintSandCut(PictureCanvas& c) {
    const int period = 48;  // the broken inside shows coarser, shadowed grains
    // On a 256 picture this gives cells of about 5.3 pixels, against 4 for the outer sand.
    const float cell = static_cast<float>(c.Width()) / static_cast<float>(period);
    FillPixels(c, glm::vec3(1.0f, 0.92f, 0.78f), [&](int x, int y) {
        const float grains = SandGrains(x, y, period, 0xC07u, cell);
        const float speck = PictureNoise::Value(x, y, 0xC08u);
        const float pore = speck < 0.08f ? -0.28f : 0.0f;
        const float lit = speck > 0.97f ? 0.18f : 0.0f;
        return 0.7f + 0.22f * grains + 0.14f * speck + pore + lit;
    });
}

}  // namespace bw
