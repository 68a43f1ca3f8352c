#include <gtest/gtest.h>

#include "core/GameController.h"
#include "cutting/JoystickCamera.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "cutting/VirtualJoystick.h"
#include "cutting/spawn_and_knife/LevelFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace bw {
namespace {

// A level played from a desktop: a game pad's stick, the keyboard and the mouse wheel, all through the
// input action map.
class DesktopControlsTest : public LevelFixture {
protected:
    JoystickCamera& orbit() const { return *SpawnManager::OrbitCamera(); }
    VirtualJoystick& joystick() const { return *spawner().Joystick; }
    InputFeed& feed() const { return app->input().feed(); }
    // Degrees the view turns in a second at full deflection.
    float FullTurn() const { return joystick().PrimaryMultiplier * orbit().sensitivityX * 2.0f; }
    void Frames(double seconds, float dt) {
        for (double t = 0.0; t < seconds - 1e-6; t += dt) app->Frame(dt);
    }
    static GamepadState LeftStick(glm::vec2 lean) {
        GamepadState pad;
        pad.connected = true;
        pad.SetAxis(GamepadAxis::LeftX, lean.x);
        pad.SetAxis(GamepadAxis::LeftY, lean.y);
        return pad;
    }
};

TEST_F(DesktopControlsTest, AGamePadsLeftStickOrbitsTheViewAtEveryFrameRate) {
    StartLevel(GameModes::Plastic);
    for (const float dt : {1.0f / 20.0f, 1.0f / 60.0f, 1.0f / 144.0f}) {
        SCOPED_TRACE(dt);
        const float yaw = orbit().currentX;
        const glm::vec3 eye = controller().GameMainCamera->transform().position();
        feed().SetGamepad(LeftStick({1.0f, 0.0f}));
        Frames(1.0, dt);
        EXPECT_NEAR(orbit().currentX - yaw, FullTurn(), FullTurn() * 0.05f + FullTurn() * dt);
        EXPECT_GT(glm::distance(controller().GameMainCamera->transform().position(), eye), 0.01f);
        // Let go: the view stays where it is.
        feed().SetGamepad(LeftStick({0.0f, 0.0f}));
        Frames(0.1, dt);
        const float rest = orbit().currentX;
        Frames(0.5, dt);
        EXPECT_EQ(orbit().currentX, rest);
    }
    // Leaning up raises the view, up to its highest pitch.
    const float pitch = orbit().currentY;
    feed().SetGamepad(LeftStick({0.0f, 1.0f}));
    Frames(1.0, 1.0f / 60.0f);
    EXPECT_GT(orbit().currentY, pitch);
    EXPECT_LE(orbit().currentY, orbit().Y_ANGLE_MAX);
}

TEST_F(DesktopControlsTest, ArrowKeysAndTheWheelOrbitTooButNotTheWheelOverTheInterface) {
    StartLevel(GameModes::Plastic);
    const float yaw = orbit().currentX;
    feed().KeyDown(KeyCode::LeftArrow);
    Frames(1.0, 1.0f / 60.0f);
    feed().KeyUp(KeyCode::LeftArrow);
    Advance(0.1);
    EXPECT_NEAR(orbit().currentX - yaw, -FullTurn(), FullTurn() * 0.1f);

    // Over the table, one wheel step turns the view by a fixed angle.
    feed().PointerMove(0, {360.0f, 700.0f});
    Advance(kFrame);
    const float beforeWheel = orbit().currentX;
    feed().Scroll({0.0f, 1.0f});
    Advance(kFrame * 2);
    EXPECT_NEAR(orbit().currentX - beforeWheel, joystick().OrbitStepDegrees, 1e-3f);

    // Over the joystick's image the wheel belongs to the interface.
    const glm::vec2 overStick = joystick().BgImage->rectTransform()->WorldRect().center();
    feed().PointerMove(0, overStick);
    Advance(kFrame);
    const float overInterface = orbit().currentX;
    feed().Scroll({0.0f, 1.0f});
    Advance(kFrame * 2);
    EXPECT_EQ(orbit().currentX, overInterface);
}

TEST_F(DesktopControlsTest, SpaceAndThePadsTopButtonSwitchTheCuttingDirectionAsATapWould) {
    // The kitty phone can be cut both ways: its level shows the switch.
    StartLevel(GameModes::Plastic, 4);
    const bool upright = knife().VerticalSlideDirection;
    feed().KeyDown(KeyCode::Space);
    feed().KeyUp(KeyCode::Space);
    Advance(0.5);
    EXPECT_NE(knife().VerticalSlideDirection, upright);
    GamepadState pad;
    pad.connected = true;
    pad.SetButton(GamepadButton::North, true);
    feed().SetGamepad(pad);
    Advance(kFrame * 2);
    feed().SetGamepad(GamepadState{});
    Advance(0.5);
    EXPECT_EQ(knife().VerticalSlideDirection, upright);
}

TEST_F(DesktopControlsTest, SpaceDoesNothingWhereNoSwitchCanBeTapped) {
    StartAndLoad();
    Advance(1.0);
    const bool upright = knife().VerticalSlideDirection;
    feed().KeyDown(KeyCode::Space);
    feed().KeyUp(KeyCode::Space);
    Advance(0.5);
    EXPECT_EQ(knife().VerticalSlideDirection, upright) << "the menu has no cutting direction to switch";
}

TEST_F(DesktopControlsTest, EscapeAndThePadsRightButtonBackOutOfTheBoxOnTopAsATapWould) {
    StartNamed();
    const auto press = [&](bool pad) {
        if (pad) {
            GamepadState state;
            state.connected = true;
            state.SetButton(GamepadButton::East, true);
            feed().SetGamepad(state);
            Advance(kFrame * 2);
            feed().SetGamepad(GamepadState{});
        } else {
            feed().KeyDown(KeyCode::Escape);
            feed().KeyUp(KeyCode::Escape);
        }
        Advance(1.0);
    };
    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "Escape");
        Tap("SettingsButton");
        Advance(1.0);
        ASSERT_TRUE(Tappable("SETTINGSCloseButton"));
        press(pad);
        EXPECT_FALSE(Tappable("SETTINGSCloseButton"));
        EXPECT_TRUE(Tappable("SettingsButton"));
    }
    // A screen with a way back takes it; in the gallery, with nothing over it, the key does nothing.
    Tap("NewToyButton");
    Advance(1.0);
    ASSERT_TRUE(Tappable("BackToGalleryButton"));
    press(false);
    EXPECT_FALSE(Tappable("BackToGalleryButton"));
    press(false);
    EXPECT_TRUE(Tappable("SettingsButton"));
}

}  // namespace
}  // namespace bw
