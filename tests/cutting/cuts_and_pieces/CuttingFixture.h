#pragma once
#include <memory>
#include <string>

#include "core/GameController.h"
#include "cutting/CuttingPlane.h"
#include "cutting/KnifeControl.h"
#include "cutting/ObjectSlicerSample.h"
#include "cutting/PlatformEffects.h"
#include "cutting/SpawnManager.h"
#include "interface/UIController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/Scene.h"
#include "presentation/SoundManager.h"
#include "support/GameFixture.h"

namespace bw {

// The real game scene with a table, a knife and its cutting plane, a spawn manager whose toy node holds the
// pieces a test makes, and a physics world.
class CuttingFixture : public GameFixture {
protected:
    void SetUp() override {
        StartAndLoad();
        if (!PhysicsWorld::Current()) {
            world_ = std::make_unique<PhysicsWorld>();
            app->engine().AddSystem(world_.get());
        }
        spawner = SpawnManager::Instance.Get();
        ASSERT_NE(spawner, nullptr) << "the game scene has a spawn manager";
        ASSERT_TRUE(spawner->Platform && spawner->Knife);
        toy = scene().CreateObject("Toy", &spawner->transform());
        toy->transform().SetAsFirstSibling();
        table = &spawner->Platform->gameObject();
        effects = table->GetComponent<PlatformEffects>();
        ASSERT_NE(effects, nullptr);
        knife = spawner->Knife.Get();
        ASSERT_TRUE(knife->Slicer) << "the knife carries its cutting plane";
        // The knife rests inactive outside a level; the plane that scores runs on an object of its own here.
        plane = scene().CreateObject("TestCuttingPlane")->AddComponent<CuttingPlane>();
        plane->GC = &controller();
        plane->Spn = spawner;
        plane->Knife = knife;
        platformPoint = &scene().CreateObject("TestPlatformPoint")->transform();
        plane->PlatformTr = platformPoint;
        knife->Slicer = plane;
        Advance(kFrame);
    }

    ~CuttingFixture() override {
        app.reset();  // the scene's bodies leave the world before it goes
        world_.reset();
    }

    Scene& scene() const { return app->engine().scene(); }

    // A cube piece of a toy of the given mode on the pieces layer, sliceable.
    GameObject* Piece(const std::string& name, GameModes mode, float side, const glm::vec3& position) {
        GameObject* piece = scene().CreateObject(name, &toy->transform());
        piece->layer = kPiecesLayer;
        piece->transform().localPosition = position;
        auto* renderer = piece->AddComponent<MeshRenderer>();
        renderer->mesh = MakeCube(glm::vec3(side));
        renderer->materials = {std::make_shared<Material>()};
        auto* collider = piece->AddComponent<MeshCollider>();
        collider->sharedMesh = renderer->mesh;
        collider->convex = true;
        auto* sliceable = piece->AddComponent<ObjectSlicerSample>();
        sliceable->CurrentMode = mode;
        return piece;
    }

    // Lets the slicer's worker finish and its results reach the game.
    void FinishSlices() {
        ObjectSlicerSample::WaitForPendingSlices();
        Advance(kFrame);
    }

    void PlayMode(GameModes mode) {
        spawner->CurrentMode = mode;
        GameController::gameState = GameState::GAME;
    }

    std::unique_ptr<PhysicsWorld> world_;
    SpawnManager* spawner = nullptr;
    GameObject* toy = nullptr;
    GameObject* table = nullptr;
    PlatformEffects* effects = nullptr;
    KnifeControl* knife = nullptr;
    CuttingPlane* plane = nullptr;
    Transform* platformPoint = nullptr;
};

}  // namespace bw
