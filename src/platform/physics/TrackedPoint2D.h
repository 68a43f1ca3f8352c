#pragma once

#include "platform/scene/Component.h"

namespace bw {

class GameObject;

// Makes its object a point that every TriggerRect2D sees: its world x and y, reported each frame while it
// is active, under an id of its own.
class TrackedPoint2D : public Cloneable<TrackedPoint2D> {
public:
    TrackedPoint2D();
    TrackedPoint2D(const TrackedPoint2D& other);

    int pointId() const { return id_; }
    // The object whose point has this id, or null once it is gone or inactive.
    static GameObject* ObjectOf(int pointId);

protected:
    void Update() override;
    void OnDisable() override;

private:
    int id_;
};

}  // namespace bw
