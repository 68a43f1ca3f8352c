/*
 * Keeps gravity and the layer matrix in one process-wide record, outside any world, so they last
 * until they are set again or reset.
 */
#include "platform/physics/Physics.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/physics/ConvexHullPoints.h"

namespace bw {
namespace {

constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

struct Settings {
    glm::vec3 gravity = kDefaultGravity;
    std::array<unsigned, kLayerCount> ignored{};  // bit b of row a: layers a and b never touch
};

Settings& State() {
    static Settings settings;
    return settings;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

}  // namespace

glm::vec3 Physics::gravity() { return State().gravity; }
void Physics::SetGravity(const glm::vec3& metresPerSecondSquared) { State().gravity = metresPerSecondSquared; }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        log::Warning("IgnoreLayerCollision: layers must be 0 to 31, got " + std::to_string(a) + " and " +
                     std::to_string(b));
        return;
    }
    auto& rows = State().ignored;
    if (ignore) {
        // Both rows are written to keep the matrix symmetric, so a lookup in either order agrees:
        // layers 11 and 12 set bit 12 of row 11 and bit 11 of row 12.
        rows[a] |= 1u << b;
        rows[b] |= 1u << a;
    } else {
        rows[a] &= ~(1u << b);
        rows[b] &= ~(1u << a);
    }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (State().ignored[a] >> b) & 1u;
}

void Physics::ResetSettings() {
    State() = Settings{};
    // The trigger switch is a member of Physics, not of Settings, so it needs its own reset.
    queriesHitTriggers = true;
}

void Physics::PrepareConvexHull(const MeshPtr& mesh) { RememberHullPoints(mesh); }

}  // namespace bw
