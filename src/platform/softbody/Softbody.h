#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/softbody/SoftbodySurfaceBlueprint.h"

namespace bw {

class SoftbodySolver;
struct SoftbodyState;

// A soft body simulated from a generated blueprint by the solver above it in the hierarchy. It starts when
// it is under an enabled solver and has a generated blueprint; it stops (keeping its particles where they
// were) when disabled or destroyed. Particles live in world space.
class Softbody : public Cloneable<Softbody> {
public:
    uint8_t ContactCallsAnswered() const override { return kNoContactCalls; }
    Softbody();
    Softbody(const Softbody& other);
    ~Softbody() override;

    float mass = 1.0f;                   // kg, spread over the particles
    float deformationResistance = 1.0f;  // 0 floppy .. 1 keeps its shape
    float plasticCreep = 0.0f;     // 1/s: share of a deformation beyond the yield that becomes rest shape a second
    float plasticYield = 0.0f;     // deformation (in particle spacings) that springs back fully
    float plasticRecovery = 0.0f;  // 1/s: how fast the rest shape returns to the original
    // How strongly a closed (one-sided) body keeps the volume it started with, 0 not at all; pressure pushes
    // its surface outwards like air in a balloon.
    float volumeKeeping = 0.5f;
    float pressure = 0.0f;

    // Takes its own copy; a running body restarts with it at the next step.
    void SetBlueprint(const SoftbodySurfaceBlueprint& blueprint);
    const SoftbodySurfaceBlueprint* blueprint() const { return blueprint_ ? &*blueprint_ : nullptr; }

    bool IsSimulated() const;
    // World positions of the particles: simulated ones, else the blueprint placed by the transform.
    std::vector<glm::vec3> ParticlePositions() const;
    // Rotation of the body as a whole since it started (shape matching); identity before.
    glm::mat3 Rotation() const;
    glm::vec3 CenterOfMass() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class SoftbodySolver;
    void Stop();
    std::vector<glm::vec3> RestPositions() const;

    std::optional<SoftbodySurfaceBlueprint> blueprint_;
    std::unique_ptr<SoftbodyState> state_;
};

}  // namespace bw
