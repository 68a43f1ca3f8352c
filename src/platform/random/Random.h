#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace bw {

// The one shared random generator of the game (xoshiro128**). Main thread only. Until InitState is called
// it gives the same draws in every process.
class Random {
public:
    static void InitState(uint32_t seed);
    // A seed that differs from run to run, from the clock.
    static uint32_t ClockSeed();
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [a, b] (either order).
    static float Range(float a, float b);
    // Float in [0, 1].
    static float Value();
    static glm::vec3 InsideUnitSphere();
    static glm::vec2 InsideUnitCircle();

private:
    static uint32_t Next();
    static inline uint32_t state_[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};
};

}  // namespace bw
