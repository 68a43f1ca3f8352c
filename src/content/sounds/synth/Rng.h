#pragma once
#include <cstdint>
#include <string_view>

namespace bw::synth {

// Small deterministic generator (SplitMix64): the same seed gives the same sound on every run and machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t NextBits() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [0, 1)
    float Uniform() { return static_cast<float>(NextBits() >> 40) * (1.0f / 16777216.0f); }
    // [a, b)
    float Range(float a, float b) { return a + (b - a) * Uniform(); }
    // [lo, hi)
    int Range(int lo, int hi) {
        return hi <= lo ? lo : lo + static_cast<int>(NextBits() % static_cast<uint64_t>(hi - lo));
    }
    float Bipolar() { return 2.0f * Uniform() - 1.0f; }

    // A seed derived from a name (FNV-1a), so each clip has its own stable stream.
    static uint64_t SeedOf(std::string_view name, uint64_t salt = 0) {
        uint64_t hash = 1469598103934665603ull ^ salt;
        for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return hash;
    }

private:
    uint64_t state_;
};

}  // namespace bw::synth
