#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace bw {

class BillboardRenderer;

// Bursts of short-lived particles drawn by the BillboardRenderer on the same object: confetti, sparkles.
// World units and seconds. The draws come from a generator of its own, so an effect never shifts the game's
// shared random draws.
class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    struct Settings {
        int burstCount = 60;
        float lifetime = 2.0f;        // seconds, each particle
        float lifetimeJitter = 0.5f;  // up to this much shorter
        float speedMin = 2.0f, speedMax = 5.0f;
        glm::vec3 direction{0.0f, 1.0f, 0.0f};  // the middle of the cone the particles leave in
        float spreadDegrees = 45.0f;            // half-angle of that cone
        glm::vec3 emitterSize{0.0f};            // particles start anywhere in this box about the object
        glm::vec3 gravity{0.0f, -9.81f, 0.0f};
        float drag = 1.0f;  // share of the speed lost per second
        float sizeMin = 0.05f, sizeMax = 0.1f;
        float spinDegreesPerSecond = 360.0f;  // at most, either way
        float fadeShare = 0.3f;               // the last share of a life fades out
        std::vector<glm::vec4> colors{glm::vec4(1.0f)};
    };

    Settings settings;
    uint32_t seed = 0x5EEDu;

    // Adds one burst at the object's position; particles already flying go on.
    void Play();
    void Clear();
    bool isPlaying() const { return !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }

protected:
    void Update() override;
    void OnDisable() override { Clear(); }

private:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float life = 1.0f;
        float size = 0.1f;
        float rotation = 0.0f;
        float spin = 0.0f;
        glm::vec4 color{1.0f};
    };

    float Next01();
    float Between(float a, float b) { return a + (b - a) * Next01(); }
    glm::vec3 ConeDirection();
    void Draw();

    std::vector<Particle> particles_;
    uint32_t state_ = 0;
};

}  // namespace bw
