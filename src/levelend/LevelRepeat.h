#pragma once
#include "core/links/Link.h"
#include "core/links/RepeatOffer.h"
#include "core/links/Spawner.h"
#include "platform/render/Texture.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Button;
class CanvasGroup;
class GameController;
class RawImage;
class SoundManager;
class Text;
class UIController;

// The offer, after a toy's first completion, to play it again at double size: shows what would be
// replayed, counts down from kCountdownStart and goes on to the summary unless the offer is taken.
class LevelRepeat : public Component, public RepeatOffer, public HasLinks {
public:
    Ref<GameController> GC;
    Ref<SoundManager> Snd;
    Ref<UIController> UI;
    // The spawn manager, whose current mode, toy and icon are replayed.
    Link<Spawner> Spw;
    Ref<Text> CountdownNumber;
    Ref<CanvasGroup> SoapGroup, ToyGroup;
    Ref<RawImage> ToyX1, ToyX2;
    RoutineHandle TimerTextCR;
    Ref<Button> RepeatButton;

    static constexpr int kCountdownStart = 9;
    static constexpr float kRepeatButtonLockSeconds = 1.0f;

    // mode: the game mode played; icon: the toy's picture for the other modes (may be null).
    void StartLevelCompleteDialogue(GameModes mode, TexturePtr icon) override;
    void StopCountdown() override;
    Routine DelayedAllowRepeatButton();
    Routine TimerText();
    // The grant of the offer: replays the same toy at double size.
    void ReplayGameDoubleSizeToy();

    void ListLinks(LinkCheck& check) const override;

private:
    void ShowCount(int count);
    void SpawnDoubleSize();
};

}  // namespace bw
