/*
 * Builds a small painting scene inside the running game: a processor with its materials, a
 * spawner, a toy of two paintable slots and a camera facing it. The game is started first because
 * the scene and the quality sampler come from it. Painting passes from the processor through the
 * spawner's toy record to the renderer's slots, and its lines land in the fixture's own list.
 */
#include "customise/PaintSceneFixture.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/FPSSampler.h"

namespace bw {
namespace {

// Two unit squares side by side in the plane z = 0, one sub-mesh each.
MeshPtr TwoSquares() {
    // Corners on the shared edge are listed twice so that each square owns its four vertices. The
    // triangles are wound to face -z, where the camera stands.
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-1, -0.5f, 0}, {0, -0.5f, 0}, {0, 0.5f, 0}, {-1, 0.5f, 0},
                       {0, -0.5f, 0},  {1, -0.5f, 0}, {1, 0.5f, 0}, {0, 0.5f, 0}};
    mesh->uvs.assign(8, glm::vec2(0.5f));
    mesh->subMeshes = {{0, 2, 1, 0, 3, 2}, {4, 6, 5, 4, 7, 6}};
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace

void PaintSceneFixture::SetUp() {
    StartAndLoad();
    world = std::make_unique<PhysicsWorld>();
    // The engine gets a plain pointer; the fixture keeps ownership of the world.
    app->engine().AddSystem(world.get());
    Scene& scene = app->engine().scene();
    GameObject& host = *scene.CreateObject("PaintTestHost");
    processor = host.AddComponent<ToyMaterialProcessor>();
    toy_materials::EquipProcessor(*processor);
    spawner = host.AddComponent<TestSpawner>();
    spawner->CurrentMode = GameModes::Plastic;
    processor->Spwn.Bind(*spawner);
    processor->Quality.Bind(*scene.FindObjectOfType<FPSSampler>(true));

    GameObject& toy = *scene.CreateObject("PaintTestToy");
    toy.transform().localPosition = {0.0f, 50.0f, 0.0f};  // away from the game's own objects
    renderer = toy.AddComponent<MeshRenderer>();
    renderer->mesh = TwoSquares();
    // The record keeps a pointer to lines, so a test reads there whatever painting writes.
    spawner->Toy = PaintedToyRecord{{renderer}, &lines};
    toy.AddComponent<MeshCollider>()->sharedMesh = renderer->mesh;
    SetSlots({toy_materials::Stock(GameModes::Plastic, "Body", glm::vec4(1.0f)),
              toy_materials::Stock(GameModes::Plastic, "Ears", glm::vec4(1.0f))});

    GameObject& eye = *scene.CreateObject("PaintTestCamera");
    eye.transform().localPosition = {0.0f, 50.0f, -4.0f};  // looks along +z at the toy
    camera = eye.AddComponent<Camera>();
    camera->SetEnabled(false);  // only for rays
    Advance(kFrame);
}

void PaintSceneFixture::TearDown() {
    app.reset();  // the scene's colliders leave the world before it goes
    world.reset();
}

void PaintSceneFixture::SetSlots(std::vector<MaterialPtr> slots) { renderer->materials = std::move(slots); }

// Slot 0 is the left square, centred at x -0.5, and every other index is taken as the right one.
// The height of 50 must match the toy's position in SetUp.
glm::vec2 PaintSceneFixture::SlotOnScreen(int index) const {
    const glm::vec3 centre{index == 0 ? -0.5f : 0.5f, 50.0f, 0.0f};
    return glm::vec2(camera->WorldToScreenPoint(centre));
}

}  // namespace bw
