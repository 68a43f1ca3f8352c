/*
 * Checks how settings and geometry pass from a parent to its children: canvas groups first, then
 * anchored, stretched and scaled rectangles. The tests build small trees with Node, change a
 * property and query the result directly, without running a frame. Expected rectangles are given
 * as x, y, width and height in screen pixels, with x and y at the lower-left corner.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTestScene.h"

namespace bw {
namespace {

class LayoutTest : public UiTestScene {};

// The tolerance absorbs the rounding in the tables, where 573.333 stands for 573 and a third.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(LayoutTest, GroupAlphaAndInteractableCombineDownTheTree) {
    RectTransform& panel = Node(nullptr, "Panel", {540, 960}, {800, 800});
    RectTransform& row = Node(&panel, "Row", {400, 400}, {600, 100});
    RectTransform& label = Node(&row, "Label", {300, 50}, {100, 50});
    auto* panelGroup = panel.gameObject().AddComponent<CanvasGroup>();
    auto* rowGroup = row.gameObject().AddComponent<CanvasGroup>();
    panelGroup->SetAlpha(0.5f);
    rowGroup->SetAlpha(0.4f);
    rowGroup->interactable = false;

    // Alphas multiply along the path: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(label.gameObject()), 0.2f);
    EXPECT_FALSE(CanvasGroup::GroupInteractable(label.gameObject()));
    // The row's flag acts downwards, so the panel above it stays interactable.
    EXPECT_TRUE(CanvasGroup::GroupInteractable(panel.gameObject()));

    rowGroup->ignoreParentGroups = true;  // the panel's half no longer reaches below the row
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(label.gameObject()), 0.4f);

    rowGroup->SetEnabled(false);  // a disabled group counts as absent
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(label.gameObject()), 0.5f);
    EXPECT_TRUE(CanvasGroup::GroupInteractable(label.gameObject()));

    panelGroup->blocksRaycasts = false;
    // The flag reaches the label from two levels up, past the disabled group on the row.
    EXPECT_FALSE(CanvasGroup::GroupBlocksRaycasts(label.gameObject()));
    panelGroup->SetAlpha(3.0f);
    // SetAlpha caps the value at 1.
    EXPECT_FLOAT_EQ(panelGroup->alpha(), 1.0f);
}

// A 200 x 100 badge pinned 20 units inside the top-right corner, and a bar stretched across the bottom
// with 10-unit margins, on screens of several shapes.
struct ScreenCase {
    glm::ivec2 screen;
    // 0 scales the canvas by screen width, 1 by height, and 0.5 weighs both. At 1080 x 2340 with
    // match 1 the scale is 2340 / 1920 = 1.21875, so the 200-unit badge becomes 243.75 pixels
    // wide.
    float match;
    Rect badgePixels;
    Rect barPixels;
};

TEST_F(LayoutTest, AnchorsGiveScreenRectsAtSeveralScreenSizes) {
    const ScreenCase cases[] = {
        {{1080, 1920}, 0.5f, {860, 1800, 200, 100}, {10, 0, 1060, 150}},
        {{720, 1280}, 0.5f, {573.333f, 1200, 133.333f, 66.667f}, {6.667f, 0, 706.667f, 100}},
        {{1080, 2340}, 0.0f, {860, 2220, 200, 100}, {10, 0, 1060, 150}},
        {{1080, 2340}, 1.0f, {811.875f, 2193.75f, 243.75f, 121.875f}, {12.1875f, 0, 1055.625f, 182.8125f}},
    };
    RectTransform& badge = Node(nullptr, "Badge", {0, 0}, {200, 100});
    // Anchors and pivot share the top-right corner, so anchoredPosition is the gap between the two
    // corners: x = 1080 - 20 - 200 = 860.
    badge.anchorMin = badge.anchorMax = badge.pivot = glm::vec2(1.0f);
    badge.anchoredPosition = {-20, -20};
    // Across stretched anchors sizeDelta is added to the parent's width: 1080 - 20 = 1060. The
    // anchors meet vertically, so 150 is the plain height.
    RectTransform& bar = Node(nullptr, "Bar", {0, 0}, {-20, 150});
    bar.anchorMin = {0, 0};
    bar.anchorMax = {1, 0};
    bar.pivot = {0.5f, 0};
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        // No frame follows, so WorldRect must reflect the new size and match by itself. TearDown
        // puts the saved screen size back.
        Application::screenSize = c.screen;
        canvas->matchWidthOrHeight = c.match;
        ExpectRect(badge.WorldRect(), c.badgePixels);
        ExpectRect(bar.WorldRect(), c.barPixels);
    }
}

TEST_F(LayoutTest, ChildScalesAboutItsParentsPivot) {
    RectTransform& card = Node(nullptr, "Card", {540, 960}, {400, 200});
    card.localScale = glm::vec3(0.5f);
    RectTransform& fill = Node(&card, "Fill", {0, 0}, {0, 0});
    fill.Stretch();
    RectTransform& corner = Node(&card, "Corner", {0, 0}, {40, 40});
    corner.pivot = glm::vec2(0.0f);

    // Half of 400 x 200 around the centre (540, 960) starts at 540 - 100 = 440 and 960 - 50 = 910.
    // The children shrink with the card towards that same point.
    ExpectRect(card.WorldRect(), {440, 910, 200, 100});
    ExpectRect(fill.WorldRect(), {440, 910, 200, 100});
    ExpectRect(corner.WorldRect(), {440, 910, 20, 20});
    EXPECT_EQ(fill.RectSize(), glm::vec2(400, 200));  // own size ignores scale
}

}  // namespace
}  // namespace bw
