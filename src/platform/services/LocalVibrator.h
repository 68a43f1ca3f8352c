#pragma once
#include <memory>

#include "platform/services/Vibrator.h"

namespace bw {

// Rumble of the first SDL haptic device.
class LocalVibrator : public Vibrator {
public:
    // Null when no haptic device with rumble is present.
    static std::unique_ptr<LocalVibrator> Open();
    ~LocalVibrator() override;
    LocalVibrator(const LocalVibrator&) = delete;
    LocalVibrator& operator=(const LocalVibrator&) = delete;

protected:
    void DoVibrate(int milliseconds, int amplitude) override;

private:
    explicit LocalVibrator(void* haptic) : haptic_(haptic) {}
    void* haptic_;  // SDL_Haptic, kept opaque so game code never sees SDL
};

}  // namespace bw
