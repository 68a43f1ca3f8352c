#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/slicer/Plane.h"

namespace bw {

class ParticleSystem;
class Transform;

// Kinetic sand's loose grains: a puff out of a fresh cut, and grains that crumble off the cut edges of both
// pieces while they slide apart. One for the scene, on an object of its own; its particle system draws them
// and lets them settle on the table.
class SandGrains : public Cloneable<SandGrains> {
public:
    Ref<ParticleSystem> Particles;
    Ref<Transform> Table;  // its origin is the table top, where grains come to rest
    int PuffGrains = 140;
    float CrumbleSeconds = 1.8f;
    float CrumblePerSecond = 24.0f;  // grains a second off a piece at rest; more while it slides

    // A cut through sand made `a` and `b` along `cut` (world space).
    void Cut(GameObject& a, GameObject& b, const Plane& cut);
    // The grains of pieces that are gone (the toy was taken off the table).
    void Clear();
    // Number of pieces still crumbling.
    size_t crumbling() const { return crumbling_.size(); }

protected:
    void Update() override;

private:
    struct Crumbling {
        Ref<GameObject> piece;
        std::vector<glm::vec3> edge;  // points of the cut edge, in the piece's own space
        glm::vec4 color;
        float seconds;
        float owed;
    };
    void Puff(const std::vector<glm::vec3>& face, const Plane& cut, const glm::vec4& color);
    void Shed(Crumbling& c, float dt);

    std::vector<Crumbling> crumbling_;
};

}  // namespace bw
