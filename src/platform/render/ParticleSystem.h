#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace bw {

class BillboardRenderer;

// One live particle. Positions are world space for a world-space system, else local to its object.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 startColor{1.0f};
    float startSize = 0.1f;
    float rotation = 0.0f;         // degrees about the view direction
    float angularVelocity = 0.0f;  // degrees per second
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
};

// A number of particles emitted at once, `time` seconds after Play.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
};

enum class ParticleShape { Sphere, Hemisphere, Cone };

// Emits and moves camera-facing particles and draws them through the BillboardRenderer on its object
// (added when missing). Settings come as [min, max] ranges drawn per particle from the system's own
// generator, so particles never change the game's shared random sequence. It simulates in its per-frame
// call and writes the quads after all routines of the frame, so code that moves particles with
// SetParticles is drawn the same frame.
class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    float duration = 1.0f;  // seconds of emission per cycle
    bool loop = false;
    bool playOnAwake = false;
    glm::vec2 startLifetime{1.0f};
    glm::vec2 startSpeed{1.0f};
    glm::vec2 startSize{0.1f};
    glm::vec2 startRotation{0.0f};  // degrees
    glm::vec2 angularVelocity{0.0f};
    // Each particle's colour lies between the two, drawn per particle.
    glm::vec4 startColor{1.0f};
    glm::vec4 startColorB{1.0f};
    // When not empty, each particle takes one of these instead: confetti in a set of colours.
    std::vector<glm::vec4> palette;
    float gravityModifier = 0.0f;  // times the physics gravity (9.81 down)
    float drag = 0.0f;             // share of the speed lost per second
    bool worldSpace = true;
    int maxParticles = 1000;
    // When set, particles that come down to this height (world space) stop there and lie: grains on a table.
    std::optional<float> floorHeight;

    bool emissionEnabled = true;
    float rateOverTime = 0.0f;  // particles per second while playing
    std::vector<ParticleBurst> bursts;

    ParticleShape shape = ParticleShape::Sphere;
    float radius = 0.0f;      // of the emitting sphere, or the cone's base
    float coneAngle = 25.0f;  // degrees from the cone's axis (+Y of the object)

    float endSizeFactor = 1.0f;    // size at the end of a particle's life, times its start size
    float fadeOutFraction = 0.0f;  // last share of a particle's life over which it fades out
    float fadeInFraction = 0.0f;   // first share over which it fades in

    uint32_t seed = 0x5EEDu;

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    // Starts (or restarts) a cycle: bursts and rate emit from now on. Particles alive stay.
    void Play();
    // Emission ends now; live particles go on until their lifetime ends.
    void StopEmitting();
    // Emission ends and every particle is gone.
    void Stop();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Adds one particle as its owner made it; none beyond maxParticles.
    void Emit(const Particle& particle);
    // From Play until emission has ended (StopEmitting, Stop, or a non-looping cycle's end) and the last
    // particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    const std::vector<Particle>& GetParticles() const { return particles_; }
    // Replaces the live particles (at most maxParticles are kept).
    void SetParticles(std::vector<Particle> particles);

    // One step of dt seconds: emission, ageing, motion. The per-frame call does this with the frame time.
    void Simulate(float dt);
    // The colour a particle shows now: its start colour with the fade in and out.
    glm::vec4 ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    float Draw(glm::vec2 range);
    glm::vec4 StartColor(float pick) const;
    void EmitOne();
    void Emission(float from, float to);
    void WriteBillboards();

    std::vector<Particle> particles_;
    std::mt19937 rng_{seed};
    BillboardRenderer* billboards_ = nullptr;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace bw
