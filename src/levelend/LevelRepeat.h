#pragma once
#include "platform/render/Texture.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Button;
class CanvasGroup;
class GameController;
class RawImage;
class Seams;
class SoundManager;
class Text;
class UIController;

// The offer, after a toy's first completion, to play it again at double size: shows what would be
// replayed, counts down from kCountdownStart and goes on to the summary unless the offer is taken.
class LevelRepeat : public Component {
public:
    Ref<GameController> GC;
    Ref<SoundManager> Snd;
    // Stands in for the spawn manager, whose current mode, toy and icon are replayed.
    Ref<Seams> Spw;
    Ref<Text> CountdownNumber;
    Ref<CanvasGroup> SoapGroup, ToyGroup;
    Ref<RawImage> ToyX1, ToyX2;
    RoutineHandle TimerTextCR;
    Ref<Button> RepeatButton;

    static constexpr int kCountdownStart = 9;
    static constexpr float kRepeatButtonLockSeconds = 1.0f;
    static constexpr int kSoapMode = 0;

    // mode: the game mode played; icon: the toy's picture for the other modes (may be null).
    void StartLevelCompleteDialogue(int mode, TexturePtr icon);
    Routine DelayedAllowRepeatButton();
    Routine TimerText();
    // The grant of the offer: replays the same toy at double size.
    void ReplayGameDoubleSizeToy();
    // The spawn manager's game mode; soap when the spawn manager cannot say.
    int CurrentMode() const;

private:
    void ShowCount(int count);
    void SpawnDoubleSize();
    UIController* UI() const;
};

}  // namespace bw
