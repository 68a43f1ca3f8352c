#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/render/BillboardRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace bw {

float ParticleSystem::Next01() {
    if (state_ == 0) state_ = seed == 0 ? 1u : seed;
    // xorshift32: enough for where a speck of confetti flies.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

glm::vec3 ParticleSystem::ConeDirection() {
    const glm::vec3 axis =
        glm::length(settings.direction) > 0.0f ? glm::normalize(settings.direction) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
    const glm::vec3 v = glm::cross(axis, u);
    const float spread = glm::radians(settings.spreadDegrees);
    // Uniform over the cone's cap.
    const float cosTheta = 1.0f - Next01() * (1.0f - std::cos(spread));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = Next01() * glm::two_pi<float>();
    return axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}

void ParticleSystem::Play() {
    const glm::vec3 origin = transform().position();
    for (int i = 0; i < settings.burstCount; ++i) {
        Particle p;
        const glm::vec3 offset{Between(-0.5f, 0.5f), Between(-0.5f, 0.5f), Between(-0.5f, 0.5f)};
        p.position = origin + offset * settings.emitterSize;
        p.velocity = ConeDirection() * Between(settings.speedMin, settings.speedMax);
        p.life = settings.lifetime - Next01() * settings.lifetimeJitter;
        p.size = Between(settings.sizeMin, settings.sizeMax);
        p.rotation = Between(0.0f, 360.0f);
        p.spin = Between(-settings.spinDegreesPerSecond, settings.spinDegreesPerSecond);
        if (!settings.colors.empty()) {
            const auto pick = static_cast<size_t>(Next01() * static_cast<float>(settings.colors.size()));
            p.color = settings.colors[std::min(pick, settings.colors.size() - 1)];
        }
        particles_.push_back(p);
    }
    Draw();
}

void ParticleSystem::Clear() {
    particles_.clear();
    Draw();
}

void ParticleSystem::Update() {
    if (particles_.empty()) return;
    const float dt = Time::deltaTime;
    const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + settings.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    Draw();
}

void ParticleSystem::Draw() {
    auto* renderer = GetComponent<BillboardRenderer>();
    if (renderer == nullptr) return;
    renderer->worldSpace = true;
    renderer->billboards.clear();
    for (const Particle& p : particles_) {
        const float left = (p.life - p.age) / std::max(1e-3f, p.life * settings.fadeShare);
        glm::vec4 color = p.color;
        color.a *= std::clamp(left, 0.0f, 1.0f);
        renderer->billboards.push_back({p.position, p.size, p.rotation, color});
    }
}

}  // namespace bw
