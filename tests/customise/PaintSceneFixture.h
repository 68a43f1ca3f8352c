#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/materials/ToyMaterials.h"
#include "customise/ToyMaterialProcessor.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameFixture.h"
#include "support/TestLinks.h"

namespace bw {

class Camera;

// The game scene with a material processor and a flat two-slot toy in front of a camera: slot 0 is the
// left square, slot 1 the right one. The processor paints it through a test spawn manager, as it would the
// spawn manager's toy.
class PaintSceneFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the toy's slot materials (names and shaders as given).
    void SetSlots(std::vector<MaterialPtr> slots);
    Material& Slot(int index) const { return *renderer->materials[static_cast<size_t>(index)]; }
    // Screen pixel of the centre of a slot's square.
    glm::vec2 SlotOnScreen(int index) const;

    std::unique_ptr<PhysicsWorld> world;
    TestSpawner* spawner = nullptr;
    std::vector<std::string> lines;
    ToyMaterialProcessor* processor = nullptr;
    MeshRenderer* renderer = nullptr;
    Camera* camera = nullptr;
};

}  // namespace bw
