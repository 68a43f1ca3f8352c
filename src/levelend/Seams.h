#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/scene/Component.h"

namespace bw {

// Calls from the level end, the grants and the interface into components that are built with the cutting,
// tutorial, theme and daily-game code (spawn manager, orbit camera, joystick, knife sounds, tutorial, themer,
// cards, wheel). The scene fills
// each hook once that component exists. Until then a call does nothing and logs, once per hook, that the
// hook is not wired; a question answers nullopt.
class Seams : public Component {
public:
    // Spawn manager.
    std::function<int()> SpawnerCurrentMode;
    std::function<int()> SpawnerCurrentToyIndex;
    std::function<int()> SpawnerCurrentIconIndex;
    std::function<bool()> SpawnerIsPaintingObject;
    std::function<void(bool)> SpawnerSetIsPaintingObject;
    std::function<void()> SpawnerClearUserToyDataLoadComplete;
    std::function<void(int mode, int toy, int icon, bool doubleSize)> SpawnerSpawnObject;
    // Orbit camera and joystick.
    std::function<void(bool)> CameraPaintingMode;
    std::function<void(bool)> JoystickScriptEnable;
    // Knife sounds back to their resting volumes, knife no longer inside the toy.
    std::function<void()> KnifeResetSounds;
    // Tutorial.
    std::function<bool()> TipsEnabled;
    std::function<bool()> GameplayEndGameShown;
    std::function<void()> ShowGameplayEndGame;
    // Themer.
    std::function<void()> RecalculateRProbe;
    std::function<void(int)> ThemerUnlockKnife, ThemerUnlockEnvironment, ThemerUnlockPlatform;
    // Daily cards and fortune wheel.
    std::function<void()> CardsSpin, WheelTurnAfterWatchingAd;

    template <class R>
    std::optional<R> Ask(const std::function<R()>& hook, const char* name) {
        if (hook) return hook();
        NotWired(name);
        return std::nullopt;
    }
    template <class... A>
    void Call(const std::function<void(A...)>& hook, const char* name, A... args) {
        if (hook) {
            hook(args...);
        } else {
            NotWired(name);
        }
    }

private:
    void NotWired(const char* name);
    std::set<std::string> warned_;
};

}  // namespace bw
