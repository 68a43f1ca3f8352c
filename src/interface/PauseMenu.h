#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class CanvasGroup;
class GameController;
class UIController;

// The level's pause. A level pauses on Escape (when no box is open over it), from its close control and when
// the game loses focus: the level's clock stops and the pause panel offers to go on or to go back to the
// gallery.
class PauseMenu : public Component {
public:
    Ref<CanvasGroup> PAUSE;
    Ref<UIController> UI;
    Ref<GameController> GC;

    bool IsPaused() const { return paused_; }
    // Only while a level is played.
    void Pause();
    void Resume();
    // The level's way back: what it earned so far is kept and saved.
    void LeaveToGallery();

protected:
    void OnApplicationPause(bool paused) override;

private:
    bool paused_ = false;
    float timeScaleBeforePause_ = 1.0f;
};

}  // namespace bw
