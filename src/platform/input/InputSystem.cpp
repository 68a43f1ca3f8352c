/*
 * Turns the queued raw events into the frame state that Input holds for everyone. PollInput sets
 * the order: poll the backend, clear last frame's changes, apply events, build touches, copy the
 * controllers, then update the action maps, which read the result. An event that would hide an
 * earlier change of the same finger or key goes back into the feed for the next frame.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/input/InputActions.h"

namespace bw {
namespace {
InputSystem* gCurrent = nullptr;

bool IsEditingKey(KeyCode key) {
    return key == KeyCode::Backspace || key == KeyCode::Return || key == KeyCode::KeypadEnter;
}
}  // namespace

InputSystem::InputSystem() {
    gCurrent = this;
    Input::Reset();
}

InputSystem::~InputSystem() {
    // A newer system may have taken over already; destroying the older one must not clear its
    // pointer.
    if (gCurrent == this) gCurrent = nullptr;
}

InputSystem* InputSystem::Current() { return gCurrent; }

void InputSystem::PollInput() {
    if (backend_) backend_->Poll(feed_);
    BeginFrame();
    // The waiting events replace the list, so they stand ahead of whatever is polled next frame.
    feed_.Pending() = ApplyEvents(std::move(feed_.Pending()));
    BuildTouches();
    Input::gamepad_ = feed_.gamepad();
    Input::joystick_ = feed_.joystick();
    InputActionMap::UpdateEnabledMaps();
}

void InputSystem::BeginFrame() {
    // These fingers have had their one frame as Ended or Canceled. Removing them before events are
    // applied lets the same id go down again.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended || f.canceled; });
    // Only the changes are cleared; held_ stays, so a key remains down until its KeyUp is applied.
    Input::pressed_.fill(false);
    Input::released_.fill(false);
    Input::inputString_.clear();
    Input::scrollDelta_ = glm::vec2(0.0f);
    changedKeys_.clear();
}

// For down, up, down of one finger between two frames, the first down is applied, Apply refuses
// the up, and the second down queues behind it without being tried.
std::vector<InputFeed::Event> InputSystem::ApplyEvents(std::vector<InputFeed::Event> events) {
    using Kind = InputFeed::Event::Kind;
    // Each finger, each key and the typed text is its own queue: an event waits only behind one of its own.
    std::vector<int> waitingFingers;
    std::vector<KeyCode> waitingKeys;
    bool textWaits = false;
    std::vector<InputFeed::Event> later;
    for (InputFeed::Event& event : events) {
        const bool isText = event.kind == Kind::Text;
        const bool isKey = event.kind == Kind::KeyDown || event.kind == Kind::KeyUp;
        const bool queued =
            isText  ? textWaits
            : isKey ? std::find(waitingKeys.begin(), waitingKeys.end(), event.key) != waitingKeys.end()
                    : std::find(waitingFingers.begin(), waitingFingers.end(), event.fingerId) != waitingFingers.end();
        // The queued test must come first: Apply changes state at once, so a waiting event that
        // reached it would overtake its predecessor.
        if (!queued && Apply(event)) {
            // Text typed after an editing key is edited by it next frame, not before it.
            if (event.kind == Kind::KeyDown && IsEditingKey(event.key)) textWaits = true;
            continue;
        }
        if (isKey) waitingKeys.push_back(event.key);
        if (!isKey && !isText) waitingFingers.push_back(event.fingerId);
        later.push_back(std::move(event));
    }
    return later;
}

// The pointer goes stale as soon as fingers_ gains or loses an element.
InputSystem::Finger* InputSystem::FindFinger(int id) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

// False when the event must wait for the next frame: a finger that goes down and up between two frames
// reports Began now and Ended next frame; a finger that ends now cannot go down again in the same frame.
bool InputSystem::Apply(const InputFeed::Event& event) {
    using Kind = InputFeed::Event::Kind;
    Finger* finger = FindFinger(event.fingerId);
    switch (event.kind) {
        case Kind::PointerDown:
            if (finger) return !finger->ended && !finger->canceled;  // a repeated down is ignored
            fingers_.push_back({event.fingerId, event.position, event.position, true, false, false});
            Input::mousePosition_ = event.position;
            return true;
        case Kind::PointerMove:
            Input::mousePosition_ = event.position;
            if (finger && !finger->ended) {
                // Holding the move back lets the first frame report Began at the spot where the
                // finger went down.
                if (finger->isNew) return false;
                finger->position = event.position;
            }
            return true;
        case Kind::PointerUp:
            if (!finger) return true;
            if (finger->isNew) return false;
            finger->position = event.position;
            finger->ended = true;
            Input::mousePosition_ = event.position;
            return true;
        case Kind::Cancel:
            if (!finger) return true;
            if (finger->isNew) return false;
            finger->canceled = true;
            return true;
        case Kind::KeyDown:
            return ApplyKey(event.key, true);
        case Kind::KeyUp:
            return ApplyKey(event.key, false);
        case Kind::Text:
            Input::inputString_ += event.text;
            return true;
        case Kind::Scroll:
            Input::scrollDelta_ += event.position;
            return true;
    }
    return true;
}

bool InputSystem::ApplyKey(KeyCode key, bool down) {
    // Keys outside the arrays count as handled; returning false would requeue them every frame.
    if (key == KeyCode::None || Input::Index(key) >= Input::kKeyCount) return true;
    // A key changes at most once per frame, so a quick tap shows in pressed_ now and in released_
    // next frame.
    if (std::find(changedKeys_.begin(), changedKeys_.end(), key) != changedKeys_.end()) return false;
    const size_t i = Input::Index(key);
    if (Input::held_[i] == down) return true;  // a repeat, or a release of a key never pressed
    Input::held_[i] = down;
    (down ? Input::pressed_ : Input::released_)[i] = true;
    changedKeys_.push_back(key);
    return true;
}

void InputSystem::BuildTouches() {
    Input::touches_.clear();
    for (Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        // From (100, 50) to (104, 50) the delta is (4, 0) and the phase becomes Moved.
        t.deltaPosition = f.isNew ? glm::vec2(0.0f) : f.position - f.lastFramePosition;
        // The order decides when several flags are set: a finger both ended and canceled reports
        // Canceled.
        if (f.isNew) {
            t.phase = TouchPhase::Began;
        } else if (f.canceled) {
            t.phase = TouchPhase::Canceled;
        } else if (f.ended) {
            t.phase = TouchPhase::Ended;
        } else {
            t.phase = t.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        // Must follow the delta, which needs the old position. Clearing isNew is what lets a
        // held-back move or release through next frame.
        f.lastFramePosition = f.position;
        f.isNew = false;
        Input::touches_.push_back(t);
    }
}

}  // namespace bw
