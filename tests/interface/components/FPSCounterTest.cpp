/*
 * Drives the frame-rate readout with frames of a chosen length and reads back its labels and
 * counters. SetUp builds the labels under one box and hands them to the counter; Step then sets
 * how many frames pass and how long each lasts. The cases cover the warm-up, the extremes after it
 * and the restart of the average.
 */
#include <gtest/gtest.h>

#include "interface/components/FPSCounter.h"
#include "platform/ui/UiTestScene.h"

namespace bw {
namespace {

class FPSCounterTest : public UiTestScene {
public:
    void SetUp() override {
        UiTestScene::SetUp();
        RectTransform& box = Node(nullptr, "FPS", {100, 1800}, {200, 200});
        counter = box.gameObject().AddComponent<FPSCounter>();
        Text** displays[] = {&current, &average, &lowest, &highest};
        for (Text** d : displays) *d = Node(&box, "Line", {100, 100}, {200, 50}).gameObject().AddComponent<Text>();
        counter->fpsDisplay = current;
        counter->averageFPSDisplay = average;
        counter->minFPSDisplay = lowest;
        counter->maxFPSDisplay = highest;
    }
    FPSCounter* counter = nullptr;
    Text* current = nullptr;
    Text* average = nullptr;
    Text* lowest = nullptr;
    Text* highest = nullptr;
};

TEST_F(FPSCounterTest, SteadySixtyReadsSixtyAndRecordsNoExtremesDuringWarmUp) {
    // The labels stay empty through 29 frames; the thirtieth fills the current and average ones.
    Step(29, 1.0f / 60.0f);
    EXPECT_EQ(current->text, "");
    Step(1, 1.0f / 60.0f);
    EXPECT_EQ(current->text, "FPS : 60");
    EXPECT_EQ(average->text, "Avg FPS : 60");
    Step(200, 1.0f / 60.0f);  // under 4 s
    EXPECT_EQ(lowest->text, "");
    EXPECT_EQ(highest->text, "");
    EXPECT_FALSE(counter->AllowMinFPS);
}

TEST_F(FPSCounterTest, AfterWarmUpSpikesAreNoMaximumButDipsAreMinima) {
    // 300 frames at 1/60 s make 5 s, past the warm-up, so both extremes take a value.
    Step(300, 1.0f / 60.0f);
    ASSERT_TRUE(counter->AllowMaxFPS);
    EXPECT_EQ(highest->text, "Max FPS : 60");
    EXPECT_EQ(lowest->text, "Min FPS : 60");
    Step(1, 1.0f / 200.0f);  // twice the average or more: not a maximum
    EXPECT_EQ(highest->text, "Max FPS : 60");
    // 90 stays under twice the average of about 60, so it does count.
    Step(1, 1.0f / 90.0f);
    EXPECT_EQ(highest->text, "Max FPS : 90");
    Step(1, 1.0f / 20.0f);
    EXPECT_EQ(lowest->text, "Min FPS : 20");
    Step(1, 1.0f / 30.0f);
    EXPECT_EQ(lowest->text, "Min FPS : 20");
}

TEST_F(FPSCounterTest, AverageWindowRestartsAt3601Frames) {
    Step(3601, 1.0f / 60.0f);
    // Both restart at 1, not 0, which is why the next average drops to 30.5, shown as 30.
    EXPECT_EQ(counter->framesPassed, 1);
    EXPECT_EQ(counter->fpsTotal, 1);
    Step(1, 1.0f / 60.0f);
    EXPECT_EQ(average->text, "Avg FPS : 30");  // (1 + 60) / 2
}

}  // namespace
}  // namespace bw
