#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/slicer/FlatMap.h"

namespace bw {

// The distinct points where a slice meets the plane. Points with bit-identical positions share one id, so
// the cut edges of triangles on either side of a uv seam join into one loop.
class CutPoints {
public:
    void Clear();
    uint32_t Insert(const glm::vec3& position);
    const std::vector<glm::vec3>& Positions() const { return positions_; }
    size_t Count() const { return positions_.size(); }

private:
    struct Key {
        uint32_t x, y, z;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        uint32_t operator()(const Key& k) const {
            return MixHash((uint64_t{k.x} << 32 | k.y) ^ (uint64_t{k.z} * 0x9E3779B97F4A7C15ull));
        }
    };

    std::vector<glm::vec3> positions_;
    FlatMap<Key, uint32_t, KeyHash> ids_;
};

}  // namespace bw
