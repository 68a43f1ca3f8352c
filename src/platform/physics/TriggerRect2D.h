#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <unordered_set>

#include "platform/scene/Component.h"

namespace bw {

// A flat rectangle that reports tracked points (interface particles) entering and leaving it, checked once
// per frame after every Update. Points and rectangles share one 2D space chosen by the user (canvas units).
class TriggerRect2D : public Cloneable<TriggerRect2D> {
public:
    TriggerRect2D() = default;
    TriggerRect2D(const TriggerRect2D& other) : Cloneable(other), min(other.min), max(other.max) {}

    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    std::function<void(int pointId)> onPointEnter;  // not copied by Clone
    std::function<void(int pointId)> onPointExit;   // also when a point inside stops being tracked

    bool Contains(const glm::vec2& point) const;

    // The points every rectangle watches; set by whoever moves them, each frame.
    static void TrackPoint(int pointId, const glm::vec2& position);
    static void UntrackPoint(int pointId);
    static void UntrackAll();

protected:
    void LateUpdate() override;
    void OnDisable() override { inside_.clear(); }

private:
    std::unordered_set<int> inside_;
};

}  // namespace bw
