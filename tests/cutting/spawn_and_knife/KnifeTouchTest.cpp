// The knife and the view driven through touches as a player gives them.
#include "core/GameController.h"
#include "cutting/JoystickCamera.h"
#include "cutting/KnifeControl.h"
#include "cutting/ObjectCameraSetup.h"
#include "cutting/SpawnManager.h"
#include "cutting/VirtualJoystick.h"
#include "cutting/spawn_and_knife/LevelFixture.h"
#include "interface/UIController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace bw {
namespace {

using KnifeTouchTest = LevelFixture;

float Height(const KnifeControl& knife) { return knife.transform().position().y; }
// Distance from the vertical axis through the origin, measured in the ground plane. It has no
// sign, so it tells how far out the knife is but not on which side; callers tell the sides apart
// by the limit flags.
float Sideways(const KnifeControl& knife) {
    const glm::vec3 p = knife.transform().position();
    return glm::length(glm::vec2(p.x, p.z));
}

TEST_F(KnifeTouchTest, VerticalKnifeFollowsOnlyAQuickDownSwipeStopsAtItsLowestAndGlidesBack) {
    StartLevel(GameModes::GlassCeramic);
    const float rest = Height(knife());
    Drag({360, 1000}, {360, 900}, 60 * kFrame);  // 30 px in the first 0.3 s: too slow to arm
    EXPECT_FALSE(knife().Allow_Swipe_Vertical_DOWN);
    EXPECT_FLOAT_EQ(Height(knife()), rest);

    // Starts far below any height the knife can have, so the first frame's height replaces it.
    float highest = -1e9f;
    app->PointerDown({360, 1100});
    Advance(kFrame);
    for (int i = 1; i <= 40; ++i) {
        // Screen y grows upwards, so a down swipe lowers it. The finger drops 100 px a frame for
        // ten frames, from 1100 to 100, then stays there for the other thirty while the knife
        // catches up and settles.
        app->PointerMove({360.0f, 1100.0f - 100.0f * static_cast<float>(std::min(i, 10))});
        Advance(kFrame);
        highest = std::max(highest, Height(knife()));
    }
    EXPECT_TRUE(knife().Allow_Swipe_Vertical_DOWN);
    EXPECT_NEAR(Height(knife()), knife().lowestY_V, 1e-4f) << "pushed far past the table, it stops at its lowest";
    // The lowest height is not a fixed number: the toy's platform height is added to the knife's
    // default, so toys on different platforms stop the blade at different heights.
    EXPECT_NEAR(knife().lowestY_V, knife().Default_lowestY_V + spawner().ObjCamSetup->Platform_Y, 1e-5f);
    EXPECT_LE(highest, KnifeControl::kMaxHeight_V);
    // A small upward wobble of the finger does not lift the blade.
    app->PointerMove({360, 120});
    Advance(kFrame);
    EXPECT_NEAR(Height(knife()), knife().lowestY_V, 1e-4f);

    app->PointerUp({360, 120});
    // Letting go starts a timed glide, and the four extra frames leave room for the release to be
    // noticed and the last glide step to land before the height is compared.
    Advance(KnifeControl::kGlideSeconds + 4 * kFrame);
    EXPECT_FALSE(knife().Allow_Swipe_Vertical_DOWN);
    EXPECT_NEAR(Height(knife()), rest, 1e-3f);
    EXPECT_TRUE(knife().Sliced_This_Plane) << "the push through the toy cut it";
    EXPECT_GT(GameController::CURRENTSCORE, 0);
}

TEST_F(KnifeTouchTest, SidewaysLimitHoldsOnOneSideUntilTheKnifeIsBackNearTheCentre) {
    StartLevel(GameModes::Slime);
    const float step = knife().Z_Spacing_VerticalMode;
    const float limit = spawner().ObjCamSetup->Max_Z_Sideways_Vertical;
    EXPECT_NEAR(knife().Max_Offset_Z_V, ObjectCameraSetup::SidewaysLimit(limit, step), 1e-5f);
    EXPECT_GE(knife().Max_Offset_Z_V, limit);
    int steps = 0;
    // The cap of 20 steps keeps the loop finite if the flag never rises, and the assertion after
    // it then reports that. Each step gets 0.2 s to finish, so the next one starts from a settled
    // position.
    for (; steps < 20 && !knife().Reached_Right_Limit_V; ++steps) {
        knife().MoveForward();
        Advance(0.2);
    }
    ASSERT_TRUE(knife().Reached_Right_Limit_V);
    // The bound allows one step beyond the offset. With a spacing of 0.3 and an offset of 2.1, for
    // example, the knife may stand at up to 2.4 when the flag is up.
    EXPECT_LE(Sideways(knife()), knife().Max_Offset_Z_V + step + 1e-3f);
    const float atLimit = Sideways(knife());
    knife().MoveBackward();
    Advance(0.2);
    EXPECT_NEAR(Sideways(knife()), atLimit - step, 5e-3f) << "the way back is open";
    // Walks back while the knife is two or more steps out, where the flag must still hold. The
    // small slack keeps a knife standing at two steps inside the loop despite rounding. With a
    // step of 0.3 the last check is at 0.6, and the loop ends at 0.3.
    while (Sideways(knife()) >= 2.0f * step - 1e-3f) {
        EXPECT_TRUE(knife().Reached_Right_Limit_V) << "still set " << Sideways(knife()) << " from the centre";
        knife().MoveBackward();
        Advance(0.2);
    }
    knife().MoveBackward();
    // Read before time advances: the flag is cleared by the move call itself, not by the end of
    // the step's motion.
    EXPECT_FALSE(knife().Reached_Right_Limit_V) << "released within two steps of the centre";
    Advance(0.2);

    // The other side holds the same way: no further out, and the way back open at once.
    for (int i = 0; i < 20 && !knife().Reached_Left_Limit_V; ++i) {
        knife().MoveBackward();
        Advance(0.2);
    }
    ASSERT_TRUE(knife().Reached_Left_Limit_V);
    const float farLeft = Sideways(knife());
    EXPECT_LE(farLeft, knife().Max_Offset_Z_V + step + 1e-3f);
    knife().MoveForward();
    Advance(0.2);
    EXPECT_NEAR(Sideways(knife()), farLeft - step, 5e-3f) << "turning back right after crossing on the left";

    // Turning the view puts the knife back on its central plane.
    spawner().JCam->UpdateCameraShort();
    // No frame runs between the camera update and these checks, so the plane number and the
    // position are both reset within that call.
    EXPECT_EQ(knife().SelectedPlaneNumber, 0);
    EXPECT_NEAR(Sideways(knife()), 0.0f, 1e-4f);
}

TEST_F(KnifeTouchTest, CutAnglesCountWithinTheNeighbourhoodOnTheSamePlaneOnly) {
    StartLevel(GameModes::GlassCeramic);
    // Seeds the record directly with one cut, at 90 degrees on plane 0, so no real cut is needed.
    // The rows then probe both edges: 85 and 95 still count, 84 and 96 do not, and the same angle
    // on plane 1 is a different cut.
    knife().AlreadCutAngles_V = {{90, 0}};
    JoystickCamera& cam = *spawner().JCam;
    const struct {
        float yaw;
        int plane;
        bool cut;
    } cases[] = {{84.0f, 0, false}, {85.0f, 0, true},  {90.0f, 0, true}, {95.0f, 0, true},
                 {96.0f, 0, false}, {90.0f, 1, false}, {3.0f, 0, false}};
    for (const auto& c : cases) {
        // The order matters: UpdateCameraShort puts the selected plane back to 0, so the row's
        // plane has to be set after it. Set earlier, plane 1 would be lost and its row would test
        // plane 0.
        cam.currentX = c.yaw;
        cam.UpdateCameraShort();
        knife().SelectedPlaneNumber = c.plane;
        EXPECT_EQ(knife().IsAlreadyCutAtAngle(), c.cut) << c.yaw << " on plane " << c.plane;
    }
    // The last row left the view at 3 degrees, so this is a real turn back to the recorded angle,
    // and the camera update alone has to raise the flag.
    cam.currentX = 90.0f;
    cam.UpdateCameraShort();
    EXPECT_TRUE(knife().Sliced_This_Plane) << "turning back to a cut angle marks the plane again";
}

TEST_F(KnifeTouchTest, HeldJoystickOrbitsTheViewWithThePitchKeptBetweenItsLimits) {
    StartLevel(GameModes::Plastic);
    JoystickCamera& cam = *spawner().JCam;
    const Rect r = spawner().Joystick->BgImage->rectTransform()->WorldRect();
    const Rect group = static_cast<RectTransform*>(spawner().Joystick->BgImage->transform().parent())->WorldRect();
    EXPECT_EQ(r, group) << "the joystick's image fills its group";
    const float yaw = cam.currentX;
    // Upper right first, then lower right. Both push the yaw the same way, so its change adds up
    // over the two holds, while the pitch is driven to one limit and then the other. The check
    // that the pitch rests on its minimum depends on the lower corner coming last.
    for (const glm::vec2 corner : {glm::vec2(r.x + r.width, r.y + r.height), glm::vec2(r.x + r.width, r.y)}) {
        app->PointerDown(corner);
        Advance(40.0);
        EXPECT_TRUE(cam.IsJoystickHeld);
        EXPECT_GE(cam.currentY, cam.Y_ANGLE_MIN);
        EXPECT_LE(cam.currentY, cam.Y_ANGLE_MAX);
        app->PointerUp(corner);
        Advance(kFrame);
        EXPECT_FALSE(cam.IsJoystickHeld);
    }
    EXPECT_GT(cam.currentX - yaw, 100.0f) << "the yaw is free";
    EXPECT_FLOAT_EQ(cam.currentY, cam.Y_ANGLE_MIN) << "held down long enough, the pitch rests on its lower limit";
    // Turning moves the camera on a sphere around the toy, so its distance to the toy must be
    // unchanged after both holds.
    const glm::vec3 toCamera = cam.CamTransform->position() - spawner().CurrentToy()->transform().position();
    EXPECT_NEAR(glm::length(toCamera), cam.distance, 1e-3f);
}

TEST_F(KnifeTouchTest, FlatKnifeFollowsTheFingerScrapesSoapAndTheControlsFadeMeanwhile) {
    StartLevel(GameModes::Soap);
    ASSERT_FALSE(knife().VerticalSlideDirection);
    const glm::vec2 start = KnifeOnScreen();
    const float startOff = Sideways(knife());
    app->PointerDown(start);
    Advance(kFrame);
    const glm::vec2 toy = glm::vec2(360, 640);
    for (int i = 1; i <= 60; ++i) {
        // Sixty even moves, one a frame, from the knife's own place on the screen to the toy.
        // Starting on the knife makes the finger's path and the blade's comparable.
        app->PointerMove(glm::mix(start, toy, static_cast<float>(i) / 60.0f));
        Advance(kFrame);
    }
    // Up the screen is away from the camera, towards the toy: the blade is pushed in edge first.
    EXPECT_LT(Sideways(knife()), startOff * 0.5f) << "the knife went with the finger";
    EXPECT_NEAR(Height(knife()), knife().targetY_HorizontalMode, 1e-4f);
    EXPECT_FLOAT_EQ(ui().PlaneControls->alpha(), 0.0f) << "faded while dragging";
    EXPECT_TRUE(knife().goingBack);
    // This zero also gives the later check its meaning: points found after the return stroke can
    // only come from drawing the blade back.
    EXPECT_EQ(GameController::CURRENTSCORE, 0) << "pushing the blade away sweeps; it scrapes nothing";
    // Drawn back towards the player, it scrapes: cells knocked loose score at once.
    for (int i = 1; i <= 30; ++i) {
        app->PointerMove(glm::mix(toy, start, static_cast<float>(i) / 60.0f));
        Advance(kFrame);
    }
    EXPECT_FALSE(knife().goingBack);
    EXPECT_GT(GameController::CURRENTSCORE, 0);
    app->PointerUp(toy);
    Advance(1.0);
    EXPECT_FLOAT_EQ(ui().PlaneControls->alpha(), 1.0f);
    EXPECT_LT(glm::distance(knife().transform().position(), knife().RestPoint()), 1e-3f) << "glided back to rest";
}

// Where the front button's arrow points on the screen (drawn pointing up, then turned).
glm::vec2 ArrowWay(const SpawnManager& spawner) {
    // The 90 degrees account for the upright drawing: an unturned icon gives (0, 1), up the
    // screen, and one turned by 90 gives (-1, 0), to the left.
    const float turn = glm::radians(spawner.MoveFrontButton->transform().Find("Icon")->localEulerAngles().z + 90.0f);
    return {std::cos(turn), std::sin(turn)};
}

TEST_F(KnifeTouchTest, AMoveButtonsPressStepsTheKnifeAtOnceItsReleaseDoesNotSendItGliding) {
    StartLevel(GameModes::Plastic);
    for (bool upright : {true, false}) {
        ASSERT_EQ(knife().VerticalSlideDirection, upright);
        const glm::vec3 before = knife().transform().position();
        // A finger's press, which the knife sees as a touch too.
        const Rect r = static_cast<const RectTransform&>(spawner().MoveFrontButton->transform()).WorldRect();
        app->PointerDown(r.min() + 0.5f * r.size());
        Advance(kFrame);
        // The finger lifts one frame after the press, while the step is still under way. If the
        // knife took this release for the end of a drag, it would glide back to rest and the
        // distance below would not be one spacing.
        app->PointerUp(r.min() + 0.5f * r.size());
        Advance(KnifeControl::kStepSeconds + 2 * kFrame);
        // Measured straight through space rather than by height or sideways offset, so one check
        // serves both directions of the knife.
        const float stepped = glm::distance(knife().transform().position(), before);
        EXPECT_NEAR(stepped, knife().Z_Spacing_VerticalMode, 2e-3f) << (upright ? "upright" : "flat");
        EXPECT_FALSE(knife().BtnPrsBlockPntrRelseCode) << "touches count again once the step is done";
        // Switches the knife to flat for the second pass, which asserts the direction before it
        // relies on it.
        Tap("SwitchDirToggle");
        Advance(1.0);
    }
}

TEST_F(KnifeTouchTest, TheMoveButtonsMoveTheCuttingPlaneTheWayTheirArrowsPoint) {
    StartLevel(GameModes::GlassCeramic);
    for (bool upright : {true, false}) {
        ASSERT_EQ(knife().VerticalSlideDirection, upright);
        const glm::vec2 before = KnifeOnScreen();
        Tap("MoveFrontButton");
        Advance(0.3);
        // Only the direction counts, not the length. A knife that did not move would give an
        // undefined direction, and the comparison below would fail as it should.
        const glm::vec2 moved = glm::normalize(KnifeOnScreen() - before);
        // A dot product of 0.9 between unit vectors allows about 26 degrees between the knife's
        // path and the arrow. The arrow is read before the direction is switched.
        EXPECT_GT(glm::dot(moved, ArrowWay(spawner())), 0.9f)
            << (upright ? "upright" : "flat") << ": the knife went (" << moved.x << ", " << moved.y << ")";
        Tap("SwitchDirToggle");
        Advance(1.0);
    }
}

}  // namespace
}  // namespace bw
