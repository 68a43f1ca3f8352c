#pragma once
#include <glm/glm.hpp>

#include "core/links/ParticleFlight.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class AudioSource;
class Camera;
class GameController;
class ParticleSystem;
class RectTransform;

// Drives the particle system on its object as a flight: the burst springs out and hangs for a second,
// then every particle flies straight to an interface element and vanishes there, all arriving together,
// with a sound on the first arrival. The flight happens on the plane z = 0 of the world that
// FlightCamera shows over the interface.
class ParticleControlScript : public Component, public ParticleFlight {
public:
    Ref<GameController> gameController;
    Ref<Camera> FlightCamera;
    int coinsCount = 12;  // particles of one burst
    Ref<AudioSource> releaseCoinsSound, coinSound;
    bool fountainSoundPlayed = false;
    float timer = 0.0f;  // the flight's clock at half speed; shared by flights that overlap
    float pTime = 1.0f;  // seconds each particle takes to reach the element from where it hung
    bool isLvlComplete = false;
    bool moreCoins = false;

    static constexpr float kHangSeconds = 1.0f;
    static constexpr float kArrivedDistance = 0.05f;
    static constexpr float kStopEmittingAt = 0.5f;

    void PlayControlledParticles(glm::vec3 pos, Ref<RectTransform> targetUI, bool isRewardVideo, bool lvlComplete,
                                 bool isMoreCoins) override;
    // Where the element's centre lies on the flight's plane.
    glm::vec3 TargetOf(const RectTransform& targetUI) const;

private:
    Routine Flight(Ref<ParticleSystem> system, Ref<RectTransform> targetUI);
};

}  // namespace bw
