#include "platform/physics/WorldMember.h"

#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace bw {

// Leaving only unregisters the component by its address, so it is safe while the component is destroyed.
template <class Self>
WorldMember<Self>::~WorldMember() {
    Leave();
}

template <class Self>
void WorldMember<Self>::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(static_cast<Self&>(*this));
}

template <class Self>
void WorldMember<Self>::OnDisable() {
    Leave();
}

template <class Self>
void WorldMember<Self>::OnDestroy() {
    Leave();
}

template <class Self>
void WorldMember<Self>::Leave() {
    if (world_) world_->Remove(static_cast<Self&>(*this));
}

template class WorldMember<Collider>;
template class WorldMember<Rigidbody>;
template class WorldMember<HingeJoint>;

}  // namespace bw
