/*
 * Checks how bodies move: falling and resting, sleeping, frozen axes, kinematic control, drag,
 * fast bodies and impulses. Most tests that set a velocity or push a body run one step first, so
 * that the world has taken it in. Tests that loop over cases clear away their objects between
 * passes, because leftovers would collide with the next case.
 */
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/PhysicsFixture.h"
#include "platform/scene/Transform.h"

namespace bw {
namespace {

using RigidbodyTest = PhysicsFixture;

TEST_F(RigidbodyTest, BoxFallsAndComesToRestOnTheTable) {
    Table();
    GameObject* box = Box("box", {0.0f, 3.0f, 0.0f});
    Steps(150);
    // The table's top is at 0 and the box has side 1, so its centre rests at 0.5.
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(box->GetComponent<Rigidbody>()->velocity()), 0.0f, 0.05f);
}

// Whatever the step, a box that has come to rest sleeps within a second of landing, and a push wakes it.
TEST_F(RigidbodyTest, BoxAtRestFallsAsleepAndAPushWakesIt) {
    for (const float step : {1.0f / 20.0f, 1.0f / 60.0f, 1.0f / 144.0f}) {
        SCOPED_TRACE(1.0f / step);
        // Set to the same value that is passed to Frame below, which keeps one physics step per
        // frame at each rate.
        Time::fixedDeltaTime = step;
        // A new scene drops the table and box of the previous rate; scene() then refers to the new
        // one, so Table and Box build into it.
        engine_->LoadScene(std::make_unique<Scene>());
        Table();
        GameObject* box = Box("box", {0.0f, 0.6f, 0.0f});
        auto* body = box->GetComponent<Rigidbody>();
        // The box drops only 0.1, which takes about 0.14 seconds, so more than a second is left
        // for it to fall asleep.
        for (float t = 0.0f; t < 1.5f; t += step) engine_->Frame(step);
        EXPECT_TRUE(body->IsSleeping());
        body->AddForce({0.0f, 0.0f, 5.0f}, ForceMode::VelocityChange);
        engine_->Frame(step);
        EXPECT_FALSE(body->IsSleeping());
        // Even at 144 Hz a speed of 5 moves the box about 0.035 in one frame, enough to see.
        EXPECT_GT(box->transform().position().z, 0.0f);
    }
}

TEST_F(RigidbodyTest, MovingNonConvexMeshRestsOnTheTableInsteadOfFallingThrough) {
    Table();
    GameObject* piece = scene().CreateObject("piece");
    piece->transform().localPosition = {0.0f, 2.0f, 0.0f};
    auto* collider = piece->AddComponent<MeshCollider>();
    collider->sharedMesh = WeldedCube();
    collider->convex = false;
    piece->AddComponent<Rigidbody>()->mass = 200.0f;
    Steps(150);
    // The two bounds lie around 0.5, the resting height of a cube of side 1; a piece that fell
    // through would be far below zero.
    EXPECT_GT(piece->transform().position().y, 0.3f);
    EXPECT_LT(piece->transform().position().y, 0.7f);
}

// 116 is the value the sand pieces are given: they may only slide in x and z.
TEST_F(RigidbodyTest, FreezeFlagsKeepFrozenAxesStill) {
    // 116 is 4 for the y position plus 112 for all rotation.
    EXPECT_EQ(static_cast<RigidbodyConstraints>(116),
              RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    struct Case {
        int constraints;
        bool xMoves, yMoves, zMoves, spins;
    };
    // The bits are 2 for x, 4 for y, 8 for z and 112 for rotation. So 2 | 112 leaves y and z free,
    // and 126 = 2 + 4 + 8 + 112 holds everything.
    const Case cases[] = {{0, true, true, true, true},
                          {116, true, false, true, false},
                          {4, true, false, true, true},
                          {2 | 112, false, true, true, false},
                          {126, false, false, false, false}};
    for (const Case& c : cases) {
        Physics::SetGravity({0, 0, 0});
        GameObject* body = Box(std::to_string(c.constraints), {0.0f, 0.0f, 0.0f});
        auto* rb = body->GetComponent<Rigidbody>();
        rb->constraints = static_cast<RigidbodyConstraints>(c.constraints);
        Steps(1);
        rb->SetVelocity({1.0f, 1.0f, 1.0f});
        rb->SetAngularVelocity({1.0f, 2.0f, 3.0f});
        // Ten steps last 0.2 seconds. A free axis moves 0.2 at speed 1 and a free body turns about
        // 0.75 radians, both clear of the 0.1 limit used below.
        Steps(10);
        const glm::vec3 p = body->transform().position();
        const float turned = glm::angle(body->transform().rotation());
        SCOPED_TRACE(c.constraints);
        EXPECT_EQ(std::abs(p.x) > 0.1f, c.xMoves);
        EXPECT_EQ(std::abs(p.y) > 0.1f, c.yMoves);
        EXPECT_EQ(std::abs(p.z) > 0.1f, c.zMoves);
        EXPECT_EQ(turned > 0.1f, c.spins);
        // The next case puts its box in the same place, so this one must be gone by then.
        scene().Destroy(body);
        Steps(1);
    }
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformUntilSwitchedToSimulated) {
    GameObject* body = Box("body", {0.0f, 5.0f, 0.0f});
    auto* rb = body->GetComponent<Rigidbody>();
    // Set before the first step, so the body never starts to fall.
    rb->isKinematic = true;
    Steps(20);
    EXPECT_FLOAT_EQ(body->transform().position().y, 5.0f);
    // While kinematic, the transform leads and the body follows it.
    body->transform().localPosition = {1.0f, 4.0f, 0.0f};
    Steps(5);
    EXPECT_FLOAT_EQ(body->transform().position().y, 4.0f);
    rb->isKinematic = false;
    Steps(20);
    // Once simulated, it falls from where the transform left it: 0.4 seconds take it about 0.8
    // below y = 4, with x unchanged.
    EXPECT_LT(body->transform().position().y, 3.5f);
    EXPECT_NEAR(body->transform().position().x, 1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, DragSlowsABodyAndNoDragKeepsItsSpeed) {
    Physics::SetGravity({0, 0, 0});
    GameObject* free = Box("free", {0.0f, 0.0f, 0.0f});
    // Ten units from the other box, so the two never touch.
    GameObject* damped = Box("damped", {0.0f, 10.0f, 0.0f});
    // Each step divides the speed by 1 + 5 * 0.02 = 1.1, which leaves about 0.017 of the starting
    // 2 after 50 steps.
    damped->GetComponent<Rigidbody>()->drag = 5.0f;
    Steps(1);
    for (GameObject* o : {free, damped}) o->GetComponent<Rigidbody>()->SetVelocity({2.0f, 0.0f, 0.0f});
    Steps(50);  // one second
    EXPECT_NEAR(free->GetComponent<Rigidbody>()->velocity().x, 2.0f, 1e-3f);
    // drag 5 at 50 Hz takes away a tenth of the speed each step: 2 / 1.1^50
    EXPECT_NEAR(damped->GetComponent<Rigidbody>()->velocity().x, 2.0f * std::pow(1.1f, -50.0f), 0.01f);
}

TEST_F(RigidbodyTest, ContinuousDetectionStopsAFastBodyThatDiscreteLetsThrough) {
    for (auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
        Physics::SetGravity({0, 0, 0});
        GameObject* wall = scene().CreateObject("wall");
        wall->AddComponent<BoxCollider>()->size = {10.0f, 10.0f, 0.05f};
        GameObject* bullet = scene().CreateObject("bullet");
        bullet->transform().localPosition = {0.0f, 0.0f, -2.0f};
        bullet->AddComponent<SphereCollider>()->radius = 0.1f;
        auto* rb = bullet->AddComponent<Rigidbody>();
        rb->collisionDetectionMode = mode;
        Steps(1);
        // One step carries the bullet from z = -2 to z = 1. The wall is only 0.05 thick, so a
        // check at the end positions alone never sees an overlap.
        rb->SetVelocity({0.0f, 0.0f, 150.0f});  // three metres a step
        Steps(3);
        const bool passed = bullet->transform().position().z > 0.0f;
        EXPECT_EQ(passed, mode == CollisionDetectionMode::Discrete);
        scene().Destroy(wall);
        scene().Destroy(bullet);
        Steps(1);
    }
}

TEST_F(RigidbodyTest, ImpulseChangesVelocityByImpulseOverMass) {
    Physics::SetGravity({0, 0, 0});
    GameObject* body = Box("body", {0.0f, 0.0f, 0.0f});
    auto* rb = body->GetComponent<Rigidbody>();
    rb->mass = 50.0f;
    Steps(1);
    rb->AddForce({1000.0f, 0.0f, -500.0f}, ForceMode::Impulse);
    Steps(1);
    // Impulse over mass: 1000 / 50 = 20 in x and -500 / 50 = -10 in z.
    EXPECT_NEAR(rb->velocity().x, 20.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().z, -10.0f, 1e-3f);
}

}  // namespace
}  // namespace bw
