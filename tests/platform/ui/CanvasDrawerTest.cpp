/*
 * Builds small canvas trees, draws them into a list of vertices, indices and clip commands, and
 * checks that geometry instead of pixels. Drawing is a full pass over the scene each time, so a
 * test changes a component, draws again and reads the list afterwards. Vertices come in groups of
 * four per quad in tree order, parents before children, which is how the tests tell whose corners
 * they are looking at. The scene and the helpers that create nodes and pictures come from the base
 * fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "platform/render/DrawList2D.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasDrawer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace bw {
namespace {

class CanvasDrawerTest : public UiTestScene {
protected:
    // Clears the list first, so it holds one drawing only. The returned reference is to the shared
    // member, and the next call overwrites what it shows.
    const DrawList2D& Draw() {
        list.Clear();
        drawer.Draw(scene(), list);
        return list;
    }
    // A quad is two triangles, thus six indices: 12 indices mean 2 quads. This draws again, so the
    // list afterwards matches the count just returned.
    size_t Quads() { return Draw().indices().size() / 6; }

    CanvasDrawer drawer;
    DrawList2D list;
};

TEST_F(CanvasDrawerTest, DrawsWhatIsShownInTreeOrderAndSkipsWhatIsHidden) {
    Image& back = Picture(nullptr, "Back", {540, 960}, {400, 400});
    back.color = {1, 0, 0, 1};
    Image& front = Picture(&back.transform(), "Front", {200, 200}, {100, 100});
    front.color = {0, 0, 1, 1};
    ASSERT_EQ(Quads(), 2u);
    EXPECT_EQ(list.vertices().front().color, glm::u8vec4(255, 0, 0, 255)) << "parents first, children over them";
    EXPECT_EQ(list.vertices().back().color, glm::u8vec4(0, 0, 255, 255));

    CanvasGroup& group = *back.gameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    Draw();
    // Half of 255 is 127.5, which rounds to 128.
    EXPECT_EQ(list.vertices().back().color.a, 128) << "group alpha reaches the children";
    group.SetAlpha(0.0f);
    EXPECT_EQ(Quads(), 0u) << "an invisible group draws nothing";
    group.SetAlpha(1.0f);
    // Only the child is switched off, so the parent's quad remains.
    front.gameObject().SetActive(false);
    EXPECT_EQ(Quads(), 1u);
    canvas->SetEnabled(false);
    EXPECT_EQ(Quads(), 0u);
}

TEST_F(CanvasDrawerTest, ATurnedPictureTurnsAboutItsCentre) {
    Image& arrow = Picture(nullptr, "Arrow", {540, 960}, {200, 100});
    arrow.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    ASSERT_EQ(Quads(), 1u);
    const std::vector<Vertex2D>& v = list.vertices();
    // The mean of all four corners is the centre whatever the angle and whichever corner comes
    // first.
    const glm::vec2 centre = 0.25f * (v[0].position + v[1].position + v[2].position + v[3].position);
    // The bottom edge (first two corners) now runs upward: counter-clockwise by a quarter.
    const glm::vec2 bottom = v[1].position - v[0].position;
    EXPECT_NEAR(bottom.x, 0.0f, 1e-3f);
    EXPECT_GT(bottom.y, 0.0f);
    // The drawn bottom edge, now vertical, is as long as WorldRect is wide, so WorldRect describes
    // the element before its own turn.
    EXPECT_NEAR(glm::length(bottom), glm::length(glm::vec2(arrow.rectTransform()->WorldRect().width, 0.0f)), 1e-3f);
    const Rect r = arrow.rectTransform()->WorldRect();
    EXPECT_NEAR(centre.x, r.x + r.width * 0.5f, 1e-3f);
    EXPECT_NEAR(centre.y, r.y + r.height * 0.5f, 1e-3f);
}

TEST_F(CanvasDrawerTest, ATurnedElementDrawsItselfAndItsChildrenTurnedAboutItsPivot) {
    Image& disc = Picture(nullptr, "Disc", {540, 960}, {400, 400});
    Image& mark = Picture(&disc.transform(), "Mark", {0, 150}, {20, 20});
    // Reads from the last drawing, where quad 0 is the disc and quad 1 its child, the mark. Call
    // Quads or Draw after a change, or the corners are stale.
    const auto corners = [this](size_t quad) {
        std::vector<glm::vec2> points;
        for (size_t i = 0; i < 4; ++i) points.push_back(list.vertices()[quad * 4 + i].position);
        return points;
    };
    ASSERT_EQ(Quads(), 2u);
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the quad.
    const glm::vec2 upright = (corners(1)[0] + corners(1)[2]) * 0.5f;
    const glm::vec2 pivot = (corners(0)[0] + corners(0)[2]) * 0.5f;
    disc.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // The mark turns back by as much as its parent turns, so its position moves round the pivot
    // while its own angle ends at zero.
    mark.transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    ASSERT_EQ(Quads(), 2u);
    const glm::vec2 turned = (corners(1)[0] + corners(1)[2]) * 0.5f;
    // A quarter turn counter-clockwise takes an offset (x, y) to (-y, x), for example (10, 30) to
    // (-30, 10). The checks below use that rule, so they do not depend on where exactly the mark
    // was placed.
    const glm::vec2 before = upright - pivot;
    // A quarter turn counter-clockwise takes the mark above the centre to its left.
    EXPECT_NEAR(turned.x - pivot.x, -before.y, 0.01f);
    EXPECT_NEAR(turned.y - pivot.y, before.x, 0.01f);
    EXPECT_NEAR((corners(0)[0] + corners(0)[2]).x * 0.5f, pivot.x, 0.01f) << "the disc turns on its own pivot";
    // The mark's own counter-turn leaves it upright: its lower edge lies level again.
    EXPECT_NEAR(corners(1)[0].y, corners(1)[1].y, 0.01f);
    // A level edge could also belong to a mark turned upside down; running from left to right
    // rules that out.
    EXPECT_LT(corners(1)[0].x, corners(1)[1].x);
}

TEST_F(CanvasDrawerTest, ControlsThatCannotBeUsedAreGreyedWithWhatTheyHold) {
    Image& button = Picture(nullptr, "Button", {540, 960}, {300, 120});
    button.color = {1, 0, 0, 1};
    Picture(&button.transform(), "Icon", {150, 60}, {60, 60}).color = {1, 0, 0, 1};
    Button& control = *button.gameObject().AddComponent<Button>();
    Draw();
    EXPECT_EQ(list.vertices().back().color, glm::u8vec4(255, 0, 0, 255));
    control.interactable = false;
    Draw();
    // The icon is drawn last, so this is the colour of the child, which has no control of its own
    // and must be greyed through its parent.
    const glm::u8vec4 icon = list.vertices().back().color;
    // Pure red that loses red and gains green has moved towards grey, and the lower alpha shows it
    // is faded too.
    EXPECT_LT(icon.r, 255);
    EXPECT_GT(icon.g, 0);
    EXPECT_LT(icon.a, 255);
}

TEST_F(CanvasDrawerTest, MasksClipTheirChildrenAndTextUsesTheCanvasScale) {
    RectTransform& window = Node(nullptr, "Window", {540, 960}, {300, 300});
    window.gameObject().AddComponent<RectMask2D>();
    // Twice as large as the window on each side, so without the mask it would reach beyond it.
    Picture(&window, "Inside", {150, 150}, {600, 600});
    Draw();
    ASSERT_FALSE(list.commands().empty());
    EXPECT_TRUE(list.commands().back().clipped);
    // The clip is x, y, width, height: a 300-unit window centred on (540, 960) starts at 540 - 150
    // = 390 and 960 - 150 = 810.
    EXPECT_EQ(list.commands().back().clip, glm::vec4(390, 810, 300, 300));

    Application::screenSize = {540, 960};  // half the reference: everything at half size
    Text& label = *Node(nullptr, "Label", {540, 400}, {800, 200}).gameObject().AddComponent<Text>();
    label.text = "Hi";
    label.fontSize = 80;
    const size_t before = Quads();
    // Changes the text between the two counts. The masked picture is in both, so the difference
    // comes from the label alone.
    const size_t after = [&] {
        label.text = "Hi there";
        return Quads();
    }();
    EXPECT_GT(after, before) << "each glyph is a quad";
    // The last glyph ("e"): an 80-unit font on a half-size screen is about 40 pixels tall, so an x-height
    // glyph is well under that and well over nothing.
    const auto& v = list.vertices();
    // Starts from the last vertex and widens over the final four, which are the last glyph because
    // the label was added after the window.
    float low = v.back().position.y, high = low;
    for (size_t i = v.size() - 4; i < v.size(); ++i) {
        low = std::min(low, v[i].position.y);
        high = std::max(high, v[i].position.y);
    }
    EXPECT_GT(high - low, 10.0f);
    EXPECT_LT(high - low, 40.0f);
}

}  // namespace
}  // namespace bw
