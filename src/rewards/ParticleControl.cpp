/*
 * Looks up the flight in the current engine's scene on each call and passes the point on at z = 0;
 * without an engine or a flight it logs a warning and returns.
 */
#include "rewards/ParticleControl.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "rewards/ParticleControlScript.h"

namespace bw {

void ParticleControl::PlayControlParticles(glm::vec2 pos, Ref<RectTransform> targetUI) {
    Engine* engine = Engine::Current();
    ParticleControlScript* flight = engine ? engine->scene().FindObjectOfType<ParticleControlScript>() : nullptr;
    if (!flight) {
        log::Warning("Coin flight: the scene has none; no coins fly");
        return;
    }
    flight->PlayControlledParticles({pos, 0.0f}, targetUI, false, false, false);
}

}  // namespace bw
