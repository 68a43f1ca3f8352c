/*
 * Checks three small interface components by setting their inputs, stepping frames and comparing
 * the label, position or anchors that result. The percentage label and the sway are recomputed as
 * frames pass, while the safe area is applied once, on creation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "interface/components/PercentageUpdate.h"
#include "interface/components/SafeArea.h"
#include "interface/components/SinMove.h"
#include "platform/ui/UiTestScene.h"

namespace bw {
namespace {

class LabelsAndLayoutTest : public UiTestScene {};

TEST_F(LabelsAndLayoutTest, PercentageFollowsTheFill) {
    Image& bar = Picture(nullptr, "Loading", {540, 960}, {800, 60});
    auto* label = Node(&bar.transform(), "Percent", {400, 30}, {200, 60}).gameObject().AddComponent<Text>();
    auto* percentage = bar.gameObject().AddComponent<PercentageUpdate>();
    percentage->Filler = &bar;
    percentage->Percentage = label;
    // A fraction is cut, not rounded: 0.999 gives 99%, so the word Play appears only at a
    // completely full bar.
    const std::pair<float, const char*> cases[] = {{0.0f, "0%"}, {0.5f, "50%"}, {0.999f, "99%"}, {1.0f, "Play"}};
    for (const auto& [fill, text] : cases) {
        bar.SetFillAmount(fill);
        Step();
        EXPECT_EQ(label->text, text) << fill;
    }
}

TEST_F(LabelsAndLayoutTest, SiblingsSwayOutOfPhase) {
    RectTransform& row = Node(nullptr, "Row", {540, 960}, {600, 100});
    SinMove* moves[2];
    for (int i = 0; i < 2; ++i) {
        RectTransform& item = Node(&row, "Item", {100.0f + 200.0f * i, 50}, {50, 50});
        moves[i] = item.gameObject().AddComponent<SinMove>();
        moves[i]->magnitude = {0, 10};
        moves[i]->frequency = 2.0f;
        moves[i]->offset = 1.5f;
    }
    Step(30, 0.01f);
    // Read after the steps, so the expected sine uses the same clock as the last frame.
    const float t = static_cast<float>(Time::time);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(moves[i]->initialPos, glm::vec2(100.0f + 200.0f * i, 50));
        // The sibling index times the offset is the phase: the first item sways with 0, the second
        // with 1.5 radians.
        EXPECT_NEAR(moves[i]->rt->anchoredPosition.y, 50 + 10 * std::sin(2.0f * t + 1.5f * i), 1e-3f);
        EXPECT_FLOAT_EQ(moves[i]->rt->anchoredPosition.x, 100.0f + 200.0f * i);
    }
}

TEST_F(LabelsAndLayoutTest, SafeAreaSetsAnchorsOnceWhenCreated) {
    const glm::ivec4 savedArea = Application::safeArea;
    Application::screenSize = {1080, 2340};
    // The area is x, y, width, height, and the anchors are its edges as shares of the screen: 100
    // / 2340 = 0.0427 at the bottom, (100 + 2140) / 2340 = 0.9573 at the top.
    Application::safeArea = {0, 100, 1080, 2140};
    RectTransform& safe = Node(nullptr, "SafeArea", {0, 0}, {0, 0});
    safe.gameObject().AddComponent<SafeArea>();
    EXPECT_NEAR(safe.anchorMin.x, 0.0f, 1e-4f);
    EXPECT_NEAR(safe.anchorMin.y, 0.0427f, 1e-4f);
    EXPECT_NEAR(safe.anchorMax.x, 1.0f, 1e-4f);
    EXPECT_NEAR(safe.anchorMax.y, 0.9573f, 1e-4f);

    Application::safeArea = {0, 0, 1080, 2340};  // not followed later
    Step(3);
    EXPECT_NEAR(safe.anchorMin.y, 0.0427f, 1e-4f);
    Application::safeArea = savedArea;
}

}  // namespace
}  // namespace bw
