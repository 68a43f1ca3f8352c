/*
 * Checks the generated-style action asset against tables of expected names, types and devices,
 * then drives it with simulated pads, keys and joysticks. State is placed in input.feed(), Step
 * polls it, and the tests read the actions or the calls a Recorder has collected. A map has to be
 * enabled before its actions report anything. Fed state persists between polls, so a key or stick
 * stays held until the test feeds its release or a new state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "presentation/PlayerInputActions.h"

namespace bw {
namespace {

// Works without an engine or scene: polling the input system is enough to update the actions.
class PlayerInputActionsTest : public ::testing::Test {
protected:
    // One input step with what the feed holds.
    void Step() { input.PollInput(); }

    // Declared before the controls, so it is constructed first and destroyed last.
    InputSystem input;
    PlayerInputActions controls;
};

TEST_F(PlayerInputActionsTest, TheAssetHasBothMapsTheirActionsAndTheFiveSchemes) {
    EXPECT_EQ(controls.asset().name(), "PlayerInputActions");
    const struct {
        // A reference, so that the checks, Contains included, look at the asset's own action and
        // not at a copy.
        InputAction& action;
        const char* name;
        InputActionType type;
        const char* control;
    } actions[] = {
        {controls.Player.Move(), "Move", InputActionType::Value, "Vector2"},
        {controls.Player.Look(), "Look", InputActionType::Value, "Vector2"},
        {controls.Player.Fire(), "Fire", InputActionType::Button, "Button"},
        {controls.Player.HorizontalAxis(), "HorizontalAxis", InputActionType::Value, "Axis"},
        {controls.Player.VerticalAxis(), "VerticalAxis", InputActionType::Value, "Axis"},
        {controls.UI.Navigate(), "Navigate", InputActionType::PassThrough, "Vector2"},
        {controls.UI.Submit(), "Submit", InputActionType::PassThrough, "Button"},
        {controls.UI.Cancel(), "Cancel", InputActionType::PassThrough, "Button"},
        {controls.UI.Point(), "Point", InputActionType::PassThrough, "Vector2"},
        {controls.UI.Click(), "Click", InputActionType::PassThrough, "Button"},
        {controls.UI.ScrollWheel(), "ScrollWheel", InputActionType::PassThrough, "Vector2"},
        {controls.UI.MiddleClick(), "MiddleClick", InputActionType::PassThrough, ""},
        {controls.UI.RightClick(), "RightClick", InputActionType::PassThrough, ""},
        {controls.UI.TrackedDevicePosition(), "TrackedDevicePosition", InputActionType::PassThrough, "Vector3"},
        {controls.UI.TrackedDeviceOrientation(), "TrackedDeviceOrientation", InputActionType::PassThrough,
         "Quaternion"},
    };
    for (const auto& a : actions) {
        EXPECT_EQ(a.action.name(), a.name);
        EXPECT_EQ(a.action.type(), a.type) << a.name;
        EXPECT_EQ(a.action.expectedControlType(), a.control) << a.name;
        EXPECT_TRUE(controls.Contains(a.action)) << a.name;
    }
    EXPECT_EQ(controls.Player.Get().name(), "Player");
    EXPECT_EQ(controls.UI.Get().name(), "UI");
    // Pairs each scheme with the device paths it must list, in order. The schemes are held by
    // address, so the accessors have to return references that stay valid.
    const std::vector<std::pair<const InputControlScheme*, std::vector<std::string>>> schemes = {
        {&controls.KeyboardMouseScheme(), {"<Keyboard>", "<Mouse>"}},
        {&controls.GamepadScheme(), {"<Gamepad>"}},
        {&controls.TouchScheme(), {"<Touchscreen>"}},
        {&controls.JoystickScheme(), {"<Joystick>"}},
        {&controls.XRScheme(), {"<XRController>"}}};
    // Comparing the sizes catches a scheme that was added to the asset but not to this table.
    EXPECT_EQ(controls.controlSchemes().size(), schemes.size());
    for (const auto& [scheme, devices] : schemes) {
        // The binding group equals the scheme's name, so one string, such as "Gamepad", serves for
        // both.
        EXPECT_EQ(scheme->bindingGroup, scheme->name);
        std::vector<std::string> paths;
        for (const auto& device : scheme->devices) {
            paths.push_back(device.devicePath);
            // Each device is required: none is optional or an alternative to another.
            EXPECT_FALSE(device.isOptional || device.isOR);
        }
        EXPECT_EQ(paths, devices) << scheme->name;
    }
    // The orbit axes keep the plain joystick's stick in every scheme but XR.
    const auto& bindings = controls.Player.Get().bindings();
    const auto stickX = std::find_if(bindings.begin(), bindings.end(),
                                     [](const InputBinding& b) { return b.path == "<Joystick>/stick/x"; });
    // Has to be an ASSERT: it ends the test before the lines below dereference the end iterator.
    ASSERT_NE(stickX, bindings.end());
    EXPECT_EQ(stickX->action, "HorizontalAxis");
    for (const char* group : {"Joystick", "Touch", "Gamepad", "Keyboard&Mouse"}) EXPECT_TRUE(stickX->InGroup(group));
}

TEST_F(PlayerInputActionsTest, OrbitAxesReadThePadTheKeysAndThePlainJoystickOnlyWhileEnabled) {
    GamepadState pad;
    pad.connected = true;
    pad.SetAxis(GamepadAxis::LeftX, 0.6f);
    input.feed().SetGamepad(pad);
    Step();
    EXPECT_EQ(controls.Player.HorizontalAxis().ReadFloat(), 0.0f) << "a disabled map reads nothing";
    controls.Player.Enable();
    // The pad is not fed again. Its stick is still at 0.6, and one poll after enabling brings that
    // value through.
    Step();
    EXPECT_FLOAT_EQ(controls.Player.HorizontalAxis().ReadFloat(), 0.6f);
    // The strongest control wins: a key pressed against the stick.
    input.feed().KeyDown(KeyCode::A);
    Step();
    // The key's -1 beats the stick's 0.6 by magnitude. Values are not added, which would give
    // -0.4.
    EXPECT_FLOAT_EQ(controls.Player.HorizontalAxis().ReadFloat(), -1.0f);
    input.feed().KeyUp(KeyCode::A);
    // A default state replaces the pad, and with the key released too, the joystick is the one
    // source left for the checks below.
    input.feed().SetGamepad(GamepadState{});
    JoystickState stick;
    stick.connected = true;
    stick.stick = {0.0f, -0.5f};
    input.feed().SetJoystick(stick);
    Step();
    EXPECT_FLOAT_EQ(controls.Player.HorizontalAxis().ReadFloat(), 0.0f);
    EXPECT_FLOAT_EQ(controls.Player.VerticalAxis().ReadFloat(), -0.5f);
    // The same stick feeds both single axes and the Move vector, so the three readings must agree.
    EXPECT_EQ(controls.Player.Move().ReadVector2(), glm::vec2(0.0f, -0.5f));
    controls.Player.Disable();
    // No poll comes between: disabling the map clears the reading at once.
    EXPECT_EQ(controls.Player.VerticalAxis().ReadFloat(), 0.0f);
}

TEST_F(PlayerInputActionsTest, ABindingMaskOrADeviceListLeavesOnlyTheirControls) {
    controls.Player.Enable();
    GamepadState pad;
    pad.connected = true;
    pad.SetAxis(GamepadAxis::LeftX, 0.5f);
    input.feed().SetGamepad(pad);
    // Pad and key are held together for the whole test. Without a filter D would win with 1.0 over
    // 0.5, so each result tells which control got through.
    input.feed().KeyDown(KeyCode::D);
    controls.SetBindingMask("Gamepad");
    Step();
    EXPECT_FLOAT_EQ(controls.Player.HorizontalAxis().ReadFloat(), 0.5f);
    // The mask is lifted before the device list is set, so that the next reading depends on the
    // list alone.
    controls.SetBindingMask(std::nullopt);
    controls.SetDevices(std::vector<std::string>{"Keyboard"});
    Step();
    EXPECT_FLOAT_EQ(controls.Player.HorizontalAxis().ReadFloat(), 1.0f);
    controls.SetDevices(std::vector<std::string>{"Joystick"});
    Step();
    // No joystick has been fed, and the list shuts out the pad and the key that are still held, so
    // nothing is left to read.
    EXPECT_FLOAT_EQ(controls.Player.HorizontalAxis().ReadFloat(), 0.0f);
}

// Records every call, "OnFire started" and the like.
class Recorder : public PlayerInputActions::IPlayerActions {
public:
    // Entries keep the order of arrival, each made of the callback's name, a space and the phase.
    std::vector<std::string> calls;
    void OnMove(const InputActionContext& c) override { Record("OnMove", c); }
    void OnLook(const InputActionContext& c) override { Record("OnLook", c); }
    void OnFire(const InputActionContext& c) override { Record("OnFire", c); }
    void OnHorizontalAxis(const InputActionContext& c) override { Record("OnHorizontalAxis", c); }
    void OnVerticalAxis(const InputActionContext& c) override { Record("OnVerticalAxis", c); }
    void OnSwitchDirection(const InputActionContext& c) override { Record("OnSwitchDirection", c); }
    void OnMoveKnifeForward(const InputActionContext& c) override { Record("OnMoveKnifeForward", c); }
    void OnMoveKnifeBack(const InputActionContext& c) override { Record("OnMoveKnifeBack", c); }
    void OnOrbitStep(const InputActionContext& c) override { Record("OnOrbitStep", c); }

private:
    // The phase's numeric value indexes the table, so the names must stay in the order of the
    // phase enum and the value must lie between 0 and 4.
    void Record(const char* what, const InputActionContext& c) {
        static const char* const kPhases[] = {"disabled", "waiting", "started", "performed", "canceled"};
        calls.push_back(std::string(what) + " " + kPhases[static_cast<int>(c.phase)]);
    }
};

TEST_F(PlayerInputActionsTest, CallbacksFollowTheActionsPhasesAndMoveToANewListener) {
    Recorder first, second;
    // The listener is set before the map is enabled, so it is in place for the first press.
    controls.Player.SetCallbacks(&first);
    controls.Player.Enable();
    input.feed().KeyDown(KeyCode::Space);
    // A button passes through two phases in one poll: the press gives "started" and then
    // "performed".
    Step();
    Step();  // held: nothing new
    input.feed().KeyUp(KeyCode::Space);
    Step();
    EXPECT_EQ(first.calls, (std::vector<std::string>{"OnSwitchDirection started", "OnSwitchDirection performed",
                                                     "OnSwitchDirection canceled"}));
    // Setting a new listener replaces the old one while the map stays enabled. The first Recorder
    // must remain at its three calls.
    controls.Player.SetCallbacks(&second);
    GamepadState pad;
    pad.connected = true;
    // The first deflection gives "started" and "performed", the change to 0.5 a second
    // "performed", and the pad's removal "canceled". That makes the four calls expected below.
    pad.SetAxis(GamepadAxis::LeftX, 0.25f);
    input.feed().SetGamepad(pad);
    Step();
    pad.SetAxis(GamepadAxis::LeftX, 0.5f);
    input.feed().SetGamepad(pad);
    Step();
    input.feed().SetGamepad(GamepadState{});
    Step();
    EXPECT_EQ(first.calls.size(), 3u) << "the first listener hears nothing more";
    const std::vector<std::string> axis = {"OnHorizontalAxis started", "OnHorizontalAxis performed",
                                           "OnHorizontalAxis performed", "OnHorizontalAxis canceled"};
    std::vector<std::string> heard;
    // The second Recorder hears the whole map, and the stick may move other actions as well, so
    // the axis calls are picked out before comparing.
    for (const std::string& call : second.calls)
        if (call.starts_with("OnHorizontalAxis")) heard.push_back(call);
    EXPECT_EQ(heard, axis);
    const size_t heardBefore = second.calls.size();
    // Null is a valid argument and detaches the listener. The controls belong to the fixture and
    // outlive both Recorders, which are locals of this test.
    controls.Player.SetCallbacks(nullptr);
    // The map is still enabled and this key produced calls earlier, so an unchanged count can be
    // put down to the missing listener.
    input.feed().KeyDown(KeyCode::Space);
    Step();
    EXPECT_EQ(second.calls.size(), heardBefore) << "nobody hears the key";
}

}  // namespace
}  // namespace bw
