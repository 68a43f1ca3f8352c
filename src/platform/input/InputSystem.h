#pragma once
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"

namespace bw {

// A device backend (SDL) that turns its own events into feed events when polled.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    virtual void Poll(InputFeed& feed) = 0;
};

// Turns the feed into the frame's touches and keys. Phases: Began in the first frame of a finger, Moved
// when its position changed since the last frame, Stationary otherwise, Ended or Canceled for one frame.
// A press and release that arrive between the same two frames still show Began first and Ended one
// frame later, so no tap is lost. Only that finger or key waits: typed text and the other fingers and
// keys are handled the frame they arrive.
class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;

    InputFeed& feed() { return feed_; }
    // Polled at the start of every PollInput; not owned, may be null.
    void SetBackend(InputBackend* backend) { backend_ = backend; }
    void PollInput() override;

    // The system that fills Input (the last one made), or null.
    static InputSystem* Current();

private:
    struct Finger {
        int id = 0;
        glm::vec2 position{0.0f};
        glm::vec2 lastFramePosition{0.0f};
        bool isNew = true;
        bool ended = false;
        bool canceled = false;
    };
    void BeginFrame();
    // Applies what can be applied this frame; returns the events that wait for the next one, in order.
    std::vector<InputFeed::Event> ApplyEvents(std::vector<InputFeed::Event> events);
    bool Apply(const InputFeed::Event& event);
    bool ApplyKey(KeyCode key, bool down);
    Finger* FindFinger(int id);
    void BuildTouches();

    InputFeed feed_;
    InputBackend* backend_ = nullptr;
    std::vector<Finger> fingers_;
    std::vector<KeyCode> changedKeys_;  // keys that went down or up in this frame
};

}  // namespace bw
