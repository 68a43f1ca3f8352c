#pragma once
#include "platform/scene/Component.h"

namespace bw {

class PhysicsWorld;

// A component that is in the physics world while it is active and enabled: it joins the current world when it
// is enabled and leaves when it is disabled or destroyed, or when the world goes first. `Self` is the
// component type that PhysicsWorld::Add and Remove take. A copy starts outside every world.
template <class Self>
class WorldMember : public Component {
public:
    WorldMember() = default;
    WorldMember(const WorldMember& other) : Component(other) {}
    ~WorldMember() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The world it is in, or null.
    PhysicsWorld* physicsWorld() const { return world_; }

private:
    friend class PhysicsWorld;
    void Leave();
    PhysicsWorld* world_ = nullptr;  // set while registered
};

}  // namespace bw
