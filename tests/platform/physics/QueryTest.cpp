/*
 * Checks the questions a game asks of the physics world, namely raycasts and box overlaps, along
 * with hinge motors and 2D trigger rectangles. Colliders are created first and at least one step
 * is run before a query, so that the world knows them. Expected hits follow from the sizes and
 * positions set in each test.
 */
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/TriggerRect2D.h"
#include "platform/scene/Transform.h"

namespace bw {
namespace {

using QueryTest = PhysicsFixture;

TEST_F(QueryTest, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
    GameObject* table = Table();
    GameObject* star = scene().CreateObject("star");
    star->layer = kStarsLayer;
    star->transform().localPosition = {0.0f, 2.0f, 0.0f};
    star->AddComponent<SphereCollider>()->radius = 0.5f;
    Steps(1);
    struct Case {
        unsigned mask;
        GameObject* expected;
        float y;
    };
    // The ray starts at y = 10 and goes down. The star's top is at 2 + 0.5 = 2.5, so the distance
    // is 7.5; with only the table layer it passes the star and travels 10. No object is on the
    // pieces layer, so that mask finds nothing.
    const Case cases[] = {{kAllLayers, star, 2.5f}, {1u << kTableLayer, table, 0.0f}, {1u << kPiecesLayer, nullptr, 0}};
    for (const Case& c : cases) {
        auto hit = Physics::Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f, c.mask);
        ASSERT_EQ(hit.has_value(), c.expected != nullptr);
        if (!hit) continue;
        EXPECT_EQ(&hit->collider->gameObject(), c.expected);
        EXPECT_NEAR(hit->point.y, c.y, 1e-3f);
        EXPECT_NEAR(hit->distance, 10.0f - c.y, 1e-3f);
        EXPECT_GT(hit->normal.y, 0.99f);
    }
    EXPECT_EQ(Physics::RaycastAll({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}).size(), 2u);
    // A reach of 5 ends at y = 5, above the star's top.
    EXPECT_FALSE(Physics::Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 5.0f));
}

TEST_F(QueryTest, RaycastOnAMeshReportsTheHitTriangleAndItsWeights) {
    GameObject* toy = scene().CreateObject("toy");
    toy->transform().localPosition = {0.0f, 0.0f, 5.0f};
    auto* mesh = toy->AddComponent<MeshCollider>();
    mesh->sharedMesh = WeldedCube(2.0f);
    Steps(1);
    // Aimed off the centre of the face, so the weights are unequal and a mix-up of corners would
    // show.
    auto hit = Physics::Raycast({0.3f, 0.4f, 0.0f}, {0.0f, 0.0f, 1.0f});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z, 4.0f, 1e-3f);
    ASSERT_GE(hit->triangleIndex, 0);
    ASSERT_LT(hit->triangleIndex, 2);  // the two triangles of the -z face come first
    const auto& tri = mesh->sharedMesh->subMeshes[0];
    glm::vec3 rebuilt(0.0f);
    // Adding the three corners by their weights must give back the hit point. Mesh positions are
    // local, hence the shift by 5 in z; triangle 1 reads index entries 3 to 5.
    for (int k = 0; k < 3; ++k) {
        rebuilt +=
            hit->barycentric[k] * (mesh->sharedMesh->positions[tri[hit->triangleIndex * 3 + k]] + glm::vec3(0, 0, 5));
    }
    EXPECT_NEAR(glm::distance(rebuilt, hit->point), 0.0f, 1e-3f);
}

TEST_F(QueryTest, OverlapBoxHonoursItsRotationAndTheMask) {
    // Spans x from 0.85 to 1.05, so only the far end of the query box, which reaches x = 1,
    // touches it.
    GameObject* a = Box("a", {0.95f, 0.0f, 0.0f}, 0.2f);
    a->GetComponent<Rigidbody>()->isKinematic = true;
    Steps(1);
    const glm::vec3 half{1.0f, 0.1f, 0.1f};
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, half).size(), 1u);
    // Turned about y, the long side lies along z and the reach in x shrinks to 0.1, which misses
    // the box.
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 0}, half, quarterTurn).empty());
    // The unturned box would hit again, so the empty result comes from the mask alone.
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 0}, half, glm::quat(1, 0, 0, 0), 1u << kTableLayer).empty());
}

TEST_F(QueryTest, HingeMotorSpinsACardAndDragStopsItWhenTheMotorIsOff) {
    // Without gravity only the hinge and its motor act on the card.
    Physics::SetGravity({0, 0, 0});
    GameObject* card = Box("card", {0.0f, 0.0f, 0.0f});
    auto* hinge = card->AddComponent<HingeJoint>();
    hinge->axis = {0.0f, 1.0f, 0.0f};
    hinge->useMotor = true;
    // The first value is a speed in degrees per second, while angularVelocity is in radians: 360
    // becomes about 6.28.
    hinge->motor = {360.0f, 100.0f};
    Steps(50);
    EXPECT_NEAR(card->GetComponent<Rigidbody>()->angularVelocity().y, glm::radians(360.0f), 0.1f);
    EXPECT_NEAR(glm::length(card->transform().position()), 0.0f, 1e-3f);  // stays on its hinge
    hinge->useMotor = false;
    card->GetComponent<Rigidbody>()->angularDrag = 5.0f;
    Steps(100);
    EXPECT_LT(std::abs(card->GetComponent<Rigidbody>()->angularVelocity().y), 0.1f);
}

TEST_F(QueryTest, TriggerRect2DReportsPointsEnteringAndLeaving) {
    GameObject* o = scene().CreateObject("counter");
    auto* rect = o->AddComponent<TriggerRect2D>();
    rect->min = {0.0f, 0.0f};
    rect->max = {10.0f, 10.0f};
    std::vector<std::string> events;
    rect->onPointEnter = [&](int id) { events.push_back("in" + std::to_string(id)); };
    rect->onPointExit = [&](int id) { events.push_back("out" + std::to_string(id)); };
    TriggerRect2D::TrackPoint(1, {-5.0f, 5.0f});
    TriggerRect2D::TrackPoint(2, {5.0f, 5.0f});
    // Point 2 is already inside and reports at once; point 1 at x = -5 is outside and stays
    // silent.
    Steps(1);
    TriggerRect2D::TrackPoint(1, {5.0f, 5.0f});
    // Two steps but one "in1": a point that stays inside is not reported again.
    Steps(2);
    // Untracked before point 1 moves out, yet "out2" is expected after "out1", so the exit is not
    // reported by this call itself.
    TriggerRect2D::UntrackPoint(2);
    TriggerRect2D::TrackPoint(1, {15.0f, 5.0f});
    Steps(1);
    // Tracked points are held statically, outside this scene, so they are cleared before another
    // test runs.
    TriggerRect2D::UntrackAll();
    EXPECT_EQ(events, (std::vector<std::string>{"in2", "in1", "out1", "out2"}));
}

}  // namespace
}  // namespace bw
