/*
 * Checks what follows when the blade, a soap cell, a falling piece or the catcher touches
 * something. Most tests call the physics callbacks by hand through probe types that make them
 * public, so that each contact comes in a chosen order; the catcher test leaves the contact to the
 * physics world. Blade contacts lead to the cutting plane and the slicer, while soap cells raise
 * the controller's count until the knife is told to check the stage. Knife flags, layer counts and
 * the static score outlast a single contact, so the tests reset them or compare differences.
 */
#include <algorithm>

#include "cutting/KnifeTriggerColliders.h"
#include "cutting/OutOfViewDestroyer.h"
#include "cutting/SoapCutter.h"
#include "cutting/SoapParticle.h"
#include "cutting/cuts_and_pieces/CuttingFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/physics/Collision.h"
#include "platform/services/NullVibrator.h"
#include "platform/services/Services.h"
#include "presentation/TableAndLightingThemer.h"

namespace bw {
namespace {

// Opens the physics calls so a test can play a pass of the blade step by step.
struct BladeProbe : KnifeTriggerColliders {
    using KnifeTriggerColliders::OnTriggerEnter;
    using KnifeTriggerColliders::OnTriggerExit;
    using KnifeTriggerColliders::OnTriggerStay;
};
// Lets a test play a cell's pass through the counter and its landing separately and in either
// order, without moving a real body.
struct CellProbe : SoapParticle {
    using SoapParticle::OnCollisionEnter;
    using SoapParticle::OnTriggerEnter;
};
// Names the table's contact call in public, so that a test can make it on the real component: the call
// goes through a member pointer, the component is never taken for a TableProbe.
struct TableProbe : PlatformEffects {
    using PlatformEffects::OnCollisionEnter;
};
// A member named through a using-declaration still belongs to the base class, so this is a pointer
// to a base member and can be applied to the table's own component without a cast.
constexpr auto kTableHit = &TableProbe::OnCollisionEnter;

class KnifeContactTest : public CuttingFixture {
protected:
    void SetUp() override {
        CuttingFixture::SetUp();
        blade = scene().CreateObject("TestBlade")->AddComponent<BladeProbe>();
        blade->Knf = knife;
        blade->SpwnMgr = spawner;
        blade->Slicer = plane;
        // The other end of the blade's path through a piece; KnifeAt moves it along with the
        // knife.
        farEnd = &scene().CreateObject("TestBladeEnd")->transform();
        knife->ExitPointCheckObj = farEnd;
    }
    // Moves the knife and the far end together, so that they stay 2 units apart along x wherever
    // the knife is put.
    void KnifeAt(float x) {
        knife->transform().SetPosition({x, 0.5f, 0.0f});
        farEnd->SetPosition({x + 2.0f, 0.5f, 0.0f});
    }
    // A soap cutter that only keeps the layer's count, for this knife.
    void LayerCounter() {
        GameObject* cutterObject = scene().CreateObject("TestSoapCutter");
        // Made inactive before the component goes on, so that the cutter does not begin a layer of
        // its own. Its instance, knife and controller are therefore set by hand.
        cutterObject->SetActive(false);
        auto* cutter = cutterObject->AddComponent<SoapCutter>();
        SoapCutter::Instance = cutter;
        cutter->knife = knife;
        cutter->GC = &controller();
    }

    BladeProbe* blade = nullptr;
    Transform* farEnd = nullptr;
};

TEST_F(KnifeContactTest, HorizontalPassCutsOnceItHasCrossedHalfTheSquaredLength) {
    PlayMode(GameModes::GlassCeramic);
    plane->StartingMeshSize = 10.0f;
    GameObject* piece = Piece("glass", GameModes::GlassCeramic, 2.0f, {0, 0, 0});
    Collider& collider = *piece->GetComponent<MeshCollider>();
    KnifeAt(-1.0f);
    blade->OnTriggerEnter(collider);
    ASSERT_EQ(plane->PartToBeCut.Get(), piece);
    // On entry the knife is at x = -1 and the far end at x = 1, a distance of 2, so the squared
    // length kept for the pass is 4.
    EXPECT_FLOAT_EQ(blade->PossibleMaxDistanceSqrd_H, 4.0f);
    // Into the piece and back out before the far half: no cut.
    for (float x : {-0.9f, -0.5f, -0.1f, -0.6f, -1.0f}) {
        KnifeAt(x);
        blade->OnTriggerStay(collider);
    }
    EXPECT_FALSE(blade->TriedToSlice);
    EXPECT_FALSE(plane->BeenSliced);
    // Past the middle the nearest vertex is on the far side: one request, and only one.
    for (float x : {0.1f, 0.5f, 0.9f}) {
        KnifeAt(x);
        blade->OnTriggerStay(collider);
    }
    EXPECT_TRUE(blade->TriedToSlice);
    EXPECT_TRUE(plane->BeenSliced);
    // Three contacts lie past the middle but only one angle is stored, which shows that the later
    // two asked for no further cut.
    EXPECT_EQ(knife->AlreadCutAngles_V.size(), 1u);
    EXPECT_TRUE(knife->Sliced_This_Plane);
    // The request only starts the split. The halves join the toy and the spawner's list after the
    // worker is done and a frame has run.
    FinishSlices();
    EXPECT_GE(spawner->ObjectSlicerScriptList.size(), 2u) << "the halves registered as sliceable pieces";
    EXPECT_EQ(toy->transform().childCount(), 2) << "the piece became its two halves";
}

TEST_F(KnifeContactTest, AnAlreadyCutPlaneDoesNotArmTheBlade) {
    PlayMode(GameModes::GlassCeramic);
    // Set before the contact, as after a finished cut. The entry must then leave PartToBeCut
    // empty, so that another pass at the same knife position has nothing to cut.
    knife->Sliced_This_Plane = true;
    GameObject* piece = Piece("glass", GameModes::GlassCeramic, 2.0f, {0, 0, 0});
    KnifeAt(-1.0f);
    blade->OnTriggerEnter(*piece->GetComponent<MeshCollider>());
    EXPECT_EQ(plane->PartToBeCut.Get(), nullptr);
}

TEST_F(KnifeContactTest, SandIsCutOnEntryAndTheBladeOnTheTableFollowsTheKnifeSpeed) {
    PlayMode(GameModes::KineticSand);
    // The knife gets two sources of its own, one for the blade on the table and one for the blade
    // in a piece, so that their volumes can be read apart.
    knife->KnifeAudioSrc_PlatformHit = table->AddComponent<AudioSource>();
    knife->KnifeAudioSrc_Slice = table->AddComponent<AudioSource>();
    GameObject* piece = Piece("sand", GameModes::KineticSand, 2.0f, {0, 0, 0});
    KnifeAt(-1.0f);
    blade->OnTriggerEnter(*piece->GetComponent<MeshCollider>());
    // Entry alone makes the cut in sand, whereas the glass pass above had to cross the middle
    // first.
    EXPECT_TRUE(plane->BeenSliced);
    EXPECT_TRUE(knife->AlreadCutAngles_V.empty()) << "sand cuts keep no angle";
    // Set by hand in place of a moving knife. Each stay call must pass it on to the source that
    // fits what the blade touches, the table or the piece.
    knife->SpeedBasedAudioVolume = 0.7f;
    blade->OnTriggerStay(*table->GetComponent<BoxCollider>());
    EXPECT_FLOAT_EQ(knife->KnifeAudioSrc_PlatformHit->volume, 0.7f);
    blade->OnTriggerStay(*piece->GetComponent<MeshCollider>());
    EXPECT_TRUE(knife->KnifeInsideToy);
    EXPECT_FLOAT_EQ(knife->KnifeAudioSrc_Slice->volume, 0.7f);
    // Only the piece is left here, yet both sources must fall silent, the one for the table
    // included.
    blade->OnTriggerExit(*piece->GetComponent<MeshCollider>());
    EXPECT_FALSE(knife->KnifeInsideToy);
    EXPECT_FLOAT_EQ(knife->KnifeAudioSrc_Slice->volume, 0.0f);
    EXPECT_FLOAT_EQ(knife->KnifeAudioSrc_PlatformHit->volume, 0.0f);
}

TEST_F(KnifeContactTest, TheStageCheckIsAskedForWhenFewerThanFifteenPercentOfTheCellsRemain) {
    struct LayerCase {
        int cells, threshold, askedAfter;
    };
    LayerCounter();
    BoxCollider* counter = scene().CreateObject("TestCounter")->AddComponent<BoxCollider>();
    counter->gameObject().layer = kCounterLayer;
    // Fifteen percent of 40 is 6 and of 80 is 12, and the check is asked for once fewer cells than
    // that remain. After 34 of 40 exactly 6 remain and nothing happens; the 35th leaves 5 and
    // asks. In the same way 80 - 69 = 11 is the first count below 12.
    for (const LayerCase& c : {LayerCase{40, 6, 35}, LayerCase{80, 12, 69}}) {
        EXPECT_EQ(SoapCutter::StageThreshold(c.cells), c.threshold);
        controller().TotalSoapParticlesCurrentStage = c.cells;
        controller().TargetSoapHitParticlesThreshold = SoapCutter::StageThreshold(c.cells);
        controller().CurrentStageSoapParticlesCut = 0;
        // The flag stays set once asked for, so without this the second case would fail before its
        // first cell.
        knife->CheckSoapStageOnReset = false;
        const int score = GameController::CURRENTSCORE;
        auto* cell = scene().CreateObject("cell")->AddComponent<CellProbe>();
        for (int counted = 1; counted <= c.askedAfter; ++counted) {
            EXPECT_FALSE(knife->CheckSoapStageOnReset) << c.cells << " cells, before cell " << counted;
            cell->OnTriggerEnter(*counter);  // one cell passing many times counts each time
        }
        EXPECT_TRUE(knife->CheckSoapStageOnReset) << c.cells << " cells";
        EXPECT_EQ(GameController::CURRENTSCORE - score, c.askedAfter);
    }
}

TEST_F(KnifeContactTest, ACellThatLandsWithoutPassingTheCounterCountsOnceOnLanding) {
    LayerCounter();
    BoxCollider* counter = scene().CreateObject("TestCounter")->AddComponent<BoxCollider>();
    counter->gameObject().layer = kCounterLayer;
    // With 2 cells and a threshold of 1, the first cell counted leaves 1, which is not below the
    // threshold; the second leaves 0 and must ask for the check.
    controller().TotalSoapParticlesCurrentStage = 2;
    controller().TargetSoapHitParticlesThreshold = 1;
    controller().CurrentStageSoapParticlesCut = 0;
    knife->CheckSoapStageOnReset = false;
    Collision landing;
    landing.gameObject = table;
    auto* counted = scene().CreateObject("counted")->AddComponent<CellProbe>();
    counted->OnTriggerEnter(*counter);
    counted->OnCollisionEnter(landing);
    EXPECT_EQ(controller().CurrentStageSoapParticlesCut, 1) << "counted at the counter, not again on landing";
    auto* missed = scene().CreateObject("missed")->AddComponent<CellProbe>();
    missed->OnCollisionEnter(landing);
    // Landing twice acts like a bounce: the cell has to remember that it was counted, or the layer
    // would end too early.
    missed->OnCollisionEnter(landing);
    EXPECT_EQ(controller().CurrentStageSoapParticlesCut, 2) << "the cell beside the counter counts once";
    EXPECT_TRUE(knife->CheckSoapStageOnReset) << "so the layer still ends";
}

TEST_F(KnifeContactTest, TableHitSoundsByTableAndAlwaysAShortVibration) {
    PlayMode(GameModes::GlassCeramic);
    Advance(3.0);  // past the start-up quiet moment
    auto& heard = *AudioSystem::Current()->nullBackend();
    // The service is held by its general type, but only the null vibrator keeps a list of
    // vibrations, so the test stops here if another one is installed.
    auto* vibrator = dynamic_cast<NullVibrator*>(Services::Get().vibrator.get());
    ASSERT_NE(vibrator, nullptr);
    SoundManager& snd = *SoundManager::instance;
    // Ruled out first, because an empty set would leave the sand table silent and look like a
    // wrong choice of sound.
    ASSERT_FALSE(snd.Sand_Hit_Sounds.empty());
    struct TableCase {
        int table;
        const ClipSet* clips;
        float volume;
    };
    // A null clip set marks a table without a hit sound; it must still vibrate, and its volume is
    // never read.
    const TableCase cases[] = {{6, &snd.Sand_Hit_Sounds, 0.5f},
                               {1, &snd.Water_Hit_Sounds, 0.8f},
                               {5, &snd.Grass_Hit_Sounds, 0.8f},
                               {2, nullptr, 0.0f}};
    GameObject* piece = Piece("falling", GameModes::GlassCeramic, 1.0f, {0, 0.5f, 0});
    Collision hit;
    hit.gameObject = piece;
    for (const TableCase& c : cases) {
        // Both records are cleared for each table, so that the counts of one below belong to the
        // current hit alone.
        heard.Clear();
        vibrator->vibrations.clear();
        effects->Themer->CurPlatformIden = c.table;
        (effects->*kTableHit)(hit);
        Advance(0.1);
        const auto plays = heard.Heard();
        if (c.clips) {
            ASSERT_EQ(plays.size(), 1u) << "table " << c.table;
            // Any clip of the table's own set is accepted, so the test does not depend on which
            // one is picked.
            EXPECT_TRUE(std::any_of(c.clips->begin(), c.clips->end(),
                                    [&](const AudioClipPtr& clip) { return clip->name == plays[0].clip; }));
            EXPECT_FLOAT_EQ(plays[0].volume, c.volume);
        } else {
            EXPECT_TRUE(plays.empty()) << "table " << c.table;
        }
        ASSERT_EQ(vibrator->vibrations.size(), 1u) << "table " << c.table;
        EXPECT_EQ(vibrator->vibrations[0].milliseconds, PlatformEffects::kHitVibrationMs);
    }
    // Sand pieces slide on the table silently.
    PlayMode(GameModes::KineticSand);
    // The same hit on the same table is made once more with only the mode changed, so the missing
    // vibration is due to the mode.
    vibrator->vibrations.clear();
    (effects->*kTableHit)(hit);
    EXPECT_TRUE(vibrator->vibrations.empty());
}

TEST_F(KnifeContactTest, TheCatcherRemovesFallenPiecesAndCountsLostSoapCells) {
    PlayMode(GameModes::Soap);
    LayerCounter();
    // The layer's last cell: lost off the table, it still lets the next layer start.
    controller().TotalSoapParticlesCurrentStage = 1;
    // With one cell in the layer, losing it leaves 0, which is below 1, so this single loss has to
    // ask for the stage check.
    controller().TargetSoapHitParticlesThreshold = 1;
    knife->CheckSoapStageOnReset = false;
    GameObject* catcher = scene().CreateObject("TestCatcher");
    catcher->transform().localPosition = {0.0f, -20.0f, 0.0f};
    catcher->AddComponent<BoxCollider>()->size = {50.0f, 1.0f, 50.0f};
    catcher->AddComponent<OutOfViewDestroyer>()->SpwnMgr = spawner;
    controller().CurrentStageSoapParticlesCut = 0;
    const int score = GameController::CURRENTSCORE;
    GameObject* lost = Piece("lost", GameModes::Soap, 0.5f, {30.0f, -10.0f, 0.0f});
    // Switched off so that the box added next is the only collider of the piece that can meet the
    // catcher.
    lost->GetComponent<MeshCollider>()->SetEnabled(false);
    lost->AddComponent<BoxCollider>()->size = glm::vec3(0.5f);
    lost->AddComponent<Rigidbody>();
    // A Ref turns empty when its object is destroyed, while the plain pointer would dangle, so
    // only this may be used after the wait.
    Ref<GameObject> watch(lost);
    // The catcher's top is at y = -19.5 and the box, half a unit high, has its underside at
    // -18.25, so it falls 1.25 units before contact, well within the 1.5 s that follow.
    lost->transform().SetPosition({0.0f, -18.0f, 0.0f});
    Advance(1.5);
    EXPECT_FALSE(watch) << "the piece is gone";
    EXPECT_EQ(controller().CurrentStageSoapParticlesCut, 1);
    EXPECT_EQ(GameController::CURRENTSCORE, score) << "a lost cell scores nothing";
    EXPECT_TRUE(knife->CheckSoapStageOnReset);
}

}  // namespace
}  // namespace bw
