#pragma once
#include <vector>

#include "core/links/RatingPrompt.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Button;
class CanvasGroup;
class GameController;
class GameObject;
class Text;
class Toggle;
class UIController;

// Asks the player now and then, after a level, to rate the game with one to five stars; also on request
// from the settings. Four or five stars open the game's store page, one to three a feedback panel; either
// way the game counts as rated and stops asking after levels. Never-ask-again stops the asking too. Both
// answers are kept in the preferences "isAppRated" and "NeverAskRating".
class RateGame : public Component, public RatingPrompt {
public:
    static constexpr int kStars = 5;
    static constexpr int kGoodRating = 4;
    static constexpr float kShowDelaySeconds = 0.5f;
    static constexpr float kAlreadyRatedSeconds = 2.9f;

    Ref<UIController> UI;
    // Its testing flag NoCollectablesOrOffersDuringTesting counts the game as rated.
    Ref<GameController> GC;
    // The prompt opens at every RemindRatingCount-th return to the gallery; 0 never, -1 every time.
    int RemindRatingCount = 3;
    Ref<GameObject> RaycastBlocker;
    std::vector<Ref<Button>> starButton;  // one to five; each star's filled look is its children
    Ref<GameObject> mainStarsPanel;
    Ref<CanvasGroup> AlreadyRatedPanel;
    Ref<Button> acceptButton;
    Ref<GameObject> badFeedbadPanel;
    Ref<Text> RateMessageTxt;
    Ref<Toggle> NeverAskAgainToggle;

    int ratedApp = 0;
    int ReturnToGalleryAfterGameCount = 0;
    bool isRated = false;
    bool isNeverShowAgain = false;
    RoutineHandle ShowRateCR, ShowAlreadyBoxCR;

    // Builds the message from the player's name and reads the stored answers; needs the loaded records.
    void Init();
    void CheckRateBoxAfterGameEnd() override;
    void RateUsButton();
    void RateGameFromSettings();
    Routine ShowRate();
    Routine AlreadyRatedBoxClose();
    void RateApplication(int rate);
    void AcceptRating();
    void NeverAskAgain(bool EnableToggle);
    void ShowBadFeedbackPanel();
    void DisableAllElements();
    void CloseBadFeedbackPanel() { DisableAllElements(); }
    void CloseThroughRaycastBlocker() { DisableAllElements(); }
    void RateLater() { DisableAllElements(); }

protected:
    void Start() override;

private:
    Routine InitOnceLoaded();
    void RestartShowRate();
    void OpenStorePage() const;
};

}  // namespace bw
