#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Button;
class CanvasGroup;
class GameController;
class UIController;

// The level's pause and the Escape key. A level pauses on Escape, from its close control and when the game
// loses focus: the level's clock stops and the pause panel offers to go on or to go back to the gallery.
// Escape anywhere else backs out of the panel on top, through that panel's own back or close control.
class PauseMenu : public Component {
public:
    Ref<CanvasGroup> PAUSE;
    Ref<UIController> UI;
    Ref<GameController> GC;
    // Every panel's back or close control (the pause panel's resume among them); Escape presses the one that
    // is on top, that is, the one a tap could reach.
    std::vector<Ref<Button>> BackControls;

    bool IsPaused() const { return paused_; }
    // Only while a level is played.
    void Pause();
    void Resume();
    // The level's way back: what it earned so far is kept and saved.
    void LeaveToGallery();

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnEscape();

    bool paused_ = false;
    float timeScaleBeforePause_ = 1.0f;
};

}  // namespace bw
