#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DirectPlay.h"
#include "core/GameController.h"
#include "core/MyUtils.h"
#include "interface/UIController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

struct WindowSize {
    int width;
    int height;
};

// A level on a window of the given size, with every in-level control shown at once.
class InLevelLayoutTest : public GameFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void StartLevelOnWindow() {
        StartGameOnWindow(GetParam().width, GetParam().height);
        for (int i = 0; i < 10 && !controller().RecordsLoaded(); ++i) {
            FlushSaves();
            Advance(kFrame);
        }
        // A new player names themself first; the name box would take the taps.
        Advance(0.5);
        Tap("NameInput");
        app->Type("Pip");
        Advance(0.1);
        Tap("NameDoneButton");
        Advance(3.5);
        LogCapture capture;
        ASSERT_TRUE(StartToyLevel({GameModes::Plastic, 0}));
        Advance(3.0);
        // Starting a level closes the finish button like a panel; its animator must know how.
        EXPECT_EQ(capture.Problems("animator"), 0);
        Object("MoveButtons").SetActive(true);
        MyUtils::EnableCG(ui().FinishLevelButton.Get());
        Advance(kFrame);
    }

    static bool IsSelfOrInside(const GameObject* hit, const GameObject& target) {
        for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
            if (&t->gameObject() == &target) return true;
        }
        return false;
    }
};

// Every control lies on the screen, apart from the others, and a tap anywhere well inside it reaches it.
TEST_P(InLevelLayoutTest, EveryControlIsOnScreenAndGetsItsOwnTaps) {
    StartLevelOnWindow();
    struct Control {
        const char* name;
        const char* tapped;  // the part that takes taps, when it is not the whole control
    };
    const Control controls[] = {{"MoveFrontButton", nullptr},
                                {"MoveBackButton", nullptr},
                                {"SwitchDirToggle", "Track"},
                                {"FinishLevelButton", nullptr},
                                {"JoystickBg", nullptr}};
    const glm::vec2 screen(static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
    std::vector<Rect> rects;
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        GameObject& whole = Object(c.name);
        const Rect r = whole.GetComponent<RectTransform>()->WorldRect();
        EXPECT_GE(r.x, 0.0f);
        EXPECT_GE(r.y, 0.0f);
        EXPECT_LE(r.x + r.width, screen.x);
        EXPECT_LE(r.y + r.height, screen.y);
        for (const Rect& other : rects) {
            const bool apart = r.x >= other.x + other.width || other.x >= r.x + r.width ||
                               r.y >= other.y + other.height || other.y >= r.y + r.height;
            EXPECT_TRUE(apart) << "overlaps an earlier control";
        }
        rects.push_back(r);
        Transform* part = c.tapped ? whole.transform().Find(c.tapped) : &whole.transform();
        ASSERT_NE(part, nullptr);
        GameObject& control = part->gameObject();
        const Rect tapped = control.GetComponent<RectTransform>()->WorldRect();
        for (const glm::vec2 f : {glm::vec2(0.5f), glm::vec2(0.2f), glm::vec2(0.8f), glm::vec2(0.2f, 0.8f)}) {
            const glm::vec2 at = tapped.min() + tapped.size() * f;
            const GameObject* hit = EventSystem::Current()->RaycastTop(at);
            EXPECT_TRUE(IsSelfOrInside(hit, control))
                << "tap at " << at.x << "," << at.y << " reaches " << (hit ? hit->name : std::string("nothing"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, InLevelLayoutTest, ::testing::Values(WindowSize{720, 1280}, WindowSize{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace bw
