// Turning a blueprint into a Bullet soft body, and the plasticity Bullet does not have.
#include <algorithm>
#include <set>

#include "platform/core/Log.h"
#include "platform/softbody/Softbody.h"
#include "platform/softbody/SoftbodyBackend.h"

namespace bw {
namespace {

constexpr float kMinimumMass = 1e-3f;
constexpr float kFriction = 0.6f;
constexpr float kDamping = 0.02f;

// Maps 0..1 to 0.1..1, so a fully floppy body still has some stiffness: 0.5 gives 0.55.
float Stiffness(float deformationResistance) { return std::clamp(0.1f + 0.9f * deformationResistance, 0.0f, 1.0f); }

void AddSurface(btSoftBody& body, const SoftbodySurfaceBlueprint& blueprint) {
    std::set<std::pair<uint32_t, uint32_t>> edges;
    for (const glm::uvec3& t : blueprint.triangles()) {
        body.appendFace(static_cast<int>(t.x), static_cast<int>(t.y), static_cast<int>(t.z));
        for (auto [a, b] : {std::pair{t.x, t.y}, std::pair{t.y, t.z}, std::pair{t.z, t.x}}) {
            // Neighbouring triangles run along their shared edge in opposite directions; ordering
            // the pair makes both the same key, so the edge gets one link. Triangles (0,1,2) and
            // (2,1,3) give five links, not six.
            if (edges.insert(std::minmax(a, b)).second) body.appendLink(static_cast<int>(a), static_cast<int>(b));
        }
    }
}

void SetMaterial(btSoftBody& body, const SoftbodySurfaceBlueprint& blueprint, const Softbody& settings) {
    const float stiffness = Stiffness(settings.deformationResistance);
    btSoftBody::Material& surface = *body.m_materials[0];
    surface.m_kLST = stiffness;
    surface.m_kAST = stiffness;
    const float smoothing = std::clamp(blueprint.settings().shapeSmoothing, 0.0f, 1.0f);
    if (smoothing > 0.0f) {
        btSoftBody::Material* bending = body.appendMaterial();
        bending->m_kLST = smoothing * stiffness;
        // Derives extra links between nodes two links apart from the links already present, so
        // AddSurface must have run.
        body.generateBendingConstraints(2, bending);
    }
    body.m_cfg.kMT = 0.02f + 0.3f * std::min(settings.deformationResistance, 1.0f);
    body.m_cfg.kDF = kFriction;
    body.m_cfg.kDP = kDamping;
    // Volume and pressure forces make sense only for a closed surface, so other bodies get zero.
    body.m_cfg.kVC = blueprint.settings().oneSided ? settings.volumeKeeping : 0.0f;
    body.m_cfg.kPR = blueprint.settings().oneSided ? settings.pressure : 0.0f;
    // Plain assignment leaves this as the only flag: the body collides with rigid bodies but not
    // with other soft bodies.
    body.m_cfg.collisions = btSoftBody::fCollision::SDF_RS;
}

}  // namespace

std::unique_ptr<btSoftBody> MakeBulletSoftbody(btSoftBodyWorldInfo& info, const std::vector<glm::vec3>& worldRest,
                                               const SoftbodySurfaceBlueprint& blueprint, const Softbody& settings,
                                               int iterations) {
    if (blueprint.triangles().empty() || worldRest.empty()) {
        log::Warning("soft body: its blueprint has no surface triangles; nothing to simulate");
        return nullptr;
    }
    std::vector<btVector3> positions;
    positions.reserve(worldRest.size());
    for (const glm::vec3& p : worldRest) positions.push_back(ToBt(p));
    std::vector<btScalar> masses(positions.size(), 1.0f);
    auto body =
        std::make_unique<btSoftBody>(&info, static_cast<int>(positions.size()), positions.data(), masses.data());
    AddSurface(*body, blueprint);
    SetMaterial(*body, blueprint, settings);
    body->m_cfg.piterations = std::max(1, iterations);
    // Scales the equal masses given above instead of weighting by face area: mass 2 over 100
    // particles gives 0.02 each. It comes before setPose, which takes its node weights from these
    // masses.
    body->setTotalMass(std::max(settings.mass, kMinimumMass), false);
    body->setPose(blueprint.settings().oneSided, true);
    body->getCollisionShape()->setMargin(0.5f * blueprint.spacing());
    // Shuffles the links, so anything recorded per link index must be read after this.
    body->randomizeConstraints();
    return body;
}

// Both original arrays must match the body's nodes and links in count and order, since they are
// read by the same index.
void ApplyPlasticity(SoftbodyState& state, const Softbody& settings, float dt) {
    btSoftBody& body = *state.body;
    btSoftBody::Pose& pose = body.m_pose;
    // Clamping the share to 1 keeps a long step from overshooting its target.
    const float creep = std::clamp(settings.plasticCreep * dt, 0.0f, 1.0f);
    const float recovery = std::clamp(settings.plasticRecovery * dt, 0.0f, 1.0f);
    if (creep <= 0.0f && recovery <= 0.0f) return;
    const float yield = std::max(0.0f, settings.plasticYield) * state.spacing;
    // The deformation is measured in world axes but m_pos is in the unrotated rest frame; the
    // transpose of a rotation is its inverse and brings it back.
    const btMatrix3x3 toRest = pose.m_rot.transpose();
    for (int i = 0; i < body.m_nodes.size(); ++i) {
        const btVector3 deformation = body.m_nodes[i].m_x - (pose.m_com + pose.m_rot * pose.m_pos[i]);
        const float length = deformation.length();
        // Only the part beyond the yield creeps. With length 0.5, yield 0.2 and creep 0.1 the rest
        // position moves 0.5 * 0.1 * 0.6 = 0.03, a tenth of the excess 0.3. As length exceeds a
        // yield of at least 0, the division is never by zero.
        if (creep > 0.0f && length > yield) pose.m_pos[i] += toRest * deformation * (creep * (1.0f - yield / length));
        pose.m_pos[i] += (state.originalPose[i] - pose.m_pos[i]) * recovery;
    }
    for (int i = 0; i < body.m_links.size(); ++i) {
        btSoftBody::Link& link = body.m_links[i];
        // Signed, so a compressed link creeps shorter and a stretched one longer.
        const float stretch = (link.m_n[0]->m_x - link.m_n[1]->m_x).length() - link.m_rl;
        if (creep > 0.0f && std::abs(stretch) > yield) {
            link.m_rl += stretch * creep * (1.0f - yield / std::abs(stretch));
        }
        link.m_rl += (state.originalLinkLengths[i] - link.m_rl) * recovery;
        // Bullet's link solver works with this cached square of the rest length, so it has to
        // follow each change of m_rl.
        link.m_c1 = link.m_rl * link.m_rl;
    }
}

}  // namespace bw
