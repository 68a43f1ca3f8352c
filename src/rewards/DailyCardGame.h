#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class AdmobManager;
class Camera;
class CanvasGroup;
class CardObj;
class GameController;
class GameObject;
class SoundManager;
class UIController;

// The once-a-day card game, on the root of the card view in front of the interface: a watched sponsor
// break spins five cards on their hinges for a random time; the player picks one without seeing the
// amounts, copies of all five turn over, the others vanish one by one, the chosen one flies to the front
// with a burst of coins, and its amount is paid and the day recorded.
class DailyCardGame : public Component {
public:
    std::vector<Ref<CardObj>> Cards;
    std::vector<Ref<GameObject>> CardGOs;
    Ref<GameObject> SpinButton, SelectCardText, CloseButton;
    Ref<AdmobManager> Admgr;
    Ref<SoundManager> SndMgr;
    Ref<GameController> GC;
    Ref<UIController> UI;
    Ref<Camera> Cam;
    RoutineHandle SpinCR, CardFlipAnimCR, DelayDisableCanvasesCR;
    int AmountToReward = 0;

    static constexpr int kCards = 5;
    static constexpr float kFieldOfView = 60.0f;
    static constexpr float kMinSpinSeconds = 2.3f;
    static constexpr float kMaxSpinSeconds = 3.5f;

    // The gallery's cards button: the card view in front of the interface, the cards hanging still.
    void OpenCardsPanel();
    // The panel's close control before a game: back to the interface alone.
    void CloseCardsPanel();
    // The spin control: a rewarded sponsor break, whose grant calls SpinCards.
    void ShowAdForCardSpin();
    void SpinCards();
    void SelectCard(CardObj& Card);

    void Update() override;

private:
    void OnPanelOpened();
    void LeaveCardView();
    Routine SpinCardCR();
    Routine CardFlipAnimate(Ref<CardObj> SelectedCard);
    Routine DelayDisableOtherCardCanvases(std::vector<Ref<CardObj>> cardcopies, Ref<CardObj> selected);
    void SetFacesTappable(bool tappable);
    void FlyCoinsFrom(glm::vec3 cardPosition);

    float interfaceFieldOfView_ = 0.0f;
    bool hiddenForBreak_ = false;
};

}  // namespace bw
