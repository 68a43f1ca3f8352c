/*
 * Listens for tracked points entering the rectangle and, for those whose object carries the coin
 * tag, starts a particle flight from that object's position to the target.
 */
#include "rewards/ControlledParticles.h"

#include "platform/core/Log.h"
#include "platform/physics/TrackedPoint2D.h"
#include "platform/physics/TriggerRect2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rewards/ParticleControl.h"

namespace bw {

void ControlledParticles::Awake() {
    // The trigger must sit on the same object; without it the error is logged and no handler is
    // set.
    auto* volume = GetComponent<TriggerRect2D>();
    if (!volume) {
        log::Error("ControlledParticles on \"" + gameObject().name + "\" has no TriggerRect2D; nothing starts flights");
        return;
    }
    volume->onPointEnter = [self = Ref<ControlledParticles>(this)](int pointId) {
        if (self) self->Entered(pointId);
    };
}

void ControlledParticles::Entered(int pointId) const {
    const GameObject* other = TrackedPoint2D::ObjectOf(pointId);
    // A point id may have no object behind it, so that is tested before the tag is read.
    if (!other || other->tag != kCoinTag) return;
    ParticleControl::PlayControlParticles(glm::vec2(other->transform().position()), targetForParticles);
}

}  // namespace bw
