/*
 * Numbers distinct positions in order of first insertion; an id is an index into the positions, so
 * Clear has to empty both the list and the map.
 */
#include "platform/slicer/CutPoints.h"

#include <bit>

namespace bw {

void CutPoints::Clear() {
    positions_.clear();
    ids_.Clear();
}

uint32_t CutPoints::Insert(const glm::vec3& position) {
    glm::vec3 p = position + glm::vec3(0.0f);  // -0 and +0 are the same point
    Key key{std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y), std::bit_cast<uint32_t>(p.z)};
    if (const uint32_t* id = ids_.Find(key)) return *id;
    auto id = static_cast<uint32_t>(positions_.size());
    positions_.push_back(p);
    ids_.Insert(key, id);
    return id;
}

}  // namespace bw
