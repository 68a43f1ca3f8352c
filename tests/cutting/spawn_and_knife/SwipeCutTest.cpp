// A swipe the player sees go through the toy cuts it: every material, slow and fast, high and low.
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "cutting/GameModeRules.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "cutting/spawn_and_knife/LevelFixture.h"

namespace bw {
namespace {

// Window pixels a second: a slow mouse, a person's swipe, a flick.
constexpr float kSpeeds[] = {300.0f, 1000.0f, 3000.0f};

struct SwipeCase {
    GameModes mode;
    bool upright;
    float speed;
    int height;  // upright: the swipe starts at 85 % or 60 % of the screen; flat: the knife 0 or 2 steps up
};

std::string Name(const SwipeCase& c) {
    return std::string(GameModeName(c.mode)) + (c.upright ? "Upright" : "Flat") +
           std::to_string(static_cast<int>(c.speed)) + "px_s" + "Height" + std::to_string(c.height);
}

std::vector<SwipeCase> Cases() {
    std::vector<SwipeCase> cases;
    for (float speed : kSpeeds) {
        for (int height : {0, 1}) {
            for (GameModes mode :
                 {GameModes::KineticSand, GameModes::Slime, GameModes::GlassCeramic, GameModes::Plastic})
                cases.push_back({mode, true, speed, height});
            // Soap and the toys that may also be cut flat, with the flat knife.
            for (GameModes mode :
                 {GameModes::Soap, GameModes::KineticSand, GameModes::GlassCeramic, GameModes::Plastic})
                cases.push_back({mode, false, speed, height});
        }
    }
    return cases;
}

class SwipeCutTest : public LevelFixture, public ::testing::WithParamInterface<SwipeCase> {
protected:
    // Down the screen from the start height to near its bottom.
    void UprightSwipe(float startShare, float speed) {
        const glm::vec2 from{360.0f, 1280.0f * startShare};
        const glm::vec2 to{360.0f, 40.0f};
        Drag(from, to, glm::distance(from, to) / speed);
    }
    // From where the knife rests, up over the toy, as the player draws the flat knife through it.
    void FlatStroke(float speed) {
        const glm::vec2 from = KnifeOnScreen();
        const glm::vec2 to{250.0f, 1000.0f};
        Drag(from, to, glm::distance(from, to) / speed, false);
        Drag(to, from, glm::distance(from, to) / speed);
    }
};

TEST_P(SwipeCutTest, ASwipeThroughTheToyCutsIt) {
    const SwipeCase c = GetParam();
    StartLevel(c.mode);
    if (knife().VerticalSlideDirection != c.upright) {
        Tap("SwitchDirToggle");
        Advance(1.0);
    }
    ASSERT_EQ(knife().VerticalSlideDirection, c.upright);
    if (c.upright) {
        UprightSwipe(c.height == 0 ? 0.85f : 0.6f, c.speed);
    } else {
        for (int step = 0; step < 2 * c.height && c.mode != GameModes::Soap; ++step) {
            Tap("MoveFrontButton");
            Advance(0.2);
        }
        FlatStroke(c.speed);
    }
    Advance(1.0);
    EXPECT_GT(GameController::CURRENTSCORE, 0) << "the swipe went through the toy";
}

INSTANTIATE_TEST_SUITE_P(EveryMaterial, SwipeCutTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return Name(info.param); });

// After a cut the player moves the plane and swipes again: the part of the toy left standing is cut too.
class SecondCutTest : public LevelFixture, public ::testing::WithParamInterface<GameModes> {
protected:
    void StartUpright(int toy = 0) {
        StartLevel(GetParam(), toy);
        if (!knife().VerticalSlideDirection) {
            Tap("SwitchDirToggle");
            Advance(1.0);
        }
    }
    // Planes towards the far side for a positive count, towards the camera for a negative one.
    void MovePlanes(int count) {
        for (int step = 0; step < std::abs(count); ++step) {
            // A star found by the cut before flies to its counter over the controls first.
            TapWhenShown(count > 0 ? "MoveFrontButton" : "MoveBackButton");
            Advance(0.5);
        }
    }
    void SwipeAndExpectACut(const std::string& which) {
        const int before = GameController::CURRENTSCORE;
        Drag({360.0f, 1090.0f}, {360.0f, 40.0f}, 1.0);
        Advance(1.5);
        EXPECT_GT(GameController::CURRENTSCORE, before) << which;
    }
};

TEST_P(SecondCutTest, ASecondSwipeOnAnotherPlaneCutsAgain) {
    StartUpright();
    SwipeAndExpectACut("the cut through the middle");
    // Two planes on towards the part that stood: the cut-off part falls away on the camera's side.
    MovePlanes(2);
    SwipeAndExpectACut("the cut through what stood");
}

// A slice off the camera's side falls, however far the rest of the toy reaches towards the camera; the rest
// stands and is cut through its middle.
TEST_P(SecondCutTest, ASliceOffTheNearSideFallsAndTheRestIsCutNext) {
    StartUpright(1);  // the second toy of each material: the plush bunny's ears and feet reach past the slice
    MovePlanes(-1);
    SwipeAndExpectACut("the slice off the near side");
    MovePlanes(2);
    SwipeAndExpectACut("the cut through the middle of the rest");
}

INSTANTIATE_TEST_SUITE_P(EveryUprightMaterial, SecondCutTest,
                         ::testing::Values(GameModes::KineticSand, GameModes::Slime, GameModes::GlassCeramic,
                                           GameModes::Plastic),
                         [](const auto& info) { return std::string(GameModeName(info.param)); });

// The upright knife arms on the same gesture at every frame rate.
class UprightArmingTest : public LevelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(UprightArmingTest, ASwipeArmsTheKnifeByItsLengthAndTimeWhateverTheFrameRate) {
    frameSeconds = 1.0f / static_cast<float>(GetParam());
    StartLevel(GameModes::GlassCeramic);
    // 100 px a second covers 30 px in the first 0.3 s: less than the 50 reference pixels (33 here).
    Drag({360, 1000}, {360, 900}, 1.0);
    EXPECT_FALSE(knife().Allow_Swipe_Vertical_DOWN);
    EXPECT_EQ(GameController::CURRENTSCORE, 0);
    // A person's 600 px a second covers them within a tenth of a second, at any frame rate.
    Drag({360, 1000}, {360, 100}, 1.5, false);
    EXPECT_TRUE(knife().Allow_Swipe_Vertical_DOWN);
    app->PointerUp({360, 100});
    Advance(1.0);
    EXPECT_GT(GameController::CURRENTSCORE, 0);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, UprightArmingTest, ::testing::Values(20, 60, 144),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

}  // namespace
}  // namespace bw
