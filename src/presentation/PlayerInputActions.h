#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/InputActions.h"

namespace bw {

// Typed access to the game's input-action asset "PlayerInputActions", loaded from its JSON text when the
// wrapper is made: the maps Player and UI with an accessor per action, and the five control schemes.
// A map or action the code names but the asset lacks is a programmer's mistake.
class PlayerInputActions {
public:
    // One callback per action of the Player map, for its started, performed and canceled events.
    class IPlayerActions {
    public:
        virtual void OnMove(const InputActionContext& context) = 0;
        virtual void OnLook(const InputActionContext& context) = 0;
        virtual void OnFire(const InputActionContext& context) = 0;
        virtual void OnHorizontalAxis(const InputActionContext& context) = 0;
        virtual void OnVerticalAxis(const InputActionContext& context) = 0;
        virtual void OnSwitchDirection(const InputActionContext& context) = 0;
        virtual void OnMoveKnifeForward(const InputActionContext& context) = 0;
        virtual void OnMoveKnifeBack(const InputActionContext& context) = 0;
        virtual void OnOrbitStep(const InputActionContext& context) = 0;

    protected:
        ~IPlayerActions() = default;
    };

    // The same for the UI map.
    class IUIActions {
    public:
        virtual void OnNavigate(const InputActionContext& context) = 0;
        virtual void OnSubmit(const InputActionContext& context) = 0;
        virtual void OnCancel(const InputActionContext& context) = 0;
        virtual void OnPoint(const InputActionContext& context) = 0;
        virtual void OnClick(const InputActionContext& context) = 0;
        virtual void OnScrollWheel(const InputActionContext& context) = 0;
        virtual void OnMiddleClick(const InputActionContext& context) = 0;
        virtual void OnRightClick(const InputActionContext& context) = 0;
        virtual void OnTrackedDevicePosition(const InputActionContext& context) = 0;
        virtual void OnTrackedDeviceOrientation(const InputActionContext& context) = 0;

    protected:
        ~IUIActions() = default;
    };

    // A light handle to the Player map of one wrapper.
    class PlayerActions {
    public:
        explicit PlayerActions(PlayerInputActions& wrapper) : wrapper_(&wrapper) {}
        InputAction& Move() const;
        InputAction& Look() const;
        InputAction& Fire() const;
        InputAction& HorizontalAxis() const;
        InputAction& VerticalAxis() const;
        InputAction& SwitchDirection() const;
        InputAction& MoveKnifeForward() const;
        InputAction& MoveKnifeBack() const;
        InputAction& OrbitStep() const;
        InputActionMap& Get() const;
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool enabled() const { return Get().enabled(); }
        // Unregisters the previous instance from every action's events and registers this one (null: none).
        void SetCallbacks(IPlayerActions* instance) const;

    private:
        PlayerInputActions* wrapper_;
    };

    // A light handle to the UI map of one wrapper.
    class UIActions {
    public:
        explicit UIActions(PlayerInputActions& wrapper) : wrapper_(&wrapper) {}
        InputAction& Navigate() const;
        InputAction& Submit() const;
        InputAction& Cancel() const;
        InputAction& Point() const;
        InputAction& Click() const;
        InputAction& ScrollWheel() const;
        InputAction& MiddleClick() const;
        InputAction& RightClick() const;
        InputAction& TrackedDevicePosition() const;
        InputAction& TrackedDeviceOrientation() const;
        InputActionMap& Get() const;
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool enabled() const { return Get().enabled(); }
        void SetCallbacks(IUIActions* instance) const;

    private:
        PlayerInputActions* wrapper_;
    };

    // The asset's JSON text.
    static const char* const kAssetJson;

    PlayerInputActions();
    ~PlayerInputActions();
    PlayerInputActions(const PlayerInputActions&) = delete;
    PlayerInputActions& operator=(const PlayerInputActions&) = delete;

    InputActionAsset& asset() const;
    void Enable() { asset().Enable(); }
    void Disable() { asset().Disable(); }
    const std::optional<std::string>& bindingMask() const { return asset().bindingMask(); }
    void SetBindingMask(std::optional<std::string> group) { asset().SetBindingMask(std::move(group)); }
    const std::optional<std::vector<std::string>>& devices() const { return asset().devices(); }
    void SetDevices(std::optional<std::vector<std::string>> list) { asset().SetDevices(std::move(list)); }
    const std::vector<InputControlScheme>& controlSchemes() const { return asset().controlSchemes(); }
    bool Contains(const InputAction& action) const { return asset().Contains(action); }
    std::vector<InputAction*> AllActions() const { return asset().AllActions(); }
    // Releases the asset; the wrapper is not used afterwards.
    void Dispose();

    PlayerActions Player{*this};
    UIActions UI{*this};

    // Looked up by name once, then remembered by index.
    const InputControlScheme& KeyboardMouseScheme() { return Scheme("Keyboard&Mouse", keyboardMouseSchemeIndex_); }
    const InputControlScheme& GamepadScheme() { return Scheme("Gamepad", gamepadSchemeIndex_); }
    const InputControlScheme& TouchScheme() { return Scheme("Touch", touchSchemeIndex_); }
    const InputControlScheme& JoystickScheme() { return Scheme("Joystick", joystickSchemeIndex_); }
    const InputControlScheme& XRScheme() { return Scheme("XR", xrSchemeIndex_); }

private:
    // The listener registrations of one map's callback instance.
    using Registrations = std::vector<std::pair<InputActionEvent*, int>>;

    InputActionMap& Map(const char* name) const;
    const InputControlScheme& Scheme(const char* name, int& index);

    std::unique_ptr<InputActionAsset> asset_;
    InputActionMap* player_ = nullptr;
    InputActionMap* ui_ = nullptr;
    // In the order of the maps' callback tables.
    std::vector<InputAction*> playerActions_, uiActions_;
    Registrations playerRegistrations_, uiRegistrations_;
    int keyboardMouseSchemeIndex_ = -1;
    int gamepadSchemeIndex_ = -1;
    int touchSchemeIndex_ = -1;
    int joystickSchemeIndex_ = -1;
    int xrSchemeIndex_ = -1;
};

}  // namespace bw
