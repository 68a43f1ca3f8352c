/*
 * Splits the chunk with the longest bounding-box diagonal by a random plane, again and again,
 * until there are enough chunks or too many tries have cut nothing. `shards` and `bounds` run in
 * parallel: entry i of one belongs to entry i of the other, so both must change together.
 */
#include <random>
#include <string>

#include "platform/core/Log.h"
#include "platform/slicer/MeshSlicer.h"

namespace bw {
namespace {

// Deterministic on every platform: mt19937's sequence is fixed by the standard, and 24 bits convert exactly.
class ShatterRandom {
public:
    explicit ShatterRandom(uint32_t seed) : engine_(seed) {}

    glm::vec3 InsideUnitSphere() {
        for (;;) {
            glm::vec3 p(SignedUnit(), SignedUnit(), SignedUnit());
            if (glm::dot(p, p) <= 1.0f) return p;
        }
    }
    // Long enough to normalise without loss.
    glm::vec3 Direction() {
        for (;;) {
            glm::vec3 p = InsideUnitSphere();
            if (glm::dot(p, p) >= 0.01f) return p;
        }
    }

private:
    // The top 24 bits map to steps of 2^-23 from -1 to just below 1: 0 gives -1, 8388608 gives 0.
    float SignedUnit() { return static_cast<float>(engine_() >> 8) * (2.0f / 16777216.0f) - 1.0f; }

    std::mt19937 engine_;
};

float DiagonalSquared(const Bounds& b) { return glm::dot(b.Size(), b.Size()); }

}  // namespace

std::vector<Shard> MeshSlicer::Shatter(const Mesh& mesh, int pieceCount, uint32_t seed, SliceSettings settings) {
    if (pieceCount < 1) log::Warning("MeshSlicer: shatter into " + std::to_string(pieceCount) + " pieces; kept whole");
    // Made before the checks, so bad input still returns one whole copy.
    std::vector<Shard> shards{{std::make_shared<Mesh>(mesh), mesh.ComputeBounds().Center()}};
    if (pieceCount <= 1 || !Validate(mesh)) return shards;

    settings.capSubMesh = CapSlot(mesh, settings);
    std::vector<Bounds> bounds{mesh.ComputeBounds()};
    ShatterRandom random(seed);
    // A plane through a point near the middle of a solid rarely misses; a few tries per piece are plenty.
    const int maxMisses = 4 * pieceCount + 8;
    for (int misses = 0; static_cast<int>(shards.size()) < pieceCount && misses < maxMisses;) {
        size_t largest = 0;
        for (size_t i = 1; i < shards.size(); ++i) {
            if (DiagonalSquared(bounds[i]) > DiagonalSquared(bounds[largest])) largest = i;
        }
        const Bounds& box = bounds[largest];
        // At most a quarter of the box's size from its centre along each axis.
        glm::vec3 point = box.Center() + random.InsideUnitSphere() * box.Size() * 0.25f;
        SliceResult result = Slice(*shards[largest].mesh, Plane::FromPointNormal(point, random.Direction()), settings);
        if (!result) {
            // The chunks stay as they were, but the generator has moved on, so the next try gets
            // another plane.
            ++misses;
            continue;
        }
        // `box` refers into `bounds`, so it must not be read from here on.
        bounds[largest] = result.upper->ComputeBounds();
        shards[largest] = {result.upper, bounds[largest].Center()};
        bounds.push_back(result.lower->ComputeBounds());
        shards.push_back({result.lower, bounds.back().Center()});
    }
    return shards;
}

}  // namespace bw
