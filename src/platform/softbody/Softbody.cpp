/*
 * Holds a soft body's settings and blueprint and answers questions about its pose. Whether state_
 * holds a Bullet body decides the source: the simulated nodes and pose if it does, otherwise the
 * blueprint placed by the transform, or an identity rotation. Changing the blueprint, disabling
 * and destroying all go through Stop, which drops the state.
 */
#include "platform/softbody/Softbody.h"

#include "platform/scene/Transform.h"
#include "platform/softbody/SoftbodyBackend.h"

namespace bw {

SoftbodyState::~SoftbodyState() {
    // Runs before the members are destroyed, so the world lets go of the body while it still
    // exists.
    if (body && world) world->impl().world().removeSoftBody(body.get());
}

Softbody::Softbody() = default;

// Leaves out state_: a copy starts without a simulation, whatever the original is doing.
Softbody::Softbody(const Softbody& other)
    : Cloneable(other),
      mass(other.mass),
      deformationResistance(other.deformationResistance),
      plasticCreep(other.plasticCreep),
      plasticYield(other.plasticYield),
      plasticRecovery(other.plasticRecovery),
      volumeKeeping(other.volumeKeeping),
      pressure(other.pressure),
      blueprint_(other.blueprint_) {}

// Defined here because deleting state_ needs the complete SoftbodyState, which the header only
// declares.
Softbody::~Softbody() = default;

void Softbody::SetBlueprint(const SoftbodySurfaceBlueprint& blueprint) {
    Stop();
    blueprint_ = blueprint;
}

void Softbody::OnDisable() { Stop(); }
void Softbody::OnDestroy() { Stop(); }
void Softbody::Stop() { state_.reset(); }

bool Softbody::IsSimulated() const { return state_ && state_->body; }

std::vector<glm::vec3> Softbody::RestPositions() const {
    std::vector<glm::vec3> out;
    if (!blueprint_ || !blueprint_->generated()) return out;
    const glm::mat4 toWorld = transform().LocalToWorldMatrix();
    out.reserve(blueprint_->particles().size());
    for (const glm::vec3& p : blueprint_->particles()) out.emplace_back(toWorld * glm::vec4(p, 1.0f));
    return out;
}

std::vector<glm::vec3> Softbody::ParticlePositions() const {
    if (!IsSimulated()) return RestPositions();
    const btSoftBody& body = *state_->body;
    std::vector<glm::vec3> out(body.m_nodes.size());
    for (int i = 0; i < body.m_nodes.size(); ++i) out[i] = ToGlm(body.m_nodes[i].m_x);
    return out;
}

glm::mat3 Softbody::Rotation() const {
    if (!IsSimulated()) return glm::mat3(1.0f);
    const btMatrix3x3& r = state_->body->m_pose.m_rot;
    glm::mat3 out;
    for (int column = 0; column < 3; ++column) out[column] = ToGlm(r.getColumn(column));
    return out;
}

glm::vec3 Softbody::CenterOfMass() const {
    if (IsSimulated()) return ToGlm(state_->body->m_pose.m_com);
    const std::vector<glm::vec3> rest = RestPositions();
    glm::vec3 sum(0.0f);
    for (const glm::vec3& p : rest) sum += p;
    // The plain mean matches equal particle masses; the empty check avoids dividing by zero.
    return rest.empty() ? transform().position() : sum / static_cast<float>(rest.size());
}

}  // namespace bw
