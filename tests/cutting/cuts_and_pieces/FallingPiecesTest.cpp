/*
 * Follows pieces after they are cut off: glass falls and breaks into shards on the table, while
 * slime becomes a soft body that lands with one sound and later freezes. CutStandingCube runs the
 * real slicer, whose worker must finish before the halves exist; other tests call the shatter or
 * the contact handler directly. Results are read from the children of the toy node, where halves
 * and shards end up, and from the plays recorded by the null audio backend. The soft-piece fixture
 * adds a solver, a contact handler and a landing clip of its own to the same scene.
 */
#include <algorithm>

#include "cutting/AutoSBDisable.h"
#include "cutting/CollisionEventHandler.h"
#include "cutting/Shatter.h"
#include "cutting/cuts_and_pieces/CuttingFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/physics/Rigidbody.h"
#include "platform/softbody/Softbody.h"
#include "platform/softbody/SoftbodyCollider.h"
#include "platform/softbody/SoftbodySolver.h"

namespace bw {
namespace {

class FallingPiecesTest : public CuttingFixture {
protected:
    // A horizontal cut through the middle of a cube of side 2 standing on the table; the lower half falls
    // towards the table point below it.
    GameObject* CutStandingCube(GameModes mode) {
        PlayMode(mode);
        plane->StartingMeshSize = 10.0f;
        platformPoint->SetPosition({0.0f, -1.0f, 0.0f});
        // Centred at y = 1.6 with side 2, the cube reaches from 0.6 to 2.6, so a knife at 1.6
        // leaves two halves, each 1 high. The lower half is the nearer to the point at y = -1 and
        // is therefore the one that falls.
        GameObject* cube = Piece("toyBody", mode, 2.0f, {0.0f, 1.6f, 0.0f});
        knife->transform().SetPosition({0.0f, 1.6f, 0.0f});
        plane->PartToBeCut = cube;
        // Both flags are cleared so that the cut starts from a fresh knife position; one left set
        // by an earlier cut would mark this plane as already used.
        plane->BeenSliced = false;
        knife->Sliced_This_Plane = false;
        plane->SliceStart();
        // The split runs on a worker, so without this wait a caller could still find the whole
        // cube among the toy's children.
        FinishSlices();
        return cube;
    }
    // Matches the start of the name, so that halves and shards whose names extend the original
    // piece's name are found too.
    std::vector<GameObject*> ToyChildren(const std::string& name) const {
        std::vector<GameObject*> out;
        for (Transform* child : toy->transform().Children()) {
            if (child->gameObject().name.starts_with(name)) out.push_back(&child->gameObject());
        }
        return out;
    }
};

TEST_F(FallingPiecesTest, AGlassCutOffPieceShattersIntoShardsWhenItHitsTheTable) {
    // Lets the quiet moment after start-up pass, so that the shatter sounds below are really
    // played and recorded.
    Advance(3.0);
    auto& heard = *AudioSystem::Current()->nullBackend();
    heard.Clear();
    CutStandingCube(GameModes::GlassCeramic);
    ASSERT_EQ(ToyChildren("toyBody").size(), 2u);
    Advance(1.5);
    const auto pieces = ToyChildren("toyBody");
    ASSERT_GT(pieces.size(), 3u) << "the lower half broke into shards";
    int shards = 0;
    for (GameObject* piece : pieces) {
        // A Shatter still present means that the piece never broke; the upper half has none, and
        // the shards must not carry it on.
        if (piece->GetComponent<Shatter>()) ADD_FAILURE() << "a piece with a shatter is left on the table";
        const auto* body = piece->GetComponent<Rigidbody>();
        if (!body) continue;  // the upper half stays where it was
        ++shards;
        EXPECT_FLOAT_EQ(body->mass, Shatter::kShardMass);
        EXPECT_EQ(piece->layer, kPiecesLayer);
        EXPECT_TRUE(piece->GetComponent<MeshCollider>()->convex);
    }
    EXPECT_GE(shards, 2);
    // Plays are matched by clip name against the shatter set, so sounds of the cut itself do not
    // count. One break must give exactly two plays from that set.
    const auto plays = heard.Heard();
    const ClipSet& clips = SoundManager::instance->Glass_Ceramic_Shatter_Clips;
    EXPECT_EQ(std::count_if(plays.begin(), plays.end(),
                            [&](const PlayRecord& r) {
                                return std::any_of(clips.begin(), clips.end(),
                                                   [&](const AudioClipPtr& c) { return c->name == r.clip; });
                            }),
              2);
}

TEST_F(FallingPiecesTest, ShatteringStopsWhenTheCountRunsOut) {
    GameObject* piece = Piece("glass", GameModes::GlassCeramic, 1.0f, {0, 3, 0});
    Shatter* shatter = piece->AddComponent<Shatter>();
    // A count of 0 ends the shattering before any cut: the call reports false and the piece stays
    // the toy's only child.
    EXPECT_FALSE(shatter->ShatterObject(*piece, 0, nullptr));
    EXPECT_EQ(toy->transform().childCount(), 1);
    // Either the cut works and reports true, or it fails and leaves the single piece as it was. A
    // false result with changed children is the one outcome refused.
    EXPECT_TRUE(shatter->ShatterObject(*piece, 1, nullptr) || toy->transform().childCount() == 1);
    // The limit of 3 covers the original still standing among the children beside its two shards.
    EXPECT_LE(toy->transform().childCount(), 3) << "one level of cuts makes at most two shards";
}

// The split runs on the slicer's worker, yet the shards always arrive the same number of frames after the
// hit, and a second hit meanwhile breaks nothing more.
TEST_F(FallingPiecesTest, ATableHitBreaksThePieceOnceAFixedNumberOfFramesLater) {
    GameObject* piece = Piece("glass", GameModes::GlassCeramic, 1.0f, {0, 3, 0});
    Shatter* shatter = piece->AddComponent<Shatter>();
    shatter->BreakOnTable(Shatter::kMaxIterations);
    // The second hit comes before a frame has passed, while the first break is still pending. It
    // must neither delay the shards nor add more of them.
    shatter->BreakOnTable(Shatter::kMaxIterations);
    // Stops one frame short of kBreakFrames and checks after each frame that the piece is whole;
    // the single frame after the loop must then bring the shards. With a value of 3, frames 1 and
    // 2 would be checked here and frame 3 would break it.
    for (int frame = 1; frame < Shatter::kBreakFrames; ++frame) {
        Advance(kFrame);
        ASSERT_EQ(toy->transform().childCount(), 1) << "still whole at frame " << frame;
    }
    Advance(kFrame);
    const int shards = toy->transform().childCount();
    EXPECT_GT(shards, 1);
    // Zero means that no group has been read yet; the first shard's group then becomes the
    // reference. The separate check against 0 is needed because shards that all had group 0 would
    // also be equal to each other.
    int group = 0;
    for (Transform* child : toy->transform().Children()) {
        const auto* body = child->gameObject().GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        if (group == 0) group = body->collisionGroup;
        EXPECT_NE(body->collisionGroup, 0);
        EXPECT_EQ(body->collisionGroup, group) << "the shards of one break pass through each other";
    }
    // Time for a break started by the second hit to show itself as extra shards.
    Advance(0.5);
    EXPECT_EQ(toy->transform().childCount(), shards) << "broken once";
}

class SoftPiecesTest : public FallingPiecesTest {
protected:
    void SetUp() override {
        FallingPiecesTest::SetUp();
        // Added before the handler, whose own solver reference is later expected to be this very
        // component.
        toy->AddComponent<SoftbodySolver>();
        handler = toy->AddComponent<CollisionEventHandler>();
        table->AddComponent<SoftbodyCollider>()->phase = SpawnManager::kSoftBodyPlatformPhase;
        // A name used by no other sound here lets Landings() count the landings alone, and as the
        // only entry in FallClips it plays whichever entry is picked.
        auto clip = std::make_shared<AudioClip>();
        clip->name = "TestSoftLanding";
        clip->samples.assign(2205, AudioClip::ToSample(0.1f));
        knife->FallClips = {clip};
        knife->IsSoftBody = true;
        handler->Knf = knife;
    }
    int Landings() const {
        const auto plays = AudioSystem::Current()->nullBackend()->Heard();
        return static_cast<int>(
            std::count_if(plays.begin(), plays.end(), [](const PlayRecord& r) { return r.clip == "TestSoftLanding"; }));
    }
    std::vector<Softbody*> SoftPieces() const { return toy->GetComponentsInChildren<Softbody>(); }

    CollisionEventHandler* handler = nullptr;
};

TEST_F(SoftPiecesTest, ACutOffSlimePieceFallsAsASoftBodyLandsWithOneSoundAndFreezes) {
    Advance(3.0);
    CutStandingCube(GameModes::Slime);
    // Waits up to 120 frames for the soft body to appear. If it never does, the size check that
    // follows fails before element 0 is touched.
    for (int i = 0; i < 120 && SoftPieces().empty(); ++i) Advance(kFrame);
    ASSERT_EQ(SoftPieces().size(), 1u);
    GameObject& soft = SoftPieces()[0]->gameObject();
    EXPECT_EQ(soft.name, "Softbody_Fall_Off");
    EXPECT_EQ(soft.layer, kPiecesLayer);
    EXPECT_EQ(ToyChildren("toyBody").size(), 1u) << "the cut-off mesh was replaced";
    const auto* phase = soft.GetComponent<SoftbodyPhase>();
    ASSERT_NE(phase, nullptr);
    // Any phase from 7 to 29 is accepted, so the test does not depend on which number this piece
    // was given.
    EXPECT_GE(phase->phase, 7);
    EXPECT_LE(phase->phase, 29);
    EXPECT_NE(ToyChildren("toyBody")[0]->GetComponent<SoftbodyCollider>(), nullptr) << "the rest collides with it";
    Advance(3.0);
    EXPECT_EQ(Landings(), 1);
    EXPECT_EQ(handler->FallenPieces.size(), 1u);
    // With the 3 s before, 7 s have now passed, beyond the 6.5 s at which the piece freezes. The
    // object itself remains and only its soft-body components are gone, so the reference to it can
    // still be used.
    Advance(4.0);
    EXPECT_EQ(soft.GetComponent<Softbody>(), nullptr) << "frozen after 6.5 s";
    EXPECT_EQ(soft.GetComponent<SoftbodyPhase>(), nullptr);
    EXPECT_EQ(Landings(), 1);
}

TEST_F(SoftPiecesTest, EachPieceSoundsOnlyTheFirstTimeItTouchesTheTable) {
    auto* solver = toy->GetComponent<SoftbodySolver>();
    GameObject* a = scene().CreateObject("pieceA", &toy->transform());
    GameObject* b = scene().CreateObject("pieceB", &toy->transform());
    Softbody* bodyA = a->AddComponent<Softbody>();
    Softbody* bodyB = b->AddComponent<Softbody>();
    Collider* tableCollider = table->GetComponent<BoxCollider>();
    // Hands the handler one contact made by hand, so the distance is exact: 0.01 is still apart, 0
    // just touches and -0.01 overlaps.
    auto touch = [&](Softbody* body, float distance) {
        SoftbodyContact contact;
        contact.body = body;
        contact.other = tableCollider;
        contact.distance = distance;
        handler->HandleContacts({contact});
    };
    ASSERT_EQ(handler->solver.Get(), solver);
    touch(bodyA, 0.01f);
    EXPECT_FALSE(handler->PieceHitPlatform) << "not yet touching";
    touch(bodyA, 0.0f);
    touch(bodyA, -0.01f);
    EXPECT_EQ(handler->FallenPieces.size(), 1u);
    // The flag has to be cleared by hand, or the next check could not tell a new landing of the
    // first piece from its old one.
    handler->PieceHitPlatform = false;  // a new piece was generated
    touch(bodyA, 0.0f);
    EXPECT_FALSE(handler->PieceHitPlatform) << "a landed piece never sounds again";
    touch(bodyB, 0.0f);
    EXPECT_TRUE(handler->PieceHitPlatform);
    EXPECT_EQ(handler->FallenPieces.size(), 2u);
    Advance(0.1);
    // Four contacts have touched the table, three from the first piece and one from the second,
    // yet only the first of each piece may sound.
    EXPECT_EQ(Landings(), 2);
}

}  // namespace
}  // namespace bw
