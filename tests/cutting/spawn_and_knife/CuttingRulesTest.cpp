// The pure rules of the cutting controls: angle folding, limits, the joystick's input and the mode table.
#include <gtest/gtest.h>

#include <cmath>

#include "app/DirectPlay.h"
#include "cutting/GameModeRules.h"
#include "cutting/JoystickCamera.h"
#include "cutting/KnifeControl.h"
#include "cutting/ObjectCameraSetup.h"
#include "cutting/VirtualJoystick.h"

namespace bw {
namespace {

TEST(CuttingRulesTest, CameraYawFoldsToWholeDegreesWithTheNeighbourhoodOfZeroAsZero) {
    // Halves round to the even degree: 89.5 and 90.5 both become 90, and 91.5 becomes 92. The
    // neighbourhood includes 5 itself and wraps around, so 355.0 gives 0 while 354.4 gives 354.
    // Other turns are brought back first: -90 to 270 and 450 to 90.
    const struct {
        float yaw;
        int folded;
    } cases[] = {{0.0f, 0},   {3.2f, 0},     {5.0f, 0},   {5.6f, 6},   {90.0f, 90},   {89.5f, 90}, {90.5f, 90},
                 {91.5f, 92}, {354.4f, 354}, {355.0f, 0}, {359.7f, 0}, {-90.0f, 270}, {450.0f, 90}};
    for (const auto& c : cases) EXPECT_EQ(KnifeControl::FoldAngle(c.yaw, 5), c.folded) << c.yaw;
}

TEST(CuttingRulesTest, SidewaysLimitIsTheFirstWholeStepNotBelowTheToysReach) {
    // A reach of 2.0 at spacing 0.3 needs 6.67 steps, so the limit is 7 steps, 2.1. A reach that
    // is an exact multiple gains no extra step. A zero or negative reach, or a zero spacing, gives
    // 0.
    const struct {
        float reach, spacing, limit;
    } cases[] = {{2.0f, 0.3f, 2.1f},  {0.3f, 0.3f, 0.3f}, {0.1f, 0.3f, 0.3f}, {0.0f, 0.3f, 0.0f},
                 {-1.0f, 0.3f, 0.0f}, {2.0f, 0.0f, 0.0f}, {1.0f, 0.25f, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(ObjectCameraSetup::SidewaysLimit(c.reach, c.spacing), c.limit, 1e-5f)
            << c.reach << " / " << c.spacing;
    }
}

TEST(CuttingRulesTest, PitchFoldsIntoOneTurnThenClampsToTheLimits) {
    // Only angles more than a turn from zero are shifted: 400 becomes 40, and 700 becomes 340,
    // then 85. -300 is within one turn, so it stays negative and clamps to 25 rather than turning
    // into 60.
    const struct {
        float angle, clamped;
    } cases[] = {{55.0f, 55.0f},   {10.0f, 25.0f},  {100.0f, 85.0f}, {400.0f, 40.0f},
                 {-300.0f, 25.0f}, {420.0f, 60.0f}, {700.0f, 85.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(JoystickCamera::ClampAngle(c.angle, 25.0f, 85.0f), c.clamped) << c.angle;
}

TEST(CuttingRulesTest, JoystickInputIsMeasuredFromTheLowerRightCornerAndNeverLongerThanOne) {
    // The rectangle spans x from -300 to 0 and y from 0 to 200, and offsets from its centre (-150,
    // 100) are divided by half its size. The corner (0, 200) gives (1, 0, 1), shortened to length
    // one; (-75, 150) gives (0.5, 0, 0.5), which is short enough to stay.
    const glm::vec2 size{300.0f, 200.0f};
    const struct {
        glm::vec2 point;
        glm::vec3 input;
    } cases[] = {{{-150.0f, 100.0f}, {0.0f, 0.0f, 0.0f}},
                 {{0.0f, 100.0f}, {1.0f, 0.0f, 0.0f}},
                 {{-150.0f, 0.0f}, {0.0f, 0.0f, -1.0f}},
                 {{0.0f, 200.0f}, {std::sqrt(0.5f), 0.0f, std::sqrt(0.5f)}},
                 {{-75.0f, 150.0f}, {0.5f, 0.0f, 0.5f}}};
    for (const auto& c : cases) {
        const glm::vec3 v = VirtualJoystick::InputFor(c.point, size);
        EXPECT_NEAR(glm::length(v - c.input), 0.0f, 1e-5f) << c.point.x << ", " << c.point.y;
    }
    EXPECT_EQ(VirtualJoystick::InputFor({10.0f, 10.0f}, {0.0f, 0.0f}), glm::vec3(0.0f))
        << "an empty rectangle gives no input";
}

TEST(CuttingRulesTest, EveryModeHasItsPhysicsStepAtBothQualities) {
    const struct {
        int mode;
        float normal, lowest;
    } cases[] = {{0, 0.01333f, 0.023f}, {1, 0.02f, 0.02f},   {2, 0.022f, 0.033f},
                 {3, 0.02f, 0.02f},     {4, 0.022f, 0.033f}, {7, 0.02f, 0.02f}};
    for (const auto& c : cases) {
        const GameModeRules& rules = RulesFor(static_cast<GameModes>(c.mode));
        EXPECT_FLOAT_EQ(rules.fixedStep, c.normal) << c.mode;
        EXPECT_FLOAT_EQ(rules.fixedStepLowest, c.lowest) << c.mode;
    }
    EXPECT_TRUE(RulesFor(GameModes::KineticSand).piecesCounter);
    EXPECT_FALSE(RulesFor(GameModes::KineticSand).collectableStar);
}

TEST(CuttingRulesTest, PlayRequestNamesAModeAndAToyIndex) {
    // A mode name has to match in full, so Glass is not taken for GlassCeramic, and the index must
    // be digits to the end.
    const struct {
        const char* text;
        bool valid;
        GameModes mode;
        int index;
    } cases[] = {{"Slime:1", true, GameModes::Slime, 1},
                 {"GlassCeramic:0", true, GameModes::GlassCeramic, 0},
                 {"KineticSand:12", true, GameModes::KineticSand, 12},
                 {"Glass:1", false, {}, 0},
                 {"Slime:", false, {}, 0},
                 {"Slime:-1", false, {}, 0},
                 {"Slime:2x", false, {}, 0},
                 {"Plastic", false, {}, 0}};
    for (const auto& c : cases) {
        const auto request = ParsePlayRequest(c.text);
        ASSERT_EQ(request.has_value(), c.valid) << c.text;
        // Rejected rows carry filler mode and index values, which are not compared.
        if (!request) continue;
        EXPECT_EQ(request->mode, c.mode) << c.text;
        EXPECT_EQ(request->index, c.index) << c.text;
    }
}

}  // namespace
}  // namespace bw
