/*
 * Tests what a cut is worth in score, coins, experience and progress, and what becomes of its two
 * pieces. The tests pass over the slicer and hand two ready-made cubes to the plane's
 * SetCutMeshes, so the sizes are known exactly. The mode is set before the cut because glass and
 * sand follow different rules. Score, coins and experience are statics that carry over from cut to
 * cut, so the tests either reset them or compare differences.
 */
#include <cmath>

#include "cutting/Shatter.h"
#include "cutting/cuts_and_pieces/CuttingFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace bw {
namespace {

using CutScoringTest = CuttingFixture;

// Sides of the two cubes and the gain one cut between them must bring.
struct SizeCase {
    float posSide, negSide;
    int points, coins;
};

TEST_F(CutScoringTest, PointsAndCoinsFollowThePieceSizeRatio) {
    PlayMode(GameModes::GlassCeramic);
    // The bounds diagonal of a cube of side 4, larger than any piece in the cases below.
    plane->StartingMeshSize = std::sqrt(3.0f) * 4.0f;
    // Points are the smaller size as a percentage of the larger, without the fraction: 1 against 3
    // is 33.3 and gives 33 whichever side is the small one, and 2 against 2.1 is 95.2 and gives
    // 95. Coins reward near-even cuts: 2 at 100 points, 1 at 95 and none at 33.
    const SizeCase cases[] = {{1.0f, 1.0f, 100, 2}, {1.0f, 3.0f, 33, 0}, {3.0f, 1.0f, 33, 0}, {2.0f, 2.1f, 95, 1}};
    for (const SizeCase& c : cases) {
        const int score = GameController::CURRENTSCORE;
        const int coins = GameController::COINS;
        plane->SetCutMeshes(Piece("pos", GameModes::GlassCeramic, c.posSide, {1, 1, 0}),
                            Piece("neg", GameModes::GlassCeramic, c.negSide, {-1, 1, 0}));
        EXPECT_EQ(GameController::CURRENTSCORE - score, c.points) << c.posSide << " vs " << c.negSide;
        EXPECT_EQ(GameController::COINS - coins, c.coins) << c.posSide << " vs " << c.negSide;
    }
}

TEST_F(CutScoringTest, ExperienceAddsTheRunningScoreHalvedOrOverFortyInSand) {
    struct ModeCase {
        GameModes mode;
        int firstGain, secondGain;
    };
    // Each cut adds a share of the score as it stands after that cut. Equal pieces score 100, so
    // glass gains 100 / 2 = 50 and then 200 / 2 = 100. Sand gains 100 / 40 = 2.5, kept as 2, and
    // then 200 / 40 = 5.
    for (const ModeCase& c : {ModeCase{GameModes::GlassCeramic, 50, 100}, ModeCase{GameModes::KineticSand, 2, 5}}) {
        // Without the reset the sand case would start from the score of the glass case and gain
        // more than expected.
        GameController::CURRENTSCORE = 0;
        GameController::EXP = 0;
        PlayMode(c.mode);
        plane->StartingMeshSize = 10.0f;
        plane->SetCutMeshes(Piece("a", c.mode, 1, {1, 0.5f, 0}), Piece("b", c.mode, 1, {-1, 0.5f, 0}));
        EXPECT_EQ(GameController::EXP, c.firstGain);
        plane->SetCutMeshes(Piece("c", c.mode, 1, {1, 0.5f, 0}), Piece("d", c.mode, 1, {-1, 0.5f, 0}));
        EXPECT_EQ(GameController::EXP, c.firstGain + c.secondGain);
    }
}

TEST_F(CutScoringTest, ProgressComesFromTheLargerPieceAgainstTheWholeToy) {
    PlayMode(GameModes::GlassCeramic);
    const float whole = std::sqrt(3.0f) * 2.0f;  // bounds diagonal of a cube of side 2
    // Both results fit 1 - ratio / 2.5, where the ratio is the larger piece's size over this one.
    // The rest of side 2 has ratio 1 and gives 0.6; the piece of side 5 has ratio 2.5 and gives 0.
    plane->StartingMeshSize = whole;
    // A thin slice off the whole toy: the larger piece is about the toy's size.
    plane->SetCutMeshes(Piece("thin", GameModes::GlassCeramic, 0.2f, {0, 1, 0}),
                        Piece("rest", GameModes::GlassCeramic, 2.0f, {0, 1, 2}));
    Advance(2.5);  // the bar glides to its value
    EXPECT_NEAR(controller().LevelProgressFillerBar->fillAmount(), 0.6f, 1e-3f);
    EXPECT_TRUE(ui().AllowLevelFinish);
    // A larger piece of 2.5 times the toy or more leaves no progress at all.
    plane->SetCutMeshes(Piece("huge", GameModes::GlassCeramic, 5.0f, {0, 1, 0}),
                        Piece("bit", GameModes::GlassCeramic, 0.5f, {0, 1, 2}));
    Advance(2.5);  // the bar glides to its value
    EXPECT_NEAR(controller().LevelProgressFillerBar->fillAmount(), 0.0f, 1e-3f);
    // The permission given by the first cut is taken back, so the flag follows the latest cut and
    // does not stay set.
    EXPECT_FALSE(ui().AllowLevelFinish);
}

TEST_F(CutScoringTest, HorizontalCutDropsThePieceNearerTheTablePointAsAShatteringBody) {
    PlayMode(GameModes::GlassCeramic);
    plane->StartingMeshSize = 10.0f;
    // With the point at y = -1 the lower piece is 1.5 away and the upper one 3, so the lower one
    // counts as cut off.
    platformPoint->SetPosition({0.0f, -1.0f, 0.0f});
    GameObject* upper = Piece("upper", GameModes::GlassCeramic, 1, {0, 2, 0});
    GameObject* lower = Piece("lower", GameModes::GlassCeramic, 1, {0, 0.5f, 0});
    plane->SetCutMeshes(upper, lower);
    ASSERT_NE(lower->GetComponent<Shatter>(), nullptr);
    EXPECT_EQ(upper->GetComponent<Shatter>(), nullptr);
    const auto* body = lower->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    // A kinematic body would hang in the air; the piece has to be left to gravity so that it
    // falls.
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FLOAT_EQ(body->mass, CuttingPlane::kCutOffPieceMass);
    EXPECT_TRUE(plane->BeenSliced);
}

TEST_F(CutScoringTest, SandPiecesSlideAndTheLevelMayEndFromTheSixthPiece) {
    PlayMode(GameModes::KineticSand);
    // Cleared first, so that a true value after the sixth piece can only come from the cuts made
    // here.
    ui().AllowLevelFinish = false;
    for (int piece = 1; piece <= 6; ++piece) {
        GameObject* a = Piece("sandA", GameModes::KineticSand, 1, {1, 0.5f, 0});
        GameObject* b = Piece("sandB", GameModes::KineticSand, 1, {-1, 0.5f, 0});
        // Both bodies start kinematic, so the check after the cut shows that SetCutMeshes itself
        // set them free.
        a->AddComponent<Rigidbody>()->isKinematic = true;
        b->AddComponent<Rigidbody>()->isKinematic = true;
        plane->SetCutMeshes(a, b);
        EXPECT_EQ(ui().AllowLevelFinish, piece >= 6) << "after piece " << piece;
        for (GameObject* p : {a, b}) {
            EXPECT_FALSE(p->GetComponent<Rigidbody>()->isKinematic);
            // With height and rotation frozen a piece can still move along x and z, so it slides
            // without falling or tipping over.
            EXPECT_EQ(p->GetComponent<Rigidbody>()->constraints,
                      RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
            EXPECT_FALSE(p->GetComponent<MeshCollider>()->convex);
            EXPECT_EQ(p->GetComponent<Shatter>(), nullptr);
        }
    }
    // Each cut makes two pieces but adds one to the count, so six cuts read 6 and not 12.
    EXPECT_EQ(GameController::KS_PIECES_CUT, 6);
    EXPECT_EQ(controller().KS_PiecesCutTxt->text, "6");
}

}  // namespace
}  // namespace bw
