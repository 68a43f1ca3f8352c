/*
 * Holds one process-wide map from point id to latest position, which TrackPoint and UntrackPoint
 * edit. In LateUpdate each rectangle compares that map with its own set of ids inside and turns
 * the differences into enter and exit calls.
 */
#include "platform/physics/TriggerRect2D.h"

#include <unordered_map>
#include <vector>

namespace bw {
namespace {

std::unordered_map<int, glm::vec2>& Points() {
    static std::unordered_map<int, glm::vec2> points;
    return points;
}

}  // namespace

bool TriggerRect2D::Contains(const glm::vec2& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

void TriggerRect2D::TrackPoint(int pointId, const glm::vec2& position) { Points()[pointId] = position; }
void TriggerRect2D::UntrackPoint(int pointId) { Points().erase(pointId); }
void TriggerRect2D::UntrackAll() { Points().clear(); }

void TriggerRect2D::LateUpdate() {
    std::vector<int> entered, left;
    for (const auto& [id, position] : Points()) {
        // insert reports true only for an id that was not yet in the set, so a point that stays
        // inside is announced once.
        if (Contains(position) && inside_.insert(id).second) entered.push_back(id);
    }
    for (auto it = inside_.begin(); it != inside_.end();) {
        auto point = Points().find(*it);
        // A point missing from the map counts as having left, which is how untracking leads to an
        // exit call.
        if (point == Points().end() || !Contains(point->second)) {
            left.push_back(*it);
            it = inside_.erase(it);
        } else {
            ++it;
        }
    }
    // Calls last: a callback may untrack points or destroy this rectangle.
    for (int id : entered) {
        if (onPointEnter) onPointEnter(id);
    }
    for (int id : left) {
        if (onPointExit) onPointExit(id);
    }
}

}  // namespace bw
