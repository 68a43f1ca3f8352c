/*
 * Gives the physics tests an engine with one physics world, builders for a table and a box, and a
 * component that records contact calls. A test creates its objects, advances time with Steps and
 * then reads transforms, bodies or counts. Time and physics settings are global, so they are reset
 * around each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "support/TestMeshes.h"

namespace bw {

// Counts every contact and trigger call its object receives, by kind and other object's name.
class ContactCounter : public Component {
public:
    std::map<std::string, int> calls;  // "CollisionEnter:table" -> 1
    // Looks up with find, so asking for a missing key gives 0 without adding it, and a test can
    // still check that calls is empty. Objects that share a name share one count.
    int Count(const std::string& kind, const std::string& other) const {
        auto it = calls.find(kind + ":" + other);
        return it == calls.end() ? 0 : it->second;
    }

protected:
    void OnCollisionEnter(const Collision& c) override { ++calls["CollisionEnter:" + c.gameObject->name]; }
    void OnCollisionStay(const Collision& c) override { ++calls["CollisionStay:" + c.gameObject->name]; }
    void OnCollisionExit(const Collision& c) override { ++calls["CollisionExit:" + c.gameObject->name]; }
    void OnTriggerEnter(Collider& c) override { ++calls["TriggerEnter:" + c.gameObject().name]; }
    void OnTriggerStay(Collider& c) override { ++calls["TriggerStay:" + c.gameObject().name]; }
    void OnTriggerExit(Collider& c) override { ++calls["TriggerExit:" + c.gameObject().name]; }
};

// A scene with a physics world stepped at a fixed 50 Hz, one step per frame.
class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    // The reset comes before the step is set, or it would overwrite it. The engine gets only a
    // pointer to world_, which stays a member of the fixture.
    PhysicsFixture() {
        Time::Reset();
        Time::fixedDeltaTime = kStep;
        Physics::ResetSettings();
        engine_ = std::make_unique<Engine>();
        engine_->AddSystem(&world_);
    }
    ~PhysicsFixture() override {
        // The engine goes first, so its scene is torn down while the world still exists. The reset
        // after it keeps gravity or ignored layers from reaching the next test.
        engine_.reset();
        Physics::ResetSettings();
    }

    Scene& scene() { return engine_->scene(); }
    void Steps(int count) {
        // The frame time equals the fixed step, so 50 calls make one simulated second.
        for (int i = 0; i < count; ++i) engine_->Frame(kStep);
    }

    // A static box table on layer 11 whose top face is at y = 0.
    GameObject* Table(const glm::vec3& size = {20.0f, 1.0f, 20.0f}) {
        GameObject* table = scene().CreateObject("table");
        table->layer = kTableLayer;
        // The centre sits half the height below zero: for a height of 1 that is y = -0.5.
        table->transform().localPosition = {0.0f, -size.y * 0.5f, 0.0f};
        table->AddComponent<BoxCollider>()->size = size;
        return table;
    }
    // Makes a simulated cube; resting on the table, its centre is at half its side, 0.5 by
    // default.
    GameObject* Box(const std::string& name, const glm::vec3& position, float side = 1.0f) {
        GameObject* box = scene().CreateObject(name);
        box->layer = kPiecesLayer;
        box->transform().localPosition = position;
        box->AddComponent<BoxCollider>()->size = glm::vec3(side);
        box->AddComponent<Rigidbody>();
        return box;
    }

    // Declared before engine_ because members are destroyed in reverse order.
    PhysicsWorld world_;  // outlives the engine's scene
    std::unique_ptr<Engine> engine_;
};

}  // namespace bw
