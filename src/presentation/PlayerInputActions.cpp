/*
 * Parses the built-in JSON asset at construction, resolves its Player and UI maps and their
 * actions by name, and from then on hands the actions out by position. Two constant tables fix
 * that position: row i of a table, entry i of the resolved action list and the number in the
 * matching accessor all mean the same action. SetCallbacks pairs the same rows with the methods of
 * a callback instance and keeps the resulting tokens, so that the next call can take the listeners
 * off again. Maps, actions and events are held as raw pointers, which Dispose drops together with
 * the asset.
 */
#include "presentation/PlayerInputActions.h"

#include <array>

#include "platform/core/Assert.h"

namespace bw {
namespace {

// Pointer to a method of a callback interface. It names the method without an object, so the
// tables can be compile-time constants and the instance is supplied only on registration.
template <class Interface>
using Callback = void (Interface::*)(const InputActionContext&);
using PlayerInterface = PlayerInputActions::IPlayerActions;
using UIInterface = PlayerInputActions::IUIActions;

// Every action of a map with its callback, in the order the accessors index them.
constexpr std::array<std::pair<const char*, Callback<PlayerInterface>>, 9> kPlayerActions = {{
    {"Move", &PlayerInterface::OnMove},
    {"Look", &PlayerInterface::OnLook},
    {"Fire", &PlayerInterface::OnFire},
    {"HorizontalAxis", &PlayerInterface::OnHorizontalAxis},
    {"VerticalAxis", &PlayerInterface::OnVerticalAxis},
    {"SwitchDirection", &PlayerInterface::OnSwitchDirection},
    {"MoveKnifeForward", &PlayerInterface::OnMoveKnifeForward},
    {"MoveKnifeBack", &PlayerInterface::OnMoveKnifeBack},
    {"OrbitStep", &PlayerInterface::OnOrbitStep},
}};

// The row order is bound to the numbers in the UIActions accessors: ScrollWheel is row 5 and is
// read as uiActions_[5]. A row inserted or moved here needs those numbers changed with it, since
// the compiler sees no link between the two.
constexpr std::array<std::pair<const char*, Callback<UIInterface>>, 10> kUIActions = {{
    {"Navigate", &UIInterface::OnNavigate},
    {"Submit", &UIInterface::OnSubmit},
    {"Cancel", &UIInterface::OnCancel},
    {"Point", &UIInterface::OnPoint},
    {"Click", &UIInterface::OnClick},
    {"ScrollWheel", &UIInterface::OnScrollWheel},
    {"MiddleClick", &UIInterface::OnMiddleClick},
    {"RightClick", &UIInterface::OnRightClick},
    {"TrackedDevicePosition", &UIInterface::OnTrackedDevicePosition},
    {"TrackedDeviceOrientation", &UIInterface::OnTrackedDeviceOrientation},
}};

// Resolves each table row to its action in the map. The result has one entry per row in table
// order, whatever order the JSON lists the actions in, and both the accessors and Reregister rely
// on that.
template <class Table>
std::vector<InputAction*> LookUp(InputActionMap& map, const Table& table) {
    std::vector<InputAction*> actions;
    for (const auto& [name, callback] : table) {
        // The name must match the action's name in the asset's JSON, so renaming an action means
        // changing both places.
        InputAction* action = map.FindAction(name);
        BW_ASSERT(action != nullptr, "the input actions have no action the game names");
        actions.push_back(action);
    }
    return actions;
}

// Takes the previous instance's listeners off every action and puts the new one's on.
template <class Interface, class Table>
void Reregister(const std::vector<InputAction*>& actions, const Table& table, Interface* instance,
                std::vector<std::pair<InputActionEvent*, int>>& registrations) {
    // Each event was stored beside the token its Add returned, so the old listeners can be removed
    // without knowing the old instance. The events are dereferenced here, so the asset must still
    // be alive.
    for (const auto& [event, token] : registrations) event->Remove(token);
    registrations.clear();
    // A null instance ends here, with the old listeners gone and the registration list empty.
    if (!instance) return;
    // Action i and table row i belong together because LookUp built the list from the same table.
    for (size_t i = 0; i < actions.size(); ++i) {
        const Callback<Interface> callback = table[i].second;
        // The listener keeps the bare instance pointer and does not own it, so an instance must be
        // replaced, or cleared with SetCallbacks(nullptr), before it is destroyed.
        auto listener = [instance, callback](const InputActionContext& context) { (instance->*callback)(context); };
        // One callback method serves all three events of its action, so the nine Player actions
        // give 27 registrations and the ten UI actions give 30.
        for (InputActionEvent* event : {&actions[i]->started, &actions[i]->performed, &actions[i]->canceled}) {
            registrations.emplace_back(event, event->Add(listener));
        }
    }
}

}  // namespace

// The order matters: Map reads through asset(), which needs asset_ set, and LookUp needs the maps.
// The Player and UI handles are built before this body runs, which works because they only store
// the wrapper's address.
PlayerInputActions::PlayerInputActions() {
    std::string error;
    asset_ = InputActionAsset::FromJson(kAssetJson, error);
    BW_ASSERT(asset_ != nullptr, "the input-action asset built into the game reads");
    player_ = &Map("Player");
    ui_ = &Map("UI");
    playerActions_ = LookUp(*player_, kPlayerActions);
    uiActions_ = LookUp(*ui_, kUIActions);
}

PlayerInputActions::~PlayerInputActions() { Dispose(); }

// Can run twice, as it does when the destructor follows an explicit call: the second pass resets a
// null pointer and clears empty lists.
void PlayerInputActions::Dispose() {
    asset_.reset();
    player_ = ui_ = nullptr;
    playerActions_.clear();
    uiActions_.clear();
    // The registrations are dropped without calling Remove, because their event pointers lead into
    // actions released with the asset above.
    playerRegistrations_.clear();
    uiRegistrations_.clear();
}

// The wrapper's calls that go through the asset, such as Enable, devices and controlSchemes, pass
// this check, so using them after Dispose is reported here.
InputActionAsset& PlayerInputActions::asset() const {
    BW_ASSERT(asset_ != nullptr, "the input actions are used after they were released");
    return *asset_;
}

InputActionMap& PlayerInputActions::Map(const char* name) const {
    InputActionMap* map = asset().FindActionMap(name);
    BW_ASSERT(map != nullptr, "the input actions have no map the game names");
    return *map;
}

// The index parameter is the caller's own cache field, where -1 means not looked up yet. The first
// call searches by name and writes the position back; later calls skip the search. For example,
// "Touch" is the third scheme in the asset, so touchSchemeIndex_ goes from -1 to 2.
const InputControlScheme& PlayerInputActions::Scheme(const char* name, int& index) {
    const std::vector<InputControlScheme>& schemes = controlSchemes();
    if (index < 0) {
        for (size_t i = 0; i < schemes.size(); ++i) {
            if (schemes[i].name == name) index = static_cast<int>(i);
        }
    }
    // An unknown name leaves the index at -1, which must be caught before the cast to size_t turns
    // it into a huge position.
    BW_ASSERT(index >= 0, "the input actions have no control scheme the game names");
    return schemes[static_cast<size_t>(index)];
}

InputActionMap& PlayerInputActions::PlayerActions::Get() const { return *wrapper_->player_; }
// The numbers here and below are row positions in kPlayerActions, from 0 for Move to 8 for
// OrbitStep. They are not range-checked, and the list is empty after Dispose, so the accessors are
// valid only while the asset is held.
InputAction& PlayerInputActions::PlayerActions::Move() const { return *wrapper_->playerActions_[0]; }
InputAction& PlayerInputActions::PlayerActions::Look() const { return *wrapper_->playerActions_[1]; }
InputAction& PlayerInputActions::PlayerActions::Fire() const { return *wrapper_->playerActions_[2]; }
InputAction& PlayerInputActions::PlayerActions::HorizontalAxis() const { return *wrapper_->playerActions_[3]; }
InputAction& PlayerInputActions::PlayerActions::VerticalAxis() const { return *wrapper_->playerActions_[4]; }
InputAction& PlayerInputActions::PlayerActions::SwitchDirection() const { return *wrapper_->playerActions_[5]; }
InputAction& PlayerInputActions::PlayerActions::MoveKnifeForward() const { return *wrapper_->playerActions_[6]; }
InputAction& PlayerInputActions::PlayerActions::MoveKnifeBack() const { return *wrapper_->playerActions_[7]; }
InputAction& PlayerInputActions::PlayerActions::OrbitStep() const { return *wrapper_->playerActions_[8]; }

// The action list and the table passed here must be of the same map, because Reregister pairs them
// by index. The Player registrations are kept apart from the UI ones, so replacing one map's
// instance leaves the other's listeners in place.
void PlayerInputActions::PlayerActions::SetCallbacks(IPlayerActions* instance) const {
    Reregister(wrapper_->playerActions_, kPlayerActions, instance, wrapper_->playerRegistrations_);
}

InputActionMap& PlayerInputActions::UIActions::Get() const { return *wrapper_->ui_; }
// Positions in kUIActions, from 0 for Navigate to 9 for TrackedDeviceOrientation, under the same
// conditions as the Player accessors.
InputAction& PlayerInputActions::UIActions::Navigate() const { return *wrapper_->uiActions_[0]; }
InputAction& PlayerInputActions::UIActions::Submit() const { return *wrapper_->uiActions_[1]; }
InputAction& PlayerInputActions::UIActions::Cancel() const { return *wrapper_->uiActions_[2]; }
InputAction& PlayerInputActions::UIActions::Point() const { return *wrapper_->uiActions_[3]; }
InputAction& PlayerInputActions::UIActions::Click() const { return *wrapper_->uiActions_[4]; }
InputAction& PlayerInputActions::UIActions::ScrollWheel() const { return *wrapper_->uiActions_[5]; }
InputAction& PlayerInputActions::UIActions::MiddleClick() const { return *wrapper_->uiActions_[6]; }
InputAction& PlayerInputActions::UIActions::RightClick() const { return *wrapper_->uiActions_[7]; }
InputAction& PlayerInputActions::UIActions::TrackedDevicePosition() const { return *wrapper_->uiActions_[8]; }
InputAction& PlayerInputActions::UIActions::TrackedDeviceOrientation() const { return *wrapper_->uiActions_[9]; }

// Works on the UI map's own list, table and registrations; a null instance only unregisters the
// previous one.
void PlayerInputActions::UIActions::SetCallbacks(IUIActions* instance) const {
    Reregister(wrapper_->uiActions_, kUIActions, instance, wrapper_->uiRegistrations_);
}

}  // namespace bw
