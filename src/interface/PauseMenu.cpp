#include "interface/PauseMenu.h"

#include "core/GameController.h"
#include "interface/UIController.h"
#include "platform/time/Time.h"

namespace bw {

void PauseMenu::OnApplicationPause(bool paused) {
    // Coming back leaves the pause panel up: the player goes on when ready.
    if (paused) Pause();
}

void PauseMenu::Pause() {
    if (paused_ || GameController::gameState != GameState::GAME) return;
    paused_ = true;
    timeScaleBeforePause_ = Time::timeScale;
    Time::timeScale = 0.0f;
    UI->OpenNormalPanel(PAUSE.Get());
}

void PauseMenu::Resume() {
    if (!paused_) return;
    paused_ = false;
    Time::timeScale = timeScaleBeforePause_;
    UI->CloseNormalPanel(PAUSE.Get());
}

void PauseMenu::LeaveToGallery() {
    Resume();
    GC->LeaveLevelToGallery();
}

}  // namespace bw
