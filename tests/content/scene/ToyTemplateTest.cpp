// Every toy template the spawn manager holds, built as a level would build it.
#include <string>

#include "cutting/CollisionEventHandler.h"
#include "cutting/ObjectCameraSetup.h"
#include "cutting/ObjectSlicerSample.h"
#include "cutting/ObjectSoundSetup.h"
#include "cutting/SoapCutter.h"
#include "cutting/SpawnManager.h"
#include "cutting/ToyCurrentData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/softbody/SoftbodySolver.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

// CheckToy looks at one built toy and is run on the normal and the low-quality version alike, so
// both must carry the same parts.
class ToyTemplateTest : public GameFixture {
protected:
    // The ASSERT lines guard the pointers read after them, but they leave only this method: the
    // test goes on with the next toy.
    void CheckToy(GameModes mode, GameObject& toy) {
        SCOPED_TRACE(toy.name);
        const auto* setup = toy.GetComponent<ObjectCameraSetup>();
        ASSERT_NE(setup, nullptr);
        // Soft modes are the ones whose toys need a solver and a collision handler; the checks
        // below demand both there and neither elsewhere.
        const bool soft = mode == GameModes::Slime || mode == GameModes::Plastic;
        EXPECT_EQ(setup->IsSoftBody, soft);
        EXPECT_GE(setup->Stars.size(), 1u);
        EXPECT_TRUE(setup->IsVerticalCutAllowed || setup->IsHorizontalCutAllowed);
        const auto* sounds = toy.GetComponent<ObjectSoundSetup>();
        ASSERT_NE(sounds, nullptr);
        EXPECT_TRUE(sounds->EnterSound && sounds->SliceSound && !sounds->PlatformHitSound.empty());
        const auto* record = toy.GetComponent<ToyCurrentData>();
        ASSERT_NE(record, nullptr);
        // Exactly one renderer, because the body is taken from index 0 here and in the triangle
        // count of the test.
        ASSERT_EQ(record->Renderers.size(), 1u);
        const MeshRenderer& body = *record->Renderers[0];
        EXPECT_EQ(body.materials.size(), body.mesh->subMeshes.size()) << "one paintable slot per sub-mesh";
        EXPECT_EQ(body.gameObject().layer, kPiecesLayer);
        EXPECT_NE(body.GetComponent<ObjectSlicerSample>(), nullptr);
        EXPECT_NE(body.GetComponent<MeshCollider>(), nullptr);
        EXPECT_EQ(toy.GetComponent<SoftbodySolver>() != nullptr, soft);
        EXPECT_EQ(toy.GetComponent<CollisionEventHandler>() != nullptr, soft);
        const auto* cutter = toy.GetComponent<SoapCutter>();
        // Only soap toys have a cutter, so its own settings are checked only when it is there.
        EXPECT_EQ(cutter != nullptr, mode == GameModes::Soap);
        if (cutter) {
            EXPECT_GE(cutter->ySlices, 2);
            EXPECT_TRUE(cutter->OptimizedParticleMesh && cutter->OptimizedParticleMesh_B);
            EXPECT_FALSE(cutter->ParticleHitSounds.empty());
        }
    }
};

TEST_F(ToyTemplateTest, EveryTemplateCarriesWhatALevelNeedsInBothQualities) {
    StartAndLoad();
    SpawnManager& spawner = *SpawnManager::Instance;
    // One row per mode: the two lists of templates and, for the two soft modes, the large meshes;
    // nullptr means the mode has none to check.
    const struct {
        GameModes mode;
        const std::vector<ToyTemplate>* normal;
        const std::vector<ToyTemplate>* low;
        const std::vector<MeshPtr>* large;
    } sets[] = {{GameModes::Soap, &spawner.soapPrefabs, &spawner.soapPrefabs_LQ, nullptr},
                {GameModes::KineticSand, &spawner.ksPrefabs, &spawner.ksPrefabs_LQ, nullptr},
                {GameModes::Slime, &spawner.slimePrefabs, &spawner.slimePrefabs_LQ, &spawner.SlimeLargeMeshes},
                {GameModes::GlassCeramic, &spawner.glassCeramicPrefabs, &spawner.glassCeramicPrefabs_LQ, nullptr},
                {GameModes::Plastic, &spawner.plasticPrefabs, &spawner.plasticPrefabs_LQ, &spawner.PlasticLargeMeshes}};
    GameObject& shelf = *spawner.scene().CreateObject("TemplateShelf");
    shelf.SetActive(false);  // built, never simulated
    for (const auto& set : sets) {
        SCOPED_TRACE(static_cast<int>(set.mode));
        ASSERT_EQ(set.normal->size(), 12u);
        // The loop below uses one index for both lists, so a shorter low-quality list would be
        // read past its end.
        ASSERT_EQ(set.low->size(), set.normal->size());
        if (set.large) {
            ASSERT_EQ(set.large->size(), set.normal->size());
            for (const MeshPtr& mesh : *set.large) EXPECT_NE(mesh, nullptr);
        }
        for (size_t i = 0; i < set.normal->size(); ++i) {
            // Each template is called like a function: it builds its toy under the transform it is
            // given and returns it, so the toys here hang under the switched-off shelf.
            GameObject& normal = (*set.normal)[i](shelf.transform());
            GameObject& low = (*set.low)[i](shelf.transform());
            CheckToy(set.mode, normal);
            CheckToy(set.mode, low);
            const auto triangles = [](GameObject& toy) {
                return toy.GetComponent<ToyCurrentData>()->Renderers[0]->mesh->TriangleCount();
            };
            // Strictly fewer triangles, so using the normal mesh in both lists fails.
            EXPECT_LT(triangles(low), triangles(normal)) << "the low-quality toy is simpler";
        }
    }
}

}  // namespace
}  // namespace bw
