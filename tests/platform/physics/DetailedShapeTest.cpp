// Bodies made of detailed meshes collide through lighter stand-ins (a hull of extreme points, a reduced
// triangle copy) and bodies of one collision group pass through each other; they must still land where
// their real shape would.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/ReducedTriangles.h"
#include "platform/render/Primitives.h"
#include "platform/scene/Transform.h"

namespace bw {
namespace {

using DetailedShapeTest = PhysicsFixture;

constexpr float kRadius = 0.5f;

// A ball of about 4000 triangles and 2000 vertices.
MeshPtr DetailedBall() { return MakeSphere(kRadius, 64, 32); }

GameObject* DropBall(Scene& scene, bool convex, size_t maxMovingTriangles) {
    GameObject* ball = scene.CreateObject("ball");
    ball->transform().localPosition = {0.0f, 2.0f, 0.0f};
    auto* collider = ball->AddComponent<MeshCollider>();
    collider->sharedMesh = DetailedBall();
    collider->convex = convex;
    collider->maxMovingTriangles = maxMovingTriangles;
    ball->AddComponent<Rigidbody>()->mass = 10.0f;
    return ball;
}

TEST_F(DetailedShapeTest, DetailedBallsComeToRestAtTheirRadiusAboveTheTable) {
    struct Case {
        const char* what;
        bool convex;
        size_t maxMovingTriangles;
        float tolerance;
    };
    const Case cases[] = {{"convex hull of a detailed mesh", true, 0, 0.04f},
                          {"reduced moving triangles", false, 200, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* table = Table();
        GameObject* ball = DropBall(scene(), c.convex, c.maxMovingTriangles);
        Steps(150);
        EXPECT_NEAR(ball->transform().position().y, kRadius, c.tolerance);
        scene().Destroy(ball);
        scene().Destroy(table);
        Steps(1);
    }
}

// A hull worked out ahead (as the glass shards' worker does) lands the ball as one worked out in the step,
// and a mesh changed after that gets a hull of its new shape.
TEST_F(DetailedShapeTest, HullPreparedAheadServesTheMeshAsItIs) {
    Table();
    GameObject* ahead = DropBall(scene(), true, 0);
    Physics::PrepareConvexHull(ahead->GetComponent<MeshCollider>()->sharedMesh);
    GameObject* changed = DropBall(scene(), true, 0);
    changed->transform().localPosition.x = 3.0f;
    const MeshPtr mesh = changed->GetComponent<MeshCollider>()->sharedMesh;
    Physics::PrepareConvexHull(mesh);
    for (glm::vec3& p : mesh->positions) p *= 2.0f;
    mesh->MarkChanged();
    Steps(150);
    EXPECT_NEAR(ahead->transform().position().y, kRadius, 0.04f);
    EXPECT_NEAR(changed->transform().position().y, 2.0f * kRadius, 0.08f);
}

TEST_F(DetailedShapeTest, RayHitOnAReducedMovingMeshFindsTheSurfaceButNamesNoTriangle) {
    GameObject* ball = DropBall(scene(), false, 200);
    ball->GetComponent<Rigidbody>()->isKinematic = true;
    Steps(1);
    const auto hit = Physics::Raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 2.0f + kRadius, 0.05f);
    EXPECT_EQ(hit->triangleIndex, -1) << "the reduced copy's triangles are not the mesh's";
}

TEST_F(DetailedShapeTest, ReducedTrianglesKeepTheBudgetAndTheShape) {
    const MeshPtr ball = DetailedBall();
    const size_t all = ball->subMeshes[0].size() / 3;
    for (size_t budget : {size_t{100}, size_t{400}, all}) {
        SCOPED_TRACE(budget);
        const std::vector<glm::vec3> corners = ReducedTriangles(*ball, budget);
        ASSERT_EQ(corners.size() % 3, 0u);
        EXPECT_LE(corners.size() / 3, budget);
        EXPECT_GT(corners.size() / 3, budget / 4) << "reduced far below the budget";
        float farthest = 0.0f;
        for (const glm::vec3& p : corners) farthest = std::max(farthest, glm::length(p));
        EXPECT_NEAR(farthest, kRadius, 0.01f);
    }
    EXPECT_EQ(ReducedTriangles(*ball, all).size(), all * 3) << "within the budget the mesh stays whole";
}

// A resting box and one dropped onto it: of one non-zero group it falls through to the table and no
// collision is reported between them, otherwise it lands on top.
TEST_F(DetailedShapeTest, BodiesOfOneCollisionGroupPassThroughEachOtherOnly) {
    struct Case {
        int lowerGroup;
        int upperGroup;
        float upperRestsAt;
    };
    const Case cases[] = {{1, 1, 0.5f}, {1, 2, 1.5f}, {0, 0, 1.5f}, {3, 0, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lowerGroup) + " under " + std::to_string(c.upperGroup));
        GameObject* table = Table();
        GameObject* lower = Box("lower", {0.0f, 0.5f, 0.0f});
        GameObject* upper = Box("upper", {0.0f, 2.5f, 0.0f});
        lower->GetComponent<Rigidbody>()->collisionGroup = c.lowerGroup;
        upper->GetComponent<Rigidbody>()->collisionGroup = c.upperGroup;
        auto* counter = upper->AddComponent<ContactCounter>();
        Steps(150);
        EXPECT_NEAR(upper->transform().position().y, c.upperRestsAt, 0.05f);
        EXPECT_EQ(counter->Count("CollisionEnter", "lower") > 0, c.upperRestsAt > 1.0f);
        for (GameObject* o : {table, lower, upper}) scene().Destroy(o);
        Steps(1);
    }
}

}  // namespace
}  // namespace bw
