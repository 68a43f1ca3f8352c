/*
 * Reads at most one game pad and one other joystick through SDL and hands their state to the input
 * feed. Each poll closes devices that have gone, then fills empty slots, then reads what is open,
 * so a device swapped between polls is picked up within one call. Raw axis values are scaled to
 * -1..1 on the way, and stick pairs also pass through a dead zone. The open SDL handles are the
 * only state kept from one poll to the next.
 */
#include "platform/input/SdlControllers.h"

#include <SDL.h>

#include <array>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace bw {
namespace {

// Sticks rest a little off centre: leaning less than this reads as still.
constexpr float kStickDeadZone = 0.2f;
constexpr float kAxisRange = 32767.0f;

// The raw range is lopsided, -32768 to 32767, so the lowest value divides to slightly below -1 and
// the clamp brings it back.
float Unit(Sint16 raw) { return glm::clamp(static_cast<float>(raw) / kAxisRange, -1.0f, 1.0f); }

// Measures the stick's length rather than each axis, so the direction is kept. What lies beyond
// the dead zone is stretched to start at 0, which avoids a jump at its edge: a length of 0.6 gives
// (0.6 - 0.2) / 0.8 = 0.5. Corners longer than 1 are held at 1.
glm::vec2 DeadZoned(glm::vec2 stick) {
    const float length = glm::length(stick);
    // Also keeps a zero length away from the division below.
    if (length < kStickDeadZone) return glm::vec2(0.0f);
    const float scaled = glm::min((length - kStickDeadZone) / (1.0f - kStickDeadZone), 1.0f);
    return stick / length * scaled;
}

constexpr std::array<std::pair<SDL_GameControllerButton, GamepadButton>, 14> kButtons = {{
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Select},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStickPress},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
}};

// Takes both axes together because the dead zone needs their combined length. SDL's y grows
// downwards, hence the minus.
glm::vec2 Stick(SDL_GameController* pad, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
    return DeadZoned({Unit(SDL_GameControllerGetAxis(pad, x)), -Unit(SDL_GameControllerGetAxis(pad, y))});
}

GamepadState ReadGamepad(SDL_GameController* pad) {
    GamepadState state;
    state.connected = true;
    const glm::vec2 left = Stick(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    const glm::vec2 right = Stick(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
    state.SetAxis(GamepadAxis::LeftX, left.x);
    state.SetAxis(GamepadAxis::LeftY, left.y);
    state.SetAxis(GamepadAxis::RightX, right.x);
    state.SetAxis(GamepadAxis::RightY, right.y);
    // Triggers rest at zero and have no opposite side, so negative readings are cut off. They get
    // no dead zone.
    state.SetAxis(GamepadAxis::LeftTrigger,
                  glm::max(Unit(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT)), 0.0f));
    state.SetAxis(GamepadAxis::RightTrigger,
                  glm::max(Unit(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)), 0.0f));
    for (const auto& [sdl, button] : kButtons) state.SetButton(button, SDL_GameControllerGetButton(pad, sdl) != 0);
    return state;
}

JoystickState ReadJoystick(SDL_Joystick* stick) {
    JoystickState state;
    state.connected = true;
    // Axes 0 and 1 are taken as x and y; a device with fewer than two axes keeps the default
    // stick.
    if (SDL_JoystickNumAxes(stick) >= 2) {
        state.stick = DeadZoned({Unit(SDL_JoystickGetAxis(stick, 0)), -Unit(SDL_JoystickGetAxis(stick, 1))});
    }
    if (SDL_JoystickNumHats(stick) >= 1) {
        const Uint8 hat = SDL_JoystickGetHat(stick, 0);
        // Opposite directions cancel out, and a diagonal sets both parts: right and up together
        // give (1, 1), which is not shortened to length 1.
        state.hat = {((hat & SDL_HAT_RIGHT) ? 1.0f : 0.0f) - ((hat & SDL_HAT_LEFT) ? 1.0f : 0.0f),
                     ((hat & SDL_HAT_UP) ? 1.0f : 0.0f) - ((hat & SDL_HAT_DOWN) ? 1.0f : 0.0f)};
    }
    state.trigger = SDL_JoystickNumButtons(stick) >= 1 && SDL_JoystickGetButton(stick, 0) != 0;
    return state;
}

// SDL may have no name for a device, and a std::string must not be built from a null pointer.
std::string NameOr(const char* name) { return name ? name : "unnamed"; }

}  // namespace

// Owns both handles; a null one marks an empty slot. Create it only after the SDL subsystems have
// started, since its destructor gives them up.
struct SdlControllers::Impl {
    SDL_GameController* pad = nullptr;
    SDL_Joystick* stick = nullptr;

    // The handles are closed first, while the subsystems they belong to are still running.
    ~Impl() {
        if (pad) SDL_GameControllerClose(pad);
        if (stick) SDL_JoystickClose(stick);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
    }
    void ForgetUnplugged() {
        if (pad && !SDL_GameControllerGetAttached(pad)) {
            log::Info("Input: the game pad was unplugged");
            SDL_GameControllerClose(pad);
            // An empty slot is what lets OpenPlugged take another device, and it keeps Poll from
            // reading the closed handle.
            pad = nullptr;
        }
        if (stick && !SDL_JoystickGetAttached(stick)) {
            log::Info("Input: the joystick was unplugged");
            SDL_JoystickClose(stick);
            stick = nullptr;
        }
    }
    // A pad takes the game-pad slot, any other joystick the joystick slot; one of each.
    void OpenPlugged() {
        if (pad && stick) return;
        // The index is a device index, good for opening a device now but not for recognising it
        // later, so only handles are kept. If an open fails the slot stays null, and the next
        // suitable device is tried, both in this loop and at the next poll.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_IsGameController(i)) {
                if (pad) continue;
                pad = SDL_GameControllerOpen(i);
                if (pad) log::Info("Input: game pad \"" + NameOr(SDL_GameControllerName(pad)) + "\" plugged in");
            } else if (!stick) {
                stick = SDL_JoystickOpen(i);
                if (stick) log::Info("Input: joystick \"" + NameOr(SDL_JoystickName(stick)) + "\" plugged in");
            }
        }
    }
};

SdlControllers::SdlControllers(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, because the unique_ptr must be able to delete it.
SdlControllers::~SdlControllers() = default;

std::unique_ptr<SdlControllers> SdlControllers::Open() {
    // SDL counts these starts, so a successful one is matched by the single quit in Impl's
    // destructor.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK) != 0) {
        log::Warning(std::string("Input: no game pads or joysticks here: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlControllers>(new SdlControllers(std::make_unique<Impl>()));
}

void SdlControllers::Poll(InputFeed& feed) {
    impl_->ForgetUnplugged();
    impl_->OpenPlugged();
    // Both states are sent on every poll. An empty slot sends a default one, so that the last
    // readings of an unplugged device are not repeated.
    feed.SetGamepad(impl_->pad ? ReadGamepad(impl_->pad) : GamepadState{});
    feed.SetJoystick(impl_->stick ? ReadJoystick(impl_->stick) : JoystickState{});
}

}  // namespace bw
