/*
 * Moves a particle burst to an interface element by rewriting particle positions.
 * PlayControlledParticles places the object and starts Flight, which lets the burst hang, notes
 * where each particle is, then steps them all until the system stops playing. TargetOf is asked
 * again on each pass, so a moving element is followed. When the flight ends, the shared timer is
 * zeroed and the game controller hides the present.
 */
#include "rewards/ParticleControlScript.h"

#include <algorithm>
#include <vector>

#include "core/GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace bw {

void ParticleControlScript::PlayControlledParticles(glm::vec3 pos, Ref<RectTransform> targetUI, bool /*isRewardVideo*/,
                                                    bool lvlComplete, bool isMoreCoins) {
    isLvlComplete = lvlComplete;
    moreCoins = isMoreCoins;
    transform().SetPosition(pos);
    Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system) {
        log::Error("Coin flight: \"" + gameObject().name + "\" has no particle system; nothing flies");
        return;
    }
    StartRoutine(Flight(system, targetUI));
}

glm::vec3 ParticleControlScript::TargetOf(const RectTransform& targetUI) const {
    const Rect r = targetUI.WorldRect();
    const glm::vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    if (!FlightCamera) return {centre, 0.0f};
    const Ray ray = FlightCamera->ScreenPointToRay(centre);
    if (std::abs(ray.direction.z) < 1e-6f) return {ray.origin.x, ray.origin.y, 0.0f};
    // Solves origin.z + along * direction.z = 0: from z = -10 with direction z = 0.5, along is 20.
    // The check above keeps a ray parallel to the plane from dividing by nearly zero.
    const float along = -ray.origin.z / ray.direction.z;
    return {glm::vec2(ray.origin + ray.direction * along), 0.0f};
}

Routine ParticleControlScript::Flight(Ref<ParticleSystem> system, Ref<RectTransform> targetUI) {
    fountainSoundPlayed = false;
    // A negative coinsCount becomes 0; cast directly to size_t it would ask for an enormous
    // vector.
    std::vector<glm::vec2> starts(static_cast<size_t>(std::max(coinsCount, 0)));
    if (releaseCoinsSound) releaseCoinsSound->Play();
    system->Play();
    co_await WaitSeconds(kHangSeconds);
    if (!system) co_return;
    const std::vector<Particle>& hung = system->GetParticles();
    for (size_t i = 0; i < starts.size() && i < hung.size(); ++i) starts[i] = glm::vec2(hung[i].position);
    while (system && system->isPlaying()) {
        std::vector<Particle> particles = system->GetParticles();
        const glm::vec2 target = targetUI ? glm::vec2(TargetOf(*targetUI)) : glm::vec2(0.0f);
        for (size_t i = 0; i < particles.size() && i < starts.size(); ++i) {
            Particle& p = particles[i];
            const glm::vec2 at(p.position);
            const float distance = glm::distance(at, target);
            if (distance < kArrivedDistance) {
                // An arrived particle is made invisible and not removed, because starts is matched
                // to the particles by index.
                p.startColor = glm::vec4(0.0f);
                if (!fountainSoundPlayed) {
                    if (coinSound) coinSound->Play();
                    fountainSoundPlayed = true;
                }
            }
            // Speed follows each particle's own starting distance: one that hung 3 units away
            // covers 0.06 in a 0.02 second frame when pTime is 1, one at 6 units covers 0.12, so
            // both arrive together.
            const float step = glm::distance(starts[i], target) / pTime * Time::deltaTime;
            // Snapping to the target within one step prevents overshooting and also avoids
            // dividing by a distance of zero.
            const glm::vec2 moved = distance <= step ? target : at + (target - at) / distance * step;
            p.position = {moved, 0.0f};
        }
        system->SetParticles(std::move(particles));
        const float halfFrame = Time::deltaTime * 0.5f;
        timer += halfFrame;
        if (timer > kStopEmittingAt) {
            system->StopEmitting();
            co_await NextFrame();
        }
        co_await WaitSeconds(halfFrame);
    }
    timer = 0.0f;
    if (gameController) gameController->HidePresentStuff();
    co_await NextFrame();
}

}  // namespace bw
