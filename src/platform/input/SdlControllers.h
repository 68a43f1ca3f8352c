#pragma once
#include <memory>

#include "platform/input/InputSystem.h"

namespace bw {

// The first game pad and the first plain joystick plugged in, through SDL's game controller API, read
// once per frame into the input feed. Plugged in or out at any time. Sticks get a dead zone, and their
// y is turned so that up is positive.
class SdlControllers : public InputBackend {
public:
    // Null, with a log line, when SDL cannot watch controllers here.
    static std::unique_ptr<SdlControllers> Open();
    ~SdlControllers() override;
    SdlControllers(const SdlControllers&) = delete;
    SdlControllers& operator=(const SdlControllers&) = delete;

    void Poll(InputFeed& feed) override;

private:
    struct Impl;
    explicit SdlControllers(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace bw
