// Sharing the game once for coins, writing to the makers, the privacy page and the analytics events.
#include <algorithm>

#include "core/GameController.h"
#include "core/MyUtils.h"
#include "core/StringConstants.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace bw {
namespace {

constexpr const char* kShareSubject = "Check out Brindlewick! I'm addicted to it!";
constexpr const char* kMailSubject = "Brindlewick";
constexpr const char* kMailChooserTitle = "Choose an app to send email to Ollamark Studio";
constexpr const char* kSharedNotice = "Copied! Paste it to a friend.";

}  // namespace

void GameController::ShareGameLink() {
    // The local share form copies the message to the clipboard: the subject and the store link after it.
    const std::string link = std::string(StringConstants::GoToLinkIniaitlsStr) + BuildSettings::ApplicationIdentifier;
    Services::Get().shareSheet->Share(std::string(kShareSubject) + " " + link,
                                      [self = Ref<GameController>(this)](int result) {
                                          if (self) self->AwardCoinsForSharing(result);
                                      });
}

void GameController::AwardCoinsForSharing(int result) {
    if (result != ShareSheet::kShared) return;
    ShowNotice(kSharedNotice);
    // The button is gone once the reward is paid; a share from somewhere else pays nothing more.
    if (!StatData_Current || StatData_Current->SHARED_TO_FRIENDS_DONE) return;
    UI->CloseNormalPanel(SHAREGAME.Get());
    Snd->PlayOneShot(Snd->ShareGameCoinsAward);
    UpdateCoins(COINS + kShareReward);
    StatData_Current->SHARED_TO_FRIENDS_DONE = true;
    SaveStatData();
    MyUtils::DisableCG(ShareToFriendButton.Get());
}

bool GameController::ContactByEmail() {
    log::Info(std::string("e-mail: ") + kMailChooserTitle);
    if (Services::Get().emailComposer->Compose(BuildSettings::ContactEmail, kMailSubject)) return true;
    log::Warning(std::string("e-mail: no mail program opened for ") + BuildSettings::ContactEmail);
    ShowNotice(std::string("Write to us at ") + BuildSettings::ContactEmail);
    return false;
}

void GameController::VisitPrivacyPolicy() {
    if (!Services::Get().urlOpener->OpenURL(PrivacyPolicyURL)) ShowNotice("The privacy page could not be opened");
}

void GameController::FirebaseLogEvent(const std::string& NameOfElementToLog) {
    std::string name = NameOfElementToLog;
    std::replace(name.begin(), name.end(), ' ', '_');
    Services::Get().analytics->LogEvent(name);
}

void GameController::ShowNotice(const std::string& text) {
    if (!NOTICE) return;
    if (NoticeTxt) NoticeTxt->text = text;
    UI->OpenNormalPanel(NOTICE.Get());
    Notice_CR.Stop();
    Notice_CR = StartRoutine(CloseNoticeLater());
}

Routine GameController::CloseNoticeLater() {
    co_await WaitSeconds(kNoticeSeconds);
    UI->CloseNormalPanel(NOTICE.Get());
}

}  // namespace bw
