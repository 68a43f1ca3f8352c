/*
 * Checks a toggle whose knob slides between two ends, driven by taps and by code. A tap flips the
 * state, recolours the background, raises OnToggle and starts the slide; SetState moves the knob
 * without raising the event. The listener added in SetUp records what was raised, and the cases
 * step one frame first because the slider takes no taps before that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "interface/components/ToggleSlider.h"
#include "platform/ui/UiTestScene.h"

namespace bw {
namespace {

constexpr float kFrame = 0.025f;  // a tenth of the slide

class ToggleSliderTest : public UiTestScene {
public:
    void SetUp() override {
        UiTestScene::SetUp();
        Image& background = Picture(nullptr, "Sound", {540, 960}, {120, 60});
        knob = Picture(&background.transform(), "Knob", {60, 30}, {50, 50}).rectTransform();
        // Anchored to the middle of the background, so the knob's position is its distance from
        // the centre and the two ends are -16 and +16.
        knob->anchorMin = knob->anchorMax = glm::vec2(0.5f);
        knob->anchoredPosition = {-16, 0};
        slider = background.gameObject().AddComponent<ToggleSlider>();
        slider->sliderImage = &background;
        slider->knobImage = knob->gameObject().GetComponent<Image>();
        slider->OnToggle.AddListener([this](bool on) { raised.push_back(on); });
    }
    float knobX() const { return knob->anchoredPosition.x; }

    ToggleSlider* slider = nullptr;
    RectTransform* knob = nullptr;
    std::vector<bool> raised;
};

TEST_F(ToggleSliderTest, ClickSlidesTheKnobAndRaisesTheNewState) {
    ASSERT_TRUE(events().Tap("Sound"));  // before its first frame: not listening yet
    EXPECT_TRUE(raised.empty());
    Step(1, kFrame);

    ASSERT_TRUE(events().Tap("Sound"));
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(slider->state());
    EXPECT_EQ(slider->sliderImage->color, slider->toggledColor);
    EXPECT_TRUE(slider->isMove);
    Step(5, kFrame);
    EXPECT_NEAR(knobX(), 0.0f, 1e-3f);  // halfway, where smoothstep is one half
    Step(5, kFrame);
    EXPECT_NEAR(knobX(), 16.0f, 1e-3f);
    EXPECT_FALSE(slider->isMove);
}

TEST_F(ToggleSliderTest, ClickDuringASlideRestartsFromTheFarEnd) {
    Step(1, kFrame);
    ASSERT_TRUE(events().Tap("Sound"));
    Step(3, kFrame);
    ASSERT_TRUE(events().Tap("Sound"));
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_EQ(slider->sliderImage->color, slider->normalColor);
    Step(1, kFrame);
    // Three frames in, the knob had only reached about -9.1 (-16 + 32 * 0.216). The way back still
    // starts at +16, so one frame later it stands at 15.1.
    EXPECT_NEAR(knobX(), 16.0f - 32.0f * 0.028f, 1e-3f);  // smoothstep(0.1) = 0.028, from +16 back to -16
}

TEST_F(ToggleSliderTest, StateFromCodeSlidesOnlyOnAChangeAndRaisesNothing) {
    Step(1, kFrame);
    // The slider starts off, so asking for off is no change and starts no slide.
    slider->SetState(false);
    EXPECT_FALSE(slider->isMove);
    slider->SetState(true);
    EXPECT_TRUE(slider->isMove);
    Step(10, kFrame);
    EXPECT_NEAR(knobX(), 16.0f, 1e-3f);
    EXPECT_TRUE(raised.empty());
}

}  // namespace
}  // namespace bw
