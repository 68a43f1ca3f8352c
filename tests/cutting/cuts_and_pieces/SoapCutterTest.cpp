/*
 * Drives a real soap cutter over a cube and checks how its layers are planned, diced, scored, paid
 * for and merged. One helper builds the toy, a second runs frames until a layer's cells are ready,
 * and a third files the cells as landed and asks for the next stage. A test slices the first layer
 * itself; the stage check starts the later ones, so the helpers alternate from there. Score, coins
 * and experience are static counters, so they are mostly compared as differences. The closing test
 * folds a two-material mesh into one without any cutter.
 */
#include <algorithm>

#include "core/StringConstants.h"
#include "cutting/SoapCutter.h"
#include "cutting/SoapParticle.h"
#include "cutting/SubMeshCombine.h"
#include "cutting/cuts_and_pieces/CuttingFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestMeshes.h"

namespace bw {
namespace {

// A soap toy: a block of side 2 centred on the toy's origin, floating 2 units above the table so that
// loose cells drop through the counter below it.
class SoapCutterTest : public CuttingFixture {
protected:
    // The block spans -1 to 1 in height and the table stands at -3, which leaves a gap of 2 for
    // cells to fall through. The counter is switched on here because cells score by passing it.
    void SetUp() override {
        CuttingFixture::SetUp();
        PlayMode(GameModes::Soap);
        table->transform().localPosition = {0.0f, -3.0f, 0.0f};
        spawner->SoapParticleCounterQuad->SetEnabled(true);
    }

    // The toy stays inactive while its parts are attached and the cutter's fields are filled, so
    // the cutter first runs with complete settings. The single frame after activation lets it work
    // out its planes, which callers read straight away. Anything that influences this planning has
    // to be set before the call.
    SoapCutter& MakeSoapToy(int x, int y, int z) {
        toy->SetActive(false);
        GameObject* block = scene().CreateObject("SoapBlock", &toy->transform());
        block->layer = kPiecesLayer;
        auto* renderer = block->AddComponent<MeshRenderer>();
        renderer->mesh = WeldedCube(2.0f);
        renderer->materials = {std::make_shared<Material>()};
        block->AddComponent<MeshCollider>()->sharedMesh = renderer->mesh;
        auto* sliceable = block->AddComponent<ObjectSlicerSample>();
        auto* cutter = toy->AddComponent<SoapCutter>();
        cutter->xSlices = x;
        cutter->ySlices = y;
        cutter->zSlices = z;
        cutter->obj = sliceable;
        cutter->renderer_ = renderer;
        cutter->crossSectionMat = renderer->materials[0];
        cutter->finalPartsParent = &scene().CreateObject("FinalParts", &toy->transform())->transform();
        cutter->hitParticlesParent = &scene().CreateObject("HitParticles", &toy->transform())->transform();
        cutter->toDestroyParent = &scene().CreateObject("ToDestroy", &toy->transform())->transform();
        auto clip = std::make_shared<AudioClip>();
        clip->name = "TestCellHit";
        clip->samples.assign(441, AudioClip::ToSample(0.1f));
        cutter->ParticleHitSounds = {clip};
        toy->SetActive(true);
        Advance(kFrame);
        return *cutter;
    }

    // Runs frames, letting every requested slice finish, until the layer's cells are set up.
    void DiceLayer(SoapCutter& cutter) {
        // Cleared first because the loop below takes a true value as the sign that the layer is
        // ready; a value left over from the previous layer would end the wait at once.
        knife->canCut = false;
        cutter.first = true;
        for (int i = 0; i < 200 && !knife->canCut; ++i) FinishSlices();
        ASSERT_TRUE(knife->canCut) << "the layer was never ready";
    }

    // What the knife does once it is back at rest after the layer was used up.
    void FinishLayer(SoapCutter& cutter) {
        // Gives the next stage a fresh count, as no cell really falls past the counter in this
        // shortcut.
        controller().CurrentStageSoapParticlesCut = 0;
        // Reparenting takes the child out of this list, so index 0 is a new cell each time and the
        // loop ends when the list is empty. Counting an index upwards would skip every second
        // cell.
        while (cutter.finalPartsParent->childCount() > 0)
            cutter.finalPartsParent->GetChild(0)->SetParent(cutter.hitParticlesParent.Get());
        cutter.CheckForNextStage();
    }
};

TEST_F(SoapCutterTest, PlanesDivideTheBlockAcrossInLayersAndAlong) {
    SoapCutter& cutter = MakeSoapToy(4, 5, 6);
    // Cutting into n parts takes n - 1 planes, while the stages below number one per layer: 5
    // layers, 4 planes.
    EXPECT_EQ(cutter.xSlicingPlanes.size(), 3u);
    EXPECT_EQ(cutter.ySlicingPlanes.size(), 4u);
    EXPECT_EQ(cutter.zSlicingPlanes.size(), 5u);
    EXPECT_EQ(cutter.yStages.size(), 5u);
    // The layers are counted from the top: with five of them each is 0.4 thick, so the first plane
    // lies at 1 - 0.4 = 0.6.
    EXPECT_NEAR(cutter.ySlicingPlanes[0].position.y, 1.0f - 2.0f / 5.0f, 1e-5f) << "lowest face of the top layer";
    EXPECT_EQ(cutter.ySlicingPlanes[0].normal, glm::vec3(0, -1, 0));
    // Across the block the planes start at the low side: a width of 2 in 4 parts gives 0.5 each,
    // and -1 + 0.5 = -0.5.
    EXPECT_NEAR(cutter.xSlicingPlanes[0].position.x, -0.5f, 1e-5f);
    EXPECT_EQ(controller().TotalSoapStages, 5);
    EXPECT_TRUE(spawner->UserToyDataLoadComplete);
}

TEST_F(SoapCutterTest, ADoubleSizeReplayHalvesTheDivisionsAndPaysSixteenTimes) {
    // Must be set before the toy is built, since the cutter reads it while planning, and is
    // cleared afterwards because the controller is shared.
    controller().StageRepeated = true;
    SoapCutter& cutter = MakeSoapToy(4, 6, 8);
    controller().StageRepeated = false;
    EXPECT_EQ(cutter.xSlices, 2);
    EXPECT_EQ(cutter.ySlices, 3);
    EXPECT_EQ(cutter.zSlices, 4);
    // The usual multiplier of 10 times 16.
    EXPECT_EQ(cutter.NewStageCoinMultiplier, 160);
}

TEST_F(SoapCutterTest, ALayerIsDicedIntoKinematicCellsAndTheKnifeWaitsInItsMiddle) {
    SoapCutter& cutter = MakeSoapToy(4, 3, 4);
    cutter.GetSlice(0);
    DiceLayer(cutter);
    const int cells = cutter.finalPartsParent->childCount();
    EXPECT_EQ(cells, 16);
    EXPECT_TRUE(cutter.OptimizeIndices.empty()) << "no inner cells in a 4 x 4 layer, and it is not a late one";
    EXPECT_EQ(controller().TotalSoapParticlesCurrentStage, 16);
    EXPECT_EQ(controller().TargetSoapHitParticlesThreshold, 2);
    EXPECT_EQ(cutter.toDestroyParent->childCount(), 0) << "strips are gone once diced";
    const float layer = 2.0f / 3.0f;
    // The layer's lower face is at 1 - 0.667 = 0.333 and half a layer above that is 0.667, the
    // height at which the blade meets the middle of the cells.
    EXPECT_NEAR(knife->transform().position().y, 1.0f - layer + layer / 2, 1e-4f);
    for (Transform* cell : cutter.finalPartsParent->Children()) {
        GameObject& o = cell->gameObject();
        const auto* body = o.GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic);
        EXPECT_FLOAT_EQ(body->mass, SoapCutter::kCellMass);
        EXPECT_EQ(o.layer, kPiecesLayer);
        ASSERT_NE(o.GetComponent<SoapParticle>(), nullptr);
        const auto* src = o.GetComponent<SoapParticle>()->Src.Get();
        ASSERT_NE(src, nullptr);
        EXPECT_GE(src->pitch, SoapCutter::kMinPitch);
        EXPECT_LE(src->pitch, SoapCutter::kMaxPitch);
        // Recentred: the mesh sits around the cell's own origin, which lies inside the top layer.
        const Bounds b = o.GetComponent<MeshRenderer>()->mesh->ComputeBounds();
        EXPECT_NEAR(glm::length(b.Center()), 0.0f, 1e-4f);
        EXPECT_GT(cell->position().y, 1.0f - layer);
    }
    // One unit below the block's underside and one above the table. As a trigger it notices cells
    // without stopping them.
    EXPECT_NEAR(spawner->SoapParticleCounterQuad->transform().position().y, -2.0f, 1e-5f);
    EXPECT_TRUE(spawner->SoapParticleCounterQuad->isTrigger);
}

TEST_F(SoapCutterTest, LooseCellsScoreAtTheCounterLandOnTheTableAndFreeze) {
    SoapCutter& cutter = MakeSoapToy(3, 2, 3);
    cutter.GetSlice(0);
    DiceLayer(cutter);
    // The cells are remembered by reference because landing moves them to another parent, so
    // walking the original parent's children later would find none of them.
    std::vector<Ref<GameObject>> cells;
    for (Transform* cell : cutter.finalPartsParent->Children()) cells.emplace_back(&cell->gameObject());
    ASSERT_EQ(cells.size(), 9u);
    const int score = GameController::CURRENTSCORE;
    cutter.obj->GetComponent<MeshCollider>()->SetEnabled(false);  // nothing below holds the loose cells
    for (auto& cell : cells) cell->GetComponent<Rigidbody>()->isKinematic = false;  // knocked loose
    Advance(1.2);
    EXPECT_EQ(controller().CurrentStageSoapParticlesCut, 9);
    // One point per cell, so the score rises by the same 9 as the stage's count.
    EXPECT_EQ(GameController::CURRENTSCORE - score, 9);
    EXPECT_TRUE(knife->CheckSoapStageOnReset);
    for (auto& cell : cells) {
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->GetComponent<SoapParticle>()->HasHitPlatform);
        EXPECT_EQ(cell->transform().parent(), cutter.hitParticlesParent.Get());
        // At rest on the table, frozen before the longest delay is up.
        EXPECT_TRUE(cell->GetComponent<Rigidbody>()->isKinematic);
    }
    // Freezing has two steps. By now, 3.8 seconds after coming loose, the cells have also become
    // static and lost their collider and their own behaviour, whereas the earlier check only asked
    // for a kinematic body.
    Advance(2.6);
    for (auto& cell : cells) {
        EXPECT_TRUE(cell->GetComponent<Rigidbody>()->isKinematic);
        EXPECT_TRUE(cell->isStatic);
        EXPECT_FALSE(cell->GetComponent<BoxCollider>()->enabled());
        EXPECT_FALSE(cell->GetComponent<SoapParticle>()->enabled());
    }
}

TEST_F(SoapCutterTest, StagesPayByTheirSpeedAndTheLastOneEndsTheLevel) {
    SoapCutter& cutter = MakeSoapToy(2, 3, 2);
    cutter.GetSlice(0);
    DiceLayer(cutter);
    const float h = 2.0f / 3.0f;
    const float planeY = cutter.ySlicingPlanes[0].position.y;
    // Layer 1 after 5 s: 1 x 10 x (10 / 5) coins.
    Advance(5.0);
    int coins = GameController::COINS;
    FinishLayer(cutter);
    EXPECT_EQ(GameController::COINS - coins, 20);
    EXPECT_EQ(controller().CurrentSoapStage, 1);
    // The first plane is at 0.333; one layer lower is -0.333, and half a layer up from there is 0,
    // the middle of the second layer.
    EXPECT_NEAR(knife->targetY_HorizontalMode, planeY - h + h * 0.5f, 1e-5f);
    DiceLayer(cutter);
    EXPECT_GT(cutter.finalPartsParent->childCount(), 0);
    // Layer 2 within the same whole second counts as one second: 2 x 10 x 10.
    coins = GameController::COINS;
    FinishLayer(cutter);
    EXPECT_EQ(GameController::COINS - coins, 200);
    // 0.333 - 1.333 + 0.333 = -0.667, the middle of the bottom layer.
    EXPECT_NEAR(knife->targetY_HorizontalMode, planeY - 2 * h + h * 0.5f, 1e-5f);
    DiceLayer(cutter);
    EXPECT_EQ(GameController::gameState, GameState::GAME);
    // A fixed score makes the experience gained predictable: 40 points are expected to give 20.
    GameController::CURRENTSCORE = 40;
    const int exp = GameController::EXP;
    Advance(2.0);
    FinishLayer(cutter);
    EXPECT_EQ(GameController::EXP - exp, 20);
    EXPECT_FALSE(knife->canCut);
    EXPECT_EQ(GameController::gameState, GameState::LEVELCOMPLETE);
    coins = GameController::COINS;
    // A further stage check after the end must not pay again.
    cutter.CheckForNextStage();
    EXPECT_EQ(GameController::COINS, coins) << "nothing after the last layer";
}

TEST_F(SoapCutterTest, ALayerCutThatCutsNothingDicesTheRestAsTheLastLayer) {
    SoapCutter& cutter = MakeSoapToy(2, 4, 2);
    // The planes were laid at 0.5, 0 and -0.5 when the toy was built, and the block now reaches
    // only from -4 to -2, so none of them touches it.
    cutter.obj->transform().localPosition = {0.0f, -3.0f, 0.0f};  // the block sank below every layer plane
    cutter.GetSlice(0);
    DiceLayer(cutter);
    EXPECT_GT(cutter.finalPartsParent->childCount(), 0);
    // Stages count from 0, so 3 is the last of four: the cutter skips the empty ones, and a single
    // finished layer then ends the level.
    EXPECT_EQ(cutter.currentStage, 3);
    FinishLayer(cutter);
    EXPECT_EQ(GameController::gameState, GameState::LEVELCOMPLETE);
}

TEST_F(SoapCutterTest, LandedCellsOfLaterLayersMergeIntoOneMeshAboveEightyCells) {
    SoapCutter& cutter = MakeSoapToy(10, 2, 10);
    cutter.GetSlice(0);
    DiceLayer(cutter);
    ASSERT_EQ(cutter.finalPartsParent->childCount(), 100);
    // A late layer records every cell but the last of each strip for the simple landing mesh.
    EXPECT_EQ(cutter.OptimizeIndices.size(), 90u);
    // Marks the cells as landed by hand, which spares simulating a hundred falls.
    for (Transform* cell : cutter.finalPartsParent->Children())
        cell->gameObject().GetComponent<SoapParticle>()->HasHitPlatform = true;
    FinishLayer(cutter);  // moves the cells to the landed ones and starts the last layer
    ASSERT_EQ(cutter.currentStage, 1);
    DiceLayer(cutter);
    // All 100 cells are still separate here, above the limit of 80; the merge happens only after
    // its delay.
    EXPECT_GT(cutter.hitParticlesParent->childCount(), SoapCutter::kCombineAboveCells);
    Advance(SoapCutter::kCombineDelaySeconds + 0.2);
    ASSERT_EQ(cutter.hitParticlesParent->childCount(), 1);
    GameObject& merged = cutter.hitParticlesParent->GetChild(0)->gameObject();
    EXPECT_EQ(merged.tag, StringConstants::CombinedMeshTag);
    EXPECT_EQ(merged.GetComponent<SoapParticle>(), nullptr);
    EXPECT_EQ(merged.GetComponent<Rigidbody>(), nullptr);
    // The number of merged cells is kept, since the child count has dropped to 1.
    EXPECT_EQ(cutter.combinedCells(), 100);
    EXPECT_EQ(merged.GetComponent<MeshRenderer>()->mesh->subMeshes.size(), 1u);
}

// Soap pieces are drawn with one material; a painted slot must still show its own colour.
TEST(SubMeshCombineTest, FoldedSlotsKeepTheirColoursInTheVertices) {
    Scene scene;
    auto& rend = *scene.CreateObject("piece")->AddComponent<MeshRenderer>();
    Mesh mesh;
    // The two triangles share no vertex, so each vertex can carry the colour of exactly one slot.
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, {3, 0, 0}, {2, 1, 0}};
    mesh.subMeshes = {{0, 1, 2}, {3, 4, 5}};
    const glm::vec4 body{0.8f, 0.4f, 0.2f, 1.0f}, beak{0.2f, 0.4f, 0.8f, 1.0f};
    for (const glm::vec4& color : {body, beak}) {
        rend.materials.push_back(std::make_shared<Material>("Standard", "slot"));
        rend.materials.back()->SetColor(StringConstants::MatColorPropStr, color);
    }
    SubMeshCombine::CombineAllToOne(mesh, rend);
    ASSERT_EQ(mesh.subMeshes.size(), 1u);
    ASSERT_EQ(rend.materials.size(), 1u);
    ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
    for (int i = 0; i < 6; ++i) {
        // The remaining material keeps the first slot's colour and the vertex colour multiplies
        // it. The first three vertices therefore need 1 in every channel, and the others need
        // wanted / body: 0.2 / 0.8 = 0.25, 0.4 / 0.4 = 1 and 0.8 / 0.2 = 4. Vertex colours may
        // exceed 1, and clamping them would lose the second slot's blue.
        const glm::vec4 shown = body * mesh.colors[static_cast<size_t>(i)];
        const glm::vec4 wanted = i < 3 ? body : beak;
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(shown[c], wanted[c], 1e-5f) << "vertex " << i;
    }
}

}  // namespace
}  // namespace bw
