/*
 * Feeds made-up pointer, wheel, key and text input to toggles, an input field and scroll views,
 * then checks the state and callbacks that result. Each test builds its controls under the
 * fixture's canvas, attaches listeners or reads the controls directly, and runs one frame before
 * the first input. What goes through input.feed() is picked up when Step runs a frame, while the
 * effect of events().Tap is checked at once. Pointer positions are screen pixels, and child
 * positions count from the parent's lower-left corner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiTestScene.h"

namespace bw {
namespace {

class ControlsTest : public UiTestScene {};

TEST_F(ControlsTest, ToggleGroupKeepsOneOnUnlessSwitchOffIsAllowed) {
    GameObject* groupObject = &Node(nullptr, "Group", {540, 960}, {600, 200}).gameObject();
    auto* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::string changes;
    const char* names[] = {"T0", "T1", "T2"};
    for (int i = 0; i < 3; ++i) {
        // Centres at 100, 300 and 500 with a width of 150 leave 50 units between the boxes, so no
        // box covers its neighbour.
        Image& box = Picture(&groupObject->transform(), names[i], {100.0f + 200.0f * i, 100}, {150, 150});
        Toggle* t = box.gameObject().AddComponent<Toggle>();
        t->SetGroup(group);
        t->onValueChanged.AddListener([&changes, i](bool on) { changes += std::to_string(i) + (on ? "+" : "-"); });
        toggles.push_back(t);
    }
    Step();
    ASSERT_TRUE(events().Tap("T0"));
    ASSERT_TRUE(events().Tap("T2"));
    // Tapping T2 switches T0 off before T2 reports that it is on, hence "0-" ahead of "2+".
    EXPECT_EQ(changes, "0+0-2+");
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});

    ASSERT_TRUE(events().Tap("T2"));  // the last one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    group->allowSwitchOff = true;
    ASSERT_TRUE(events().Tap("T2"));
    EXPECT_FALSE(group->AnyTogglesOn());
    // Just "2-" has been added: the refused tap on T2 fired no callback.
    EXPECT_EQ(changes, "0+0-2+2-");
}

TEST_F(ControlsTest, InputFieldTakesTypedTextWhileFocused) {
    Image& box = Picture(nullptr, "Name", {540, 960}, {600, 120});
    auto* field = box.gameObject().AddComponent<InputField>();
    field->characterLimit = 5;
    Text* label = Node(&box.transform(), "Label", {300, 60}, {600, 120}).gameObject().AddComponent<Text>();
    field->textComponent = label;
    std::string ended;
    field->onEndEdit.AddListener([&ended](const std::string& text) { ended = text; });
    Step();

    input.feed().TextInput("ignored");  // not focused yet
    // This frame consumes the text while nothing has focus, so it can't turn up in the field after
    // the tap.
    Step();
    ASSERT_TRUE(events().Tap("Name"));
    EXPECT_TRUE(field->isFocused());
    input.feed().TextInput("Zoë");
    Step();
    // "Zoë" has used three of the five characters, so "ab" fits and "cdef" is dropped.
    input.feed().TextInput("abcdef");
    Step();
    EXPECT_EQ(field->text(), "Zoëab");  // five characters, not five bytes
    input.feed().KeyDown(KeyCode::Backspace);
    Step();
    EXPECT_EQ(field->text(), "Zoëa");
    EXPECT_EQ(label->text, "Zoëa");
    input.feed().KeyDown(KeyCode::Return);
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "Zoëa");
}

TEST_F(ControlsTest, DragScrollsInsteadOfClickingAndSnapsToAPage) {
    RectTransform& view = *Picture(nullptr, "View", {540, 960}, {400, 400}).rectTransform();
    auto* scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Node(&view, "Content", {0, 200}, {1200, 400});
    // Moving the pivot to the left edge keeps anchoredPosition, so the strip now starts at the
    // view's left edge. Page n then shows at x = -400 * n.
    content.pivot = {0, 0.5f};
    scroll->content = &content;
    scroll->vertical = false;
    scroll->snapping = true;
    int pageChanges = 0;
    scroll->onPageChanged.AddListener([&pageChanges](int) { ++pageChanges; });
    int clicks = 0;
    for (int i = 0; i < 3; ++i) {
        Image& page = Picture(&content, "Page", {200.0f + 400.0f * i, 200}, {400, 400});
        page.gameObject().AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    }
    Step();

    input.feed().PointerDown(0, {600, 960});
    Step();
    // One move per frame, from 560 down to 320, makes a gradual drag. The view spans x 340 to 740,
    // so the last move is already outside it and the drag must still hold.
    for (int x = 560; x >= 300; x -= 40) {
        input.feed().PointerMove(0, {static_cast<float>(x), 960});
        Step();
    }
    EXPECT_TRUE(scroll->isDragging());
    input.feed().PointerUp(0, {300, 960});
    Step(30);
    // The press landed on page 0, which carries a button, so a click would have been counted if
    // the drag had not replaced it.
    EXPECT_EQ(clicks, 0);
    // The pointer travelled 300 units left, more than half of a 400-unit page, so the strip
    // settles on the next page.
    EXPECT_EQ(scroll->currentPage(), 1);
    EXPECT_EQ(pageChanges, 1);
    EXPECT_NEAR(content.anchoredPosition.x, -400.0f, 0.5f);
}

TEST_F(ControlsTest, TheWheelScrollsTheListUnderTheMouseWithinItsBoundsAndTurnsPages) {
    RectTransform& view = *Picture(nullptr, "View", {540, 960}, {400, 400}).rectTransform();
    auto* list = view.gameObject().AddComponent<ScrollRect>();
    list->horizontal = false;
    list->movementType = ScrollMovement::Clamped;
    RectTransform& content = Node(&view, "Content", {200, 400}, {400, 1200});
    // With the pivot on the top edge, y = 400 lines the content up with the top of the view. Its
    // 1200 units exceed the view's 400 by 800, which is the whole scroll range.
    content.pivot = {0.5f, 1.0f};
    list->content = &content;
    RectTransform& pages = *Picture(nullptr, "Pages", {540, 300}, {400, 200}).rectTransform();
    auto* pager = pages.gameObject().AddComponent<ScrollRect>();
    pager->vertical = false;
    pager->snapping = true;
    RectTransform& strip = Node(&pages, "Strip", {0, 100}, {1200, 200});
    strip.pivot = {0, 0.5f};
    pager->content = &strip;
    for (int i = 0; i < 3; ++i) Picture(&strip, "Page", {200.0f + 400.0f * i, 100}, {400, 200});
    Step();

    const float top = content.anchoredPosition.y;
    input.feed().PointerMove(0, {540, 960});
    input.feed().Scroll({0, -2});  // towards the player: further down the list
    Step();
    EXPECT_NEAR(content.anchoredPosition.y, top + 2 * list->scrollSensitivity, 0.5f);
    input.feed().Scroll({0, -20});  // past the end it stops at the last row
    Step();
    EXPECT_NEAR(content.anchoredPosition.y, top + 800.0f, 0.5f);
    input.feed().Scroll({0, 30});
    Step();
    EXPECT_NEAR(content.anchoredPosition.y, top, 0.5f);

    input.feed().PointerMove(0, {540, 300});
    // A vertical wheel step turns a pager that scrolls horizontally, and one notch is one page.
    input.feed().Scroll({0, -1});
    Step(30);
    EXPECT_EQ(pager->currentPage(), 1);
    EXPECT_NEAR(content.anchoredPosition.y, top, 0.5f) << "only the element under the mouse scrolls";
}

}  // namespace
}  // namespace bw
