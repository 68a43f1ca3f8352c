/*
 * Emits, moves and ages particles on the CPU and turns them into billboards. Awake finds or adds
 * the BillboardRenderer that receives them; Update then advances the simulation and LateUpdate
 * rewrites the quads from the particles still alive. Emission follows a cycle of timed bursts and
 * a steady rate, with its progress in cycleTime_ and rateCarry_. Emitting can end before playing
 * does, so particles already out live on. Random values all come from rng_, so changing the order
 * of draws changes what a given seed produces.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/render/BillboardRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace bw {
namespace {

constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};

}  // namespace

// A copy starts afresh: no particles, its own generator, not playing.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable<ParticleSystem>(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startRotation(other.startRotation),
      angularVelocity(other.angularVelocity),
      startColor(other.startColor),
      startColorB(other.startColorB),
      palette(other.palette),
      gravityModifier(other.gravityModifier),
      drag(other.drag),
      worldSpace(other.worldSpace),
      maxParticles(other.maxParticles),
      floorHeight(other.floorHeight),
      emissionEnabled(other.emissionEnabled),
      rateOverTime(other.rateOverTime),
      bursts(other.bursts),
      shape(other.shape),
      radius(other.radius),
      coneAngle(other.coneAngle),
      endSizeFactor(other.endSizeFactor),
      fadeOutFraction(other.fadeOutFraction),
      fadeInFraction(other.fadeInFraction),
      seed(other.seed),
      rng_(other.seed) {}

void ParticleSystem::Awake() {
    billboards_ = GetComponent<BillboardRenderer>();
    if (!billboards_) billboards_ = gameObject().AddComponent<BillboardRenderer>();
    billboards_->worldSpace = worldSpace;
    if (playOnAwake) Play();
}

// Restarts the cycle but keeps the particles already alive, and the random sequence carries on
// instead of being reseeded.
void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
    // Bursts at time 0 come out at once, so that what is read right after Play is already there.
    Emission(-1.0f, 0.0f);
}

void ParticleSystem::StopEmitting() {
    emitting_ = false;
    // With particles still alive, playing_ stays set until Simulate removes the last one.
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Stop() {
    emitting_ = false;
    playing_ = false;
    particles_.clear();
}

float ParticleSystem::Draw(glm::vec2 range) {
    // A constant range draws no random number, so making a range constant shifts the later draws
    // of the same seed.
    if (range.x == range.y) return range.x;
    std::uniform_real_distribution<float> uniform(std::min(range.x, range.y), std::max(range.x, range.y));
    return uniform(rng_);
}

glm::vec4 ParticleSystem::StartColor(float pick) const {
    if (palette.empty()) return glm::mix(startColor, startColorB, pick);
    // With 4 colours, a pick of 0.6 gives index 2. The clamp below covers a pick of exactly 1.
    const auto index = static_cast<size_t>(pick * static_cast<float>(palette.size()));
    return palette[std::min(index, palette.size() - 1)];
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    glm::vec3 offset{0.0f};
    if (shape == ParticleShape::Cone) {
        // The square root keeps directions from bunching around the axis: a draw of 0.25 tilts by
        // half the cone angle.
        const float tilt = glm::radians(coneAngle) * std::sqrt(unit(rng_));
        const float turn = glm::two_pi<float>() * unit(rng_);
        direction = {std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn)};
        // The flat part of the direction is sin(tilt) long, so steeper tilts can start further
        // from the axis.
        offset = glm::vec3(direction.x, 0.0f, direction.z) * radius * unit(rng_);
    } else {
        // Uniform on the sphere: z uniform in [-1, 1] and an angle around it.
        const float z = 2.0f * unit(rng_) - 1.0f;
        const float turn = glm::two_pi<float>() * unit(rng_);
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = {ring * std::cos(turn), z, ring * std::sin(turn)};
        if (shape == ParticleShape::Hemisphere) direction.y = std::abs(direction.y);
        // The cube root spreads starting points evenly through the volume: a draw of 0.125 lands
        // at half the radius.
        offset = direction * radius * std::cbrt(unit(rng_));
    }
    Particle p;
    p.position = offset;
    p.velocity = direction * Draw(startSpeed);
    // World-space particles take the transform once, at birth, so moving the emitter later does
    // not carry them along.
    if (worldSpace) {
        p.position = transform().TransformPoint(offset);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    p.startColor = StartColor(unit(rng_));
    p.startSize = Draw(startSize);
    p.rotation = Draw(startRotation);
    p.angularVelocity = Draw(angularVelocity);
    // The minimum keeps ColorOf and SizeOf from dividing by zero.
    p.startLifetime = std::max(Draw(startLifetime), 1e-3f);
    p.remainingLifetime = p.startLifetime;
    particles_.push_back(p);
}

// Takes the particle as given, even while emission is stopped. Its startLifetime must be above
// zero, because ColorOf and SizeOf divide by it.
void ParticleSystem::Emit(const Particle& particle) {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    particles_.push_back(particle);
    playing_ = true;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
    if (count > 0) playing_ = true;
}

// Emits what falls in the cycle time (from, to].
void ParticleSystem::Emission(float from, float to) {
    if (!emitting_ || !emissionEnabled) return;
    for (const ParticleBurst& burst : bursts) {
        // Leaving out the start makes a burst on a step boundary fire once: at time 0.1 it belongs
        // to (0, 0.1] and not to (0.1, 0.2].
        if (burst.time > from && burst.time <= to) Emit(burst.count);
    }
    // A from of -1 lets bursts at time 0 pass the test above, and such a call adds nothing for the
    // rate.
    if (rateOverTime > 0.0f && to > from && from >= 0.0f) {
        // The fraction is carried over so that slow rates are not lost: 10 per second in steps of
        // 0.25 adds 2.5 each time, giving 2 particles, then 3.
        rateCarry_ += rateOverTime * (to - from);
        const int whole = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(whole);
        Emit(whole);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    if (emitting_) {
        const float from = cycleTime_;
        cycleTime_ += dt;
        Emission(from, std::min(cycleTime_, duration));
        if (cycleTime_ >= duration) {
            if (loop) {
                // With duration 1, a step from 0.9 to 1.1 first emits for (0.9, 1], then wraps to
                // 0.1 and fires the bursts from 0 to 0.1.
                cycleTime_ -= duration;
                Emission(-1.0f, cycleTime_);
            } else {
                emitting_ = false;
            }
        }
    }
    const glm::vec3 gravity = kGravity * gravityModifier;
    // The clamp lets strong drag stop a particle but not reverse it: drag 5 with dt 0.3 would give
    // -0.5.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        // A particle resting on the floor still ages, but no longer moves or spins.
        if (floorHeight && p.position.y <= *floorHeight) continue;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        if (floorHeight && p.position.y < *floorHeight) {
            p.position.y = *floorHeight;
            p.velocity = glm::vec3(0.0f);
        }
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
    // Particles past the limit are cut from the end of the list.
    if (static_cast<int>(particles.size()) > maxParticles) particles.resize(static_cast<size_t>(maxParticles));
    particles_ = std::move(particles);
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
    const float age = 1.0f - p.remainingLifetime / p.startLifetime;
    float alpha = 1.0f;
    if (fadeInFraction > 0.0f) alpha = std::min(alpha, age / fadeInFraction);
    // The lower of the two fades wins. With a fade-out fraction of 0.25, age 0.9 gives 0.1 / 0.25
    // = 0.4.
    if (fadeOutFraction > 0.0f) alpha = std::min(alpha, (1.0f - age) / fadeOutFraction);
    return {glm::vec3(p.startColor), p.startColor.a * std::clamp(alpha, 0.0f, 1.0f)};
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float age = std::clamp(1.0f - p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
    return p.startSize * glm::mix(1.0f, endSizeFactor, age);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::LateUpdate() { WriteBillboards(); }

void ParticleSystem::WriteBillboards() {
    if (!billboards_) return;
    // Copied again on each write, so a change made during play reaches the billboards.
    billboards_->worldSpace = worldSpace;
    std::vector<Billboard>& quads = billboards_->billboards;
    quads.clear();
    quads.reserve(particles_.size());
    for (const Particle& p : particles_) {
        const glm::vec4 color = ColorOf(p);
        // Fully transparent particles get no quad, such as one at age 0 under a fade-in.
        if (color.a <= 0.0f) continue;
        quads.push_back({p.position, SizeOf(p), p.rotation, color});
    }
}

}  // namespace bw
