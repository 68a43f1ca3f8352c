/*
 * Lattice coordinates and a seed are mixed into hash bits, which become floats. Tiled blends four
 * of them per point, and TiledFractal sums octaves of Tiled. PictureRng instead advances its own
 * state with each draw, so adding or reordering draws changes the numbers that follow.
 */
#include "content/pictures/PictureNoise.h"

#include <cmath>

namespace bw {

uint32_t PictureNoise::Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float PictureNoise::Value(int x, int y, uint32_t seed) {
    // Keeping 24 bits lets a float hold the number exactly, so the largest result is
    // 16777215/16777216 and never rounds up to 1.
    return static_cast<float>(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) >> 8) / 16777216.0f;
}

float PictureNoise::Tiled(glm::vec2 p, int period, uint32_t seed) {
    const int n = period > 0 ? period : 1;
    const glm::vec2 cell = glm::floor(p);
    const glm::vec2 f = p - cell;
    const glm::vec2 u = f * f * (3.0f - 2.0f * f);
    auto at = [&](int dx, int dy) {
        // The second remainder handles negative cells: with n = 4, cell -1 gives -1, then 3.
        const int x = ((static_cast<int>(cell.x) + dx) % n + n) % n;
        const int y = ((static_cast<int>(cell.y) + dy) % n + n) % n;
        return Value(x, y, seed);
    };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), u.x), glm::mix(at(0, 1), at(1, 1), u.x), u.y);
}

float PictureNoise::TiledFractal(glm::vec2 p, int period, int octaves, uint32_t seed) {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += Tiled(p, period, seed + static_cast<uint32_t>(i) * 101u) * weight;
        total += weight;
        p *= 2.0f;
        // The period doubles along with p, so each octave still closes at the same edge.
        period *= 2;
        weight *= 0.5f;
    }
    return total > 0.0f ? sum / total : 0.0f;
}

uint32_t PictureRng::Next() {
    uint32_t z = (state_ += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

float PictureRng::Range(float a, float b) { return a + (b - a) * static_cast<float>(Next() >> 8) / 16777216.0f; }

int PictureRng::Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<uint32_t>(n)) : 0; }

}  // namespace bw
