/*
 * Reports its object's world x and y to TriggerRect2D on each update under an id of its own, and
 * remembers which object owns that id until it is disabled.
 */
#include "platform/physics/TrackedPoint2D.h"

#include <unordered_map>

#include "platform/physics/TriggerRect2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace bw {
namespace {

// Ids below this are left to code that tracks points of its own.
constexpr int kFirstId = 1 << 20;

std::unordered_map<int, Ref<GameObject>>& Owners() {
    static std::unordered_map<int, Ref<GameObject>> owners;
    return owners;
}

int NextId() {
    static int next = kFirstId;
    return next++;
}

}  // namespace

TrackedPoint2D::TrackedPoint2D() : id_(NextId()) {}

// A clone draws a fresh id; sharing one would make both objects move the same point.
TrackedPoint2D::TrackedPoint2D(const TrackedPoint2D& other) : Cloneable<TrackedPoint2D>(other), id_(NextId()) {}

GameObject* TrackedPoint2D::ObjectOf(int pointId) {
    const auto it = Owners().find(pointId);
    return it != Owners().end() ? it->second.Get() : nullptr;
}

void TrackedPoint2D::Update() {
    // Written on every update, so the entry returns by itself after OnDisable erased it.
    Owners()[id_] = &gameObject();
    TriggerRect2D::TrackPoint(id_, glm::vec2(transform().position()));
}

void TrackedPoint2D::OnDisable() {
    TriggerRect2D::UntrackPoint(id_);
    Owners().erase(id_);
}

}  // namespace bw
