#pragma once
#include <cstdint>
#include <glm/glm.hpp>

namespace bw {

// Deterministic hashing and noise for procedural pictures; independent of the game's shared Random.
class PictureNoise {
public:
    static uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed);
    // In [0, 1).
    static float Value(int x, int y, uint32_t seed);
    // Smooth value noise in [0, 1) that repeats every `period` lattice cells; p in lattice cells.
    static float Tiled(glm::vec2 p, int period, uint32_t seed);
    // Octaves of Tiled noise, each twice the frequency; still repeats over `period` base cells.
    static float TiledFractal(glm::vec2 p, int period, int octaves, uint32_t seed);
};

// A small deterministic sequence of random numbers (splitmix32) for scattering shapes.
class PictureRng {
public:
    explicit PictureRng(uint32_t seed) : state_(seed) {}
    uint32_t Next();
    // In [a, b).
    float Range(float a, float b);
    int Below(int n);

private:
    uint32_t state_;
};

}  // namespace bw
