/*
 * Turns control values into action events and builds the actions from JSON. UpdateEnabledMaps runs
 * each enabled map's Update, which evaluates an action's bindings to one value and passes it to
 * Apply; Apply compares it with the previous value and fires started, performed or canceled. The
 * asset decides through its binding mask and device list which bindings count. Enabled maps and
 * resolved control readers are kept in lists shared by all assets.
 */
#include "platform/input/InputActions.h"

#include <algorithm>
#include <deque>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/input/InputControls.h"

namespace bw {
namespace {

// Magnitude at which an action counts as pressed; exactly 0.5 is already pressed.
constexpr float kPressPoint = 0.5f;

// Maps read in the input step of every frame, in the order they were enabled.
std::vector<InputActionMap*>& EnabledMaps() {
    static std::vector<InputActionMap*> maps;
    return maps;
}

// The reader of every binding path, resolved once.
const ControlReader& ReaderFor(const std::string& path) {
    // A deque, because emplace_back leaves references to its elements valid, and callers are
    // handed such references.
    static std::deque<std::pair<std::string, ControlReader>> readers;
    for (const auto& [known, reader] : readers) {
        if (known == path) return reader;
    }
    readers.emplace_back(path, ResolveControl(path));
    return readers.back().second;
}

// An action that does not expect a Vector2 is judged by x alone, so (0, 1) has magnitude 0 for it.
float Magnitude(const InputAction& action, glm::vec2 v) {
    return action.expectedControlType() == "Vector2" ? glm::length(v) : std::abs(v.x);
}

std::optional<InputActionType> TypeNamed(const std::string& name) {
    if (name == "Value") return InputActionType::Value;
    if (name == "Button") return InputActionType::Button;
    if (name == "PassThrough") return InputActionType::PassThrough;
    return std::nullopt;
}

// A missing member or one of another type reads as empty text, so callers need no check of their
// own.
std::string Text(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Flag(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

InputBinding BindingFrom(const nlohmann::json& b) {
    return InputBinding{Text(b, "name"),         Text(b, "id"),          Text(b, "path"),
                        Text(b, "interactions"), Text(b, "processors"),  Text(b, "groups"),
                        Text(b, "action"),       Flag(b, "isComposite"), Flag(b, "isPartOfComposite")};
}

InputControlScheme SchemeFrom(const nlohmann::json& s) {
    InputControlScheme scheme{Text(s, "name"), Text(s, "bindingGroup"), {}};
    if (const auto devices = s.find("devices"); devices != s.end() && devices->is_array()) {
        for (const nlohmann::json& d : *devices) {
            scheme.devices.push_back({Text(d, "devicePath"), Flag(d, "isOptional"), Flag(d, "isOR")});
        }
    }
    return scheme;
}

}  // namespace

// Compares whole names between semicolons. For "A;B" and group "B", the first pass rejects "A" and
// drops two characters, the second matches "B". A binding with empty groups is in no group.
bool InputBinding::InGroup(std::string_view group) const {
    std::string_view rest = groups;
    while (!rest.empty()) {
        const size_t end = std::min(rest.find(';'), rest.size());
        if (rest.substr(0, end) == group) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

// "<Gamepad>/x" gives "Gamepad". A path without a bracketed device gives "*", which Admits accepts
// whatever the device list holds.
std::string InputBinding::Device() const {
    if (!path.starts_with('<')) return "*";
    const size_t close = path.find('>');
    return close == std::string::npos ? "*" : path.substr(1, close - 1);
}

int InputActionEvent::Add(Listener listener) {
    listeners_.emplace_back(nextToken_, std::move(listener));
    return nextToken_++;
}

void InputActionEvent::Remove(int token) {
    std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

// A listener removed by an earlier one is still called in this round, and one added during it is
// first called by the next Invoke.
void InputActionEvent::Invoke(const InputActionContext& context) const {
    // A listener may remove listeners while it runs.
    const auto copy = listeners_;
    for (const auto& [token, listener] : copy) listener(context);
}

InputAction::InputAction(InputActionMap& map, std::string name, InputActionType type, std::string id,
                         std::string expectedControlType)
    : map_(map),
      name_(std::move(name)),
      type_(type),
      id_(std::move(id)),
      expectedControlType_(std::move(expectedControlType)) {}

bool InputAction::enabled() const { return map_.enabled(); }

bool InputAction::IsPressed() const { return Magnitude(*this, value_) >= kPressPoint; }

// The phase is set before the listeners run, so they see it on the action as well as in the
// context.
void InputAction::Fire(InputActionEvent& event, InputActionPhase phase) {
    phase_ = phase;
    event.Invoke({*this, phase, value_});
}

// For an action that stays enabled: it waits for the next input, whereas Cancel leaves it
// Disabled.
void InputAction::Cancelled() {
    Fire(canceled, InputActionPhase::Canceled);
    phase_ = InputActionPhase::Waiting;
}

void InputAction::Apply(glm::vec2 value) {
    // The old state has to be read before value_ is overwritten, since IsPressed works from
    // value_.
    const bool wasPressed = IsPressed();
    const bool wasActive = value_ != glm::vec2(0.0f);
    const bool changed = value != value_;
    value_ = value;
    pressedThisFrame_ = !wasPressed && IsPressed();
    switch (type_) {
        case InputActionType::Value:
            // Going 0, 0.3, 0.6, 0 fires started and performed, then performed, then canceled. The
            // press point plays no part here.
            if (!wasActive && changed) Fire(started, InputActionPhase::Started);
            if (changed && value != glm::vec2(0.0f)) Fire(performed, InputActionPhase::Performed);
            if (wasActive && value == glm::vec2(0.0f)) Cancelled();
            break;
        case InputActionType::Button:
            // Only crossing the press point matters: 0.3 fires nothing, 0.6 fires started and
            // performed, 0.8 nothing more, and 0.4 fires canceled.
            if (pressedThisFrame_) {
                Fire(started, InputActionPhase::Started);
                Fire(performed, InputActionPhase::Performed);
            } else if (wasPressed && !IsPressed()) {
                Cancelled();
            }
            break;
        case InputActionType::PassThrough:
            // A return to zero is also reported as performed; this type gets canceled only through
            // Cancel.
            if (changed) Fire(performed, InputActionPhase::Performed);
            break;
    }
}

// The value is cleared first, so listeners of canceled read zero. An action already at zero goes
// to Disabled without an event.
void InputAction::Cancel() {
    const bool active = value_ != glm::vec2(0.0f);
    value_ = glm::vec2(0.0f);
    pressedThisFrame_ = false;
    if (active) Fire(canceled, InputActionPhase::Canceled);
    phase_ = InputActionPhase::Disabled;
}

InputActionMap::InputActionMap(InputActionAsset& asset, std::string name, std::string id)
    : asset_(asset), name_(std::move(name)), id_(std::move(id)) {}

// The shared list holds plain pointers, so a map must leave it before its memory goes. No canceled
// events are fired here.
InputActionMap::~InputActionMap() { std::erase(EnabledMaps(), this); }

InputAction* InputActionMap::FindAction(std::string_view actionName) const {
    for (const auto& action : actions_) {
        if (action->name() == actionName) return action.get();
    }
    return nullptr;
}

InputAction& InputActionMap::AddAction(std::string actionName, InputActionType type, std::string actionId,
                                       std::string expectedControlType) {
    // Each action is allocated on its own, so pointers and references to it survive growth of the
    // vector.
    actions_.push_back(std::make_unique<InputAction>(*this, std::move(actionName), type, std::move(actionId),
                                                     std::move(expectedControlType)));
    return *actions_.back();
}

void InputActionMap::AddBinding(InputBinding binding) {
    // Resolves the control now rather than at the first evaluation. A composite's path names the
    // way its parts are combined, not a control, so it is left out.
    if (!binding.isComposite) ReaderFor(binding.path);
    bindings_.push_back(std::move(binding));
}

void InputActionMap::Enable() {
    // Without this check a second call would list the map twice, and it would be updated twice per
    // frame.
    if (enabled_) return;
    enabled_ = true;
    for (const auto& action : actions_) action->phase_ = InputActionPhase::Waiting;
    EnabledMaps().push_back(this);
}

void InputActionMap::Disable() {
    if (!enabled_) return;
    // The map is marked disabled and taken off the list before canceled fires, so listeners
    // already find enabled() false.
    enabled_ = false;
    std::erase(EnabledMaps(), this);
    for (const auto& action : actions_) action->Cancel();
}

void InputActionMap::UpdateEnabledMaps() {
    // Works on a copy because listeners may enable or disable maps. A map enabled during the pass
    // waits for the next one.
    const std::vector<InputActionMap*> maps = EnabledMaps();
    for (InputActionMap* map : maps) {
        // Compares the pointer without following it, so a map that an earlier listener disabled or
        // destroyed is passed over.
        if (std::find(EnabledMaps().begin(), EnabledMaps().end(), map) != EnabledMaps().end()) map->Update();
    }
}

void InputActionMap::Update() {
    for (const auto& action : actions_) {
        // Tested again for each action, since a listener of the one before may have disabled this
        // map.
        if (enabled_) action->Apply(Evaluate(*action));
    }
}

// The strongest of the action's bindings that the asset admits; a composite counts as one binding made
// of the parts that follow it.
glm::vec2 InputActionMap::Evaluate(const InputAction& action) const {
    glm::vec2 best(0.0f);
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const InputBinding& b = bindings_[i];
        // Parts are skipped here because the composite before them reads them.
        if (b.action != action.name() || b.isPartOfComposite) continue;
        glm::vec2 value(0.0f);
        if (b.isComposite) {
            // The parts are the unbroken run of part bindings right after the composite, so the
            // order of bindings_ carries meaning.
            size_t end = i + 1;
            while (end < bindings_.size() && bindings_[end].isPartOfComposite) ++end;
            // The composite itself is not checked with Admits; its parts are, one by one. If none
            // is admitted, each part reads as zero.
            value = CombineComposite(b.path, [&](std::string_view part) {
                glm::vec2 strongest(0.0f);
                for (size_t p = i + 1; p < end; ++p) {
                    const InputBinding& partBinding = bindings_[p];
                    if (partBinding.name != part || !asset_.Admits(partBinding)) continue;
                    const glm::vec2 v = ReaderFor(partBinding.path)();
                    // Parts are compared by the size of x, sign kept: -0.8 beats 0.5.
                    if (std::abs(v.x) > std::abs(strongest.x)) strongest = v;
                }
                return strongest;
            });
        } else if (asset_.Admits(b)) {
            value = ReaderFor(b.path)();
        }
        // Strictly greater, so of two equally strong bindings the earlier one wins. For a Vector2
        // action, (0, -0.8) beats (0.3, 0).
        if (Magnitude(action, value) > Magnitude(action, best)) best = value;
    }
    return best;
}

// Returns null and sets error when the text or its content is refused; the asset built so far is
// then destroyed. On success error is left untouched.
std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json, std::string& error) {
    // The false argument turns off parse exceptions; malformed text gives a discarded value,
    // tested next.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("maps") || !root["maps"].is_array()) {
        error = "the text is not an input-action asset with maps";
        return nullptr;
    }
    auto asset = std::unique_ptr<InputActionAsset>(new InputActionAsset());
    asset->name_ = Text(root, "name");
    for (const nlohmann::json& m : root["maps"]) {
        // The map keeps a reference to the asset, which holds because the asset lives on the heap
        // and does not move when its unique_ptr does.
        auto map = std::make_unique<InputActionMap>(*asset, Text(m, "name"), Text(m, "id"));
        for (const nlohmann::json& a : m.value("actions", nlohmann::json::array())) {
            const std::optional<InputActionType> type = TypeNamed(Text(a, "type"));
            if (!type) {
                error = "action \"" + Text(a, "name") + "\" has no known type";
                return nullptr;
            }
            map->AddAction(Text(a, "name"), *type, Text(a, "id"), Text(a, "expectedControlType"));
        }
        // Read after the actions, because each binding is checked against those the map already
        // has.
        for (const nlohmann::json& b : m.value("bindings", nlohmann::json::array())) {
            InputBinding binding = BindingFrom(b);
            if (!map->FindAction(binding.action)) {
                error = "a binding of map \"" + map->name() + "\" names no action of it: \"" + binding.action + "\"";
                return nullptr;
            }
            map->AddBinding(std::move(binding));
        }
        asset->maps_.push_back(std::move(map));
    }
    for (const nlohmann::json& s : root.value("controlSchemes", nlohmann::json::array())) {
        asset->schemes_.push_back(SchemeFrom(s));
    }
    return asset;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view mapName) const {
    for (const auto& map : maps_) {
        if (map->name() == mapName) return map.get();
    }
    return nullptr;
}

// "map/action" looks in that map only, splitting at the first slash. A bare name gives the first
// match in map order, so a name used in several maps needs the longer form.
InputAction* InputActionAsset::FindAction(std::string_view path) const {
    const size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(path.substr(0, slash));
        return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : maps_) {
        if (InputAction* action = map->FindAction(path)) return action;
    }
    return nullptr;
}

// Decided by the asset's address, so an equal action of another asset loaded from the same text
// does not count.
bool InputActionAsset::Contains(const InputAction& action) const { return &action.actionMap().asset() == this; }

std::vector<InputAction*> InputActionAsset::AllActions() const {
    std::vector<InputAction*> all;
    for (const auto& map : maps_) {
        for (const auto& action : map->actions()) all.push_back(action.get());
    }
    return all;
}

void InputActionAsset::Enable() {
    for (const auto& map : maps_) map->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& map : maps_) map->Disable();
}

bool InputActionAsset::Admits(const InputBinding& binding) const {
    // Mask and device list must both agree, and one that is not set restricts nothing. A device
    // list that is set but empty admits only bindings whose device is "*".
    if (bindingMask_ && !binding.InGroup(*bindingMask_)) return false;
    if (!devices_) return true;
    const std::string device = binding.Device();
    return device == "*" || std::find(devices_->begin(), devices_->end(), device) != devices_->end();
}

}  // namespace bw
