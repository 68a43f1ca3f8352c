/*
 * Plays a star through being hidden, found and collected in a running game. SetUp loads a save
 * holding three stars, then puts a star and a blocking piece on the camera's line of sight; the
 * test casts the star's visibility ray by hand before and after destroying the piece. Advance
 * moves game time, so the later checks rest on the flight, the count and the star's removal coming
 * in that order.
 */
#include <gtest/gtest.h>

#include "content/scene/RewardAnimations.h"
#include "core/GameController.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "rewards/CollectableStar.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

class CollectableStarTest : public GameFixture {
protected:
    void SetUp() override {
        folder.Write("StatData.json", R"({"PLAYERNAME":"NOOR","SET_NAME":true,"CURRENTSTARS":3})");
        StartAndLoad();
        Advance(1.0);
        Scene& scene = controller().scene();
        const Transform& eye = controller().GameMainCamera->transform();
        const glm::vec3 ahead = eye.position() + eye.forward() * 6.0f;
        GameObject& object = *scene.CreateObject("Star");
        object.layer = kStarsLayer;
        object.transform().SetPosition(ahead);
        auto& collider = *object.AddComponent<SphereCollider>();
        collider.radius = 0.12f;
        collider.isTrigger = true;
        star = object.AddComponent<CollectableStar>();
        // Both layers must be in the mask: without the pieces layer the ray would pass through the
        // toy and the hidden star would be found.
        star->layermask = (1u << kPiecesLayer) | (1u << kStarsLayer);
        auto& animator = *object.AddComponent<Animator>();
        animator.SetController(StarCollectController());
        star->Anim = &animator;
        // A piece of toy between the camera and the star.
        GameObject& piece = *scene.CreateObject("Piece");
        piece.layer = kPiecesLayer;
        piece.transform().SetPosition(eye.position() + eye.forward() * 4.0f);
        // A cube one unit across, centred 4 units ahead, crosses the line of sight to the star at
        // 6 units.
        piece.AddComponent<BoxCollider>()->size = glm::vec3(1.0f);
        blocker = &piece;
        Advance(kFrame);
    }

    Ref<CollectableStar> star;
    Ref<GameObject> blocker;
};

// Hidden behind the toy the star stays; once the piece in front is gone, the next test finds it: the knife
// and the controls step aside while it flies up to the camera, and it counts and is saved.
TEST_F(CollectableStarTest, AStarBehindTheToyIsNotFoundOnceLaidOpenItFliesUpAndCounts) {
    KnifeControl& knife = *SpawnManager::Instance->Knife;
    star->CastRayToCheckVisibility();
    EXPECT_FALSE(star->Found());
    // A plain miss would also leave the star unfound, so the layer of what the ray hit proves that
    // the toy did the hiding.
    ASSERT_TRUE(star->hitInfo);
    EXPECT_EQ(star->hitInfo->collider->gameObject().layer, kPiecesLayer) << "the piece in front";

    controller().scene().Destroy(blocker.Get());
    Advance(kFrame * 2);
    star->CastRayToCheckVisibility();
    ASSERT_TRUE(star->Found());
    EXPECT_FALSE(knife.enabled()) << "the knife is put aside";
    Advance(1.1);
    const Transform& eye = controller().GameMainCamera->transform();
    EXPECT_NEAR(glm::distance(star->transform().position(), eye.position() + eye.forward() * 3.5f), 0.0f, 0.05f)
        << "in front of the camera";
    // After 1.1 s the star has reached the camera but is not counted yet; by 4.3 s the count has
    // gone from 3 to 4, in the game and in the save.
    EXPECT_EQ(GameController::CURRENTSTARS, 3);
    Advance(3.2);
    EXPECT_TRUE(knife.enabled()) << "and given back";
    EXPECT_EQ(GameController::CURRENTSTARS, 4);
    EXPECT_EQ(ReadRecord("StatData.json")["CURRENTSTARS"], 4);
    Advance(0.5);
    EXPECT_FALSE(star) << "the counted star goes";
}

}  // namespace
}  // namespace bw
