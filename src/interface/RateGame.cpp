/*
 * Decides when to ask for a rating and carries the answer through. Once the records are loaded,
 * Init restores the stored answers; after that, returns to the gallery and the settings lead to
 * RestartShowRate, which keeps at most one ShowRate routine pending. RateApplication notes the
 * chosen stars and AcceptRating acts on them. The flags isRated and isNeverShowAgain silence the
 * prompt after levels, while requests from the settings do not look at isNeverShowAgain.
 */
#include "interface/RateGame.h"

#include "core/BuildSettings.h"
#include "core/GameController.h"
#include "core/StringConstants.h"
#include "interface/UIController.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/Services.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace bw {
namespace {

using SC = StringConstants;

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Saved at once, so the answer is not lost if the game ends soon afterwards.
void StorePreference(const char* key, bool on) {
    Preferences::SetInt(key, on ? 1 : 0);
    Preferences::Save();
}

}  // namespace

void RateGame::Start() { StartRoutine(InitOnceLoaded()); }

// The message carries the player's name, which arrives with the records.
Routine RateGame::InitOnceLoaded() {
    auto loaded = [] { return GameController::StatData_Current != nullptr; };
    co_await WaitUntil{loaded};
    Init();
}

void RateGame::Init() {
    // The conditional yields a temporary string whose life the reference extends to the end of
    // Init.
    const std::string& name = GameController::StatData_Current ? GameController::StatData_Current->PLAYERNAME
                                                               : std::string(SC::ToCompareDefaultName);
    const std::string who =
        name != SC::ToCompareDefaultName ? name + SC::MsgWithNameInitial : SC::MsgWithoutNameInitial;
    if (RateMessageTxt) RateMessageTxt->text = who + SC::RatingStr;
    SetActive(mainStarsPanel, false);
    SetActive(badFeedbadPanel, false);
    isRated = Preferences::GetInt(SC::RatedPrefStr, 0) == 1;
    isNeverShowAgain = Preferences::GetInt(SC::NeverAskPrefStr, 0) == 1;
    if (NeverAskAgainToggle) NeverAskAgainToggle->SetIsOnWithoutNotify(isNeverShowAgain);
    // Changes the flag in memory only; the stored preference stays as it was.
    if (GC && GC->NoCollectablesOrOffersDuringTesting) isRated = true;
}

// With RemindRatingCount at 3, the first two returns pass and the third asks, since 3 % 3 is 0;
// ShowRate then sets the count back to 0. The test for 0 comes first, which also avoids a division
// by zero.
void RateGame::CheckRateBoxAfterGameEnd() {
    if (isNeverShowAgain || isRated) return;
    ++ReturnToGalleryAfterGameCount;
    // A count of 0 never comes round; -1 comes round every time.
    const bool due = RemindRatingCount != 0 && ReturnToGalleryAfterGameCount % RemindRatingCount == 0;
    if (due) {
        RestartShowRate();
        return;
    }
    // When no prompt is due, one still waiting out its delay is cancelled and an open one is
    // hidden.
    ShowRateCR.Stop();
    SetActive(RaycastBlocker, false);
    SetActive(mainStarsPanel, false);
}

void RateGame::RateUsButton() {
    // Cleared in memory only; the stored answer stays until AcceptRating writes it again.
    isRated = false;
    RestartShowRate();
}

void RateGame::RateGameFromSettings() {
    if (!isRated) {
        RestartShowRate();
        return;
    }
    // Stopping the old routine keeps its close from cutting the new showing short: pressed again
    // after 2 s, the box stays until about 4.9 s.
    ShowAlreadyBoxCR.Stop();
    ShowAlreadyBoxCR = StartRoutine(AlreadyRatedBoxClose());
}

void RateGame::RestartShowRate() {
    ShowRateCR.Stop();
    ShowRateCR = StartRoutine(ShowRate());
}

Routine RateGame::AlreadyRatedBoxClose() {
    UI->OpenNormalPanel(AlreadyRatedPanel.Get());
    co_await WaitSeconds(kAlreadyRatedSeconds);
    UI->CloseNormalPanel(AlreadyRatedPanel.Get());
}

Routine RateGame::ShowRate() {
    co_await WaitSeconds(kShowDelaySeconds);
    ratedApp = 0;
    ReturnToGalleryAfterGameCount = 0;
    RateApplication(0);
    SetActive(mainStarsPanel, true);
    SetActive(RaycastBlocker, true);
    // Must follow RateApplication(0), which puts out the stars but never disables the button; a
    // star has to be chosen before accepting.
    if (acceptButton) acceptButton->interactable = false;
}

// A rate of 3 lights the stars at indices 0, 1 and 2 and puts out the rest; 0 puts out all.
void RateGame::RateApplication(int rate) {
    ratedApp = rate;
    if (rate >= 1 && acceptButton) acceptButton->interactable = true;
    for (int i = 0; i < static_cast<int>(starButton.size()); ++i) {
        if (!starButton[static_cast<size_t>(i)]) continue;
        for (Transform* child : starButton[static_cast<size_t>(i)]->transform().Children()) {
            child->gameObject().SetActive(i < rate);
        }
    }
}

void RateGame::AcceptRating() {
    if (ratedApp < kGoodRating) {
        ShowBadFeedbackPanel();
    } else {
        DisableAllElements();
        OpenStorePage();
    }
    isRated = true;
    StorePreference(SC::RatedPrefStr, true);
}

// The store application's page; where there is no store application (a desktop), its web page.
void RateGame::OpenStorePage() const {
    UrlOpener& opener = *Services::Get().urlOpener;
    if (opener.OpenURL(std::string(SC::GoToMarketLinkIniaitlsStr) + BuildSettings::ApplicationIdentifier)) return;
    if (!opener.OpenURL(std::string(SC::GoToLinkIniaitlsStr) + BuildSettings::ApplicationIdentifier)) {
        log::Warning("rating: the store page could not be opened");
    }
}

void RateGame::NeverAskAgain(bool EnableToggle) {
    isNeverShowAgain = EnableToggle;
    // Set without notifying, so that the toggle's change does not call back into this method.
    if (NeverAskAgainToggle) NeverAskAgainToggle->SetIsOnWithoutNotify(EnableToggle);
    StorePreference(SC::NeverAskPrefStr, EnableToggle);
}

void RateGame::ShowBadFeedbackPanel() {
    SetActive(mainStarsPanel, false);
    SetActive(badFeedbadPanel, true);
}

// Records no answer, so closing with RateLater leaves the reminder count running.
void RateGame::DisableAllElements() {
    SetActive(mainStarsPanel, false);
    SetActive(RaycastBlocker, false);
    SetActive(badFeedbadPanel, false);
}

}  // namespace bw
