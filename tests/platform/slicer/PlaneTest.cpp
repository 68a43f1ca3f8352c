#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/slicer/Plane.h"

namespace bw {
namespace {

// A world plane brought into an object's space keeps the same points on it and the same upper side,
// whatever the object's translation, rotation and (non-uniform) scale.
TEST(Plane, ToLocalKeepsPointsAndSides) {
    const glm::mat4 id(1.0f);
    const glm::mat4 transforms[] = {
        glm::translate(id, {3, -2, 5}),
        glm::rotate(glm::translate(id, {1, 2, 3}), 0.7f, glm::normalize(glm::vec3(1, 2, -1))),
        glm::scale(glm::rotate(glm::translate(id, {-4, 0, 1}), 1.9f, {0, 1, 0}), {2.0f, 0.5f, 3.0f}),
    };
    const Plane world = Plane::FromPointNormal({1, 1, 0}, {0.3f, 1.0f, -0.4f});
    const glm::vec3 localPoints[] = {{0, 0, 0}, {1, -2, 0.5f}, {-3, 1, 2}, {0.2f, 0.4f, -1}};
    for (const glm::mat4& toWorld : transforms) {
        const Plane local = world.ToLocal(toWorld);
        ASSERT_TRUE(local.IsValid());
        for (const glm::vec3& p : localPoints) {
            const glm::vec3 w(toWorld * glm::vec4(p, 1.0f));
            const float worldSide = world.SignedDistance(w), localSide = local.SignedDistance(p);
            EXPECT_EQ(worldSide > 0.0f, localSide > 0.0f);
            // Onto the plane along its world normal: the point must then lie on the local plane.
            const glm::vec3 onPlane = w - world.normal * worldSide;
            const glm::vec3 back(glm::inverse(toWorld) * glm::vec4(onPlane, 1.0f));
            EXPECT_NEAR(local.SignedDistance(back), 0.0f, 1e-4f);
        }
    }
}

}  // namespace
}  // namespace bw
