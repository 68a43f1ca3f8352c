/*
 * Checks which element a touch reaches, whether it becomes a click, and what Tap reports when it
 * refuses. The fixture stacks a Play button in a panel over a full-screen backdrop button, and the
 * buttons made by AddButton append their names to one shared string, so that string shows who was
 * clicked and in what order. The table tests call SetUp for each row, apply the row's change to
 * the fresh scene and then try the centre of the screen or the name "Nope".
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UiTestScene.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

// A full-screen backdrop button, and a panel with a button over its centre.
class PointerRoutingTest : public UiTestScene {
public:
    // Runs again for each table row, so it must replace every pointer into the old scene and clear
    // the clicks. The backdrop is created before the panel because a later sibling lies on top.
    void SetUp() override {
        UiTestScene::SetUp();
        clicks.clear();
        backdrop = AddButton(root, "Backdrop", {540, 960}, {1080, 1920});
        panel = &Node(nullptr, "Panel", {540, 960}, {600, 600});
        panelGroup = panel->gameObject().AddComponent<CanvasGroup>();
        play = AddButton(panel, "Play", {300, 300}, {200, 100});
    }
    Button* AddButton(Transform* parent, std::string name, glm::vec2 centre, glm::vec2 size) {
        Image& image = Picture(parent, name, centre, size);
        auto* button = image.gameObject().AddComponent<Button>();
        // The name is captured by value since the listener outlives this call. Each click adds an
        // entry such as "Play;".
        button->onClick.AddListener([this, name] { clicks += name + ";"; });
        return button;
    }
    // Press and release are both queued before a frame runs, so the control must cope with the two
    // arriving together.
    void Click(glm::vec2 at) {
        input.feed().PointerDown(0, at);
        input.feed().PointerUp(0, at);
        Step(2);
    }

    Button* backdrop = nullptr;
    RectTransform* panel = nullptr;
    CanvasGroup* panelGroup = nullptr;
    Button* play = nullptr;
    std::string clicks;
};

// The hit and the click are separate expectations because they can differ: a group that is not
// interactable still stops the touch at "Play", yet nothing is clicked.
struct RoutingCase {
    const char* what;
    std::function<void(PointerRoutingTest&)> change;
    const char* hit;     // top-most target at the centre, "" for none
    const char* clicks;  // what a real click there does
};

TEST_F(PointerRoutingTest, TouchGoesToTopMostTargetThatTakesIt) {
    const RoutingCase cases[] = {
        {"later sibling on top", [](PointerRoutingTest&) {}, "Play", "Play;"},
        {"group not blocking rays", [](PointerRoutingTest& t) { t.panelGroup->blocksRaycasts = false; }, "Backdrop",
         "Backdrop;"},
        {"group not interactable swallows the touch", [](PointerRoutingTest& t) { t.panelGroup->interactable = false; },
         "Play", ""},
        {"not a ray target", [](PointerRoutingTest& t) { t.play->GetComponent<Image>()->raycastTarget = false; },
         "Backdrop", "Backdrop;"},
        {"raycaster off",
         [](PointerRoutingTest& t) { t.root->gameObject().AddComponent<GraphicRaycaster>()->SetEnabled(false); }, "",
         ""},
        {"clipped by a mask above",
         [](PointerRoutingTest& t) {
             t.panel->gameObject().AddComponent<RectMask2D>();
             t.panel->sizeDelta = {100, 100};
             t.panel->anchoredPosition = {100, 100};
         },
         "Backdrop", "Backdrop;"},
    };
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already called this once before the body. Calling it per row
        // undoes the previous row's change.
        SetUp();
        c.change(*this);
        const GameObject* hit = events().RaycastTop({540, 960});
        // A null hit is compared as an empty name, which is how the table writes "nothing hit".
        EXPECT_EQ(hit ? hit->name : "", c.hit);
        Click({540, 960});
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(PointerRoutingTest, HigherSortingCanvasIsOnTopWhateverTheSceneOrder) {
    // The second canvas is created later and holds a full-screen button, so scene order alone
    // would put "Under" on top. The sorting order has to win.
    canvas->sortingOrder = 5;
    GameObject* laterCanvas = scene().CreateObjectWith<RectTransform>("LaterCanvas");
    laterCanvas->AddComponent<Canvas>();
    AddButton(&laterCanvas->transform(), "Under", {540, 960}, {1080, 1920});
    Click({540, 960});
    EXPECT_EQ(clicks, "Play;");
}

TEST_F(PointerRoutingTest, ReleaseAwayFromThePressedControlIsNoClick) {
    input.feed().PointerDown(0, {540, 960});
    Step();
    EXPECT_TRUE(play->isPressed());
    EXPECT_TRUE(events().IsPointerOverUI(kMouseFingerId));
    // The point (50, 50) is outside Play but still on the backdrop. The release therefore falls on
    // another button, and neither of the two may count a click.
    input.feed().PointerMove(0, {50, 50});
    input.feed().PointerUp(0, {50, 50});
    Step(3);
    EXPECT_FALSE(play->isPressed());
    EXPECT_EQ(clicks, "");
}

struct TapCase {
    const char* what;
    std::function<void(PointerRoutingTest&)> change;
    // Part of the expected message, looked up both in the text Tap returns and in the log.
    const char* reason;
};

TEST_F(PointerRoutingTest, TapSaysWhyAnElementCannotBeTapped) {
    const TapCase cases[] = {
        {"unknown name", [](PointerRoutingTest&) {}, "\"Nope\" is the name of no interface element"},
        {"inactive", [](PointerRoutingTest& t) { t.panel->gameObject().SetActive(false); }, "\"Nope\" is inactive"},
        {"hidden", [](PointerRoutingTest& t) { t.panelGroup->SetAlpha(0.0f); }, "\"Nope\" is invisible"},
        {"not blocking", [](PointerRoutingTest& t) { t.panelGroup->blocksRaycasts = false; }, "does not block rays"},
        {"group not interactable", [](PointerRoutingTest& t) { t.panelGroup->interactable = false; },
         "\"Nope\" is not interactable"},
        {"button not interactable", [](PointerRoutingTest& t) { t.play->interactable = false; },
         "\"Nope\" is not interactable"},
        {"no ray target", [](PointerRoutingTest& t) { t.play->GetComponent<Image>()->raycastTarget = false; },
         "no enabled ray-target"},
        {"canvas disabled", [](PointerRoutingTest& t) { t.canvas->SetEnabled(false); }, "on a canvas that is disabled"},
        {"covered",
         [](PointerRoutingTest& t) {
             // The sticker is smaller than Play but shares its centre and comes later in the
             // panel. Covering the centre is enough to block the tap, although Play's edges stay
             // visible.
             t.AddButton(t.panel, "Sticker", {300, 300}, {50, 50});
         },
         "\"Nope\" is covered by \"Sticker\""},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Each row taps "Nope", so Play takes that name. In the first row it keeps its own, and no
        // element matches.
        play->gameObject().name = std::string(c.what) == "unknown name" ? "Play" : "Nope";
        c.change(*this);
        // Created after SetUp and anew for each row, so the count below covers this row's Tap and
        // not the building of the scene.
        LogCapture log;
        std::string why;
        EXPECT_FALSE(events().Tap("Nope", &why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_EQ(log.Problems(c.reason), 1);
        EXPECT_EQ(clicks, "");
    }
}

TEST_F(PointerRoutingTest, TapClicksTheTopMostElementOfThatName) {
    // No frame is run here: the click must have been delivered by the time Tap returns.
    EXPECT_TRUE(events().Tap("Play"));
    EXPECT_EQ(clicks, "Play;");
    // A second, hidden element of the same name does not stop the visible one from being tapped.
    Button* hidden = AddButton(panel, "Play", {100, 100}, {50, 50});
    // Tapping an inactive element fails when it is the sole match, as the table above shows. Here
    // the search must go on to the active one.
    hidden->gameObject().SetActive(false);
    EXPECT_TRUE(events().Tap("Play"));
    EXPECT_EQ(clicks, "Play;Play;");
}

}  // namespace
}  // namespace bw
