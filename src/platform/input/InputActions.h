#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace bw {

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

class InputAction;
class InputActionMap;

// What a listener is handed: the action, the phase that fired and the value at that moment.
struct InputActionContext {
    const InputAction& action;
    InputActionPhase phase;
    glm::vec2 value{0.0f};

    float ReadFloat() const { return value.x; }
    glm::vec2 ReadVector2() const { return value; }
};

// One binding of an action, as the asset spells it. A composite ("Dpad", "2DVector", "1DAxis") is followed
// by its parts, named after the part they fill ("up", "negative").
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;  // control schemes, separated by ";"
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    bool InGroup(std::string_view group) const;
    // "Gamepad" of "<Gamepad>/leftStick"; "*" for a path that matches any device.
    std::string Device() const;
};

// A control scheme: the devices a player uses together.
struct InputControlScheme {
    struct Device {
        std::string devicePath;  // "<Keyboard>"
        bool isOptional = false;
        bool isOR = false;
    };
    std::string name;
    std::string bindingGroup;
    std::vector<Device> devices;
};

// The listeners of one of an action's events. A token from Add removes its listener again.
class InputActionEvent {
public:
    using Listener = std::function<void(const InputActionContext&)>;
    int Add(Listener listener);
    void Remove(int token);
    void Invoke(const InputActionContext& context) const;
    size_t size() const { return listeners_.size(); }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextToken_ = 1;
};

// An abstract input (move, fire, an axis) fed by its bindings. Values are read once per frame while its
// map is enabled: a Value action starts when it leaves zero, performs on every change and is canceled
// back at zero; a Button starts and performs when pressed past half way and is canceled on release; a
// PassThrough performs on every change.
class InputAction {
public:
    InputAction(InputActionMap& map, std::string name, InputActionType type, std::string id,
                std::string expectedControlType);

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionType type() const { return type_; }
    const std::string& expectedControlType() const { return expectedControlType_; }
    InputActionMap& actionMap() const { return map_; }
    bool enabled() const;
    InputActionPhase phase() const { return phase_; }

    // This frame's value; an axis is the x of the pair, a button its actuation 0..1.
    float ReadFloat() const { return value_.x; }
    glm::vec2 ReadVector2() const { return value_; }
    bool IsPressed() const;
    bool WasPressedThisFrame() const { return pressedThisFrame_; }

    InputActionEvent started, performed, canceled;

private:
    friend class InputActionMap;
    void Apply(glm::vec2 value);
    void Cancel();
    void Cancelled();
    void Fire(InputActionEvent& event, InputActionPhase phase);

    InputActionMap& map_;
    std::string name_;
    InputActionType type_;
    std::string id_;
    std::string expectedControlType_;
    glm::vec2 value_{0.0f};
    InputActionPhase phase_ = InputActionPhase::Disabled;
    bool pressedThisFrame_ = false;
};

class InputActionAsset;

// A named set of actions with their bindings, enabled and disabled as a whole. Enabled maps read their
// controls in the input step of every frame.
class InputActionMap {
public:
    InputActionMap(InputActionAsset& asset, std::string name, std::string id);
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionAsset& asset() const { return asset_; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    // Null when the map has no action of that name.
    InputAction* FindAction(std::string_view actionName) const;

    void Enable();
    // Cancels what is in progress.
    void Disable();
    bool enabled() const { return enabled_; }

    InputAction& AddAction(std::string actionName, InputActionType type, std::string actionId,
                           std::string expectedControlType);
    void AddBinding(InputBinding binding);

    // Reads the controls of every enabled map; once per frame, after the frame's devices are known.
    static void UpdateEnabledMaps();

private:
    void Update();
    glm::vec2 Evaluate(const InputAction& action) const;

    InputActionAsset& asset_;
    std::string name_;
    std::string id_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> bindings_;
    bool enabled_ = false;
};

// Every map and control scheme of one asset, read from its JSON form: an object with "name", "maps"
// (each with "name", "id", "actions" and "bindings") and "controlSchemes".
class InputActionAsset {
public:
    // Null, with the reason in error, when the text is not such an asset.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json, std::string& error);

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
    // Null when there is none of that name.
    InputActionMap* FindActionMap(std::string_view mapName) const;
    // "Map/Action", or an action name looked up in every map; null when there is none.
    InputAction* FindAction(std::string_view path) const;
    bool Contains(const InputAction& action) const;
    std::vector<InputAction*> AllActions() const;

    void Enable();
    void Disable();

    // Only bindings of this control scheme group count; none: every binding.
    const std::optional<std::string>& bindingMask() const { return bindingMask_; }
    void SetBindingMask(std::optional<std::string> group) { bindingMask_ = std::move(group); }
    // Only bindings of these devices ("Gamepad", "Keyboard") count; none: every device.
    const std::optional<std::vector<std::string>>& devices() const { return devices_; }
    void SetDevices(std::optional<std::vector<std::string>> devices) { devices_ = std::move(devices); }
    bool Admits(const InputBinding& binding) const;

private:
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> schemes_;
    std::optional<std::string> bindingMask_;
    std::optional<std::vector<std::string>> devices_;
};

}  // namespace bw
