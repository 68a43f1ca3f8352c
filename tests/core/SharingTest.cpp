/*
 * Follows sharing, contacting and opening the privacy page from the tapped button to what reaches
 * the outside service. The services record what they are given and return a result the test
 * chooses, so one run can cover a cancelled share and then a successful one. The effects are then
 * checked in the coins, the panels, the notice text and the files of the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/BuildSettings.h"
#include "core/GameController.h"
#include "platform/services/MailtoUrl.h"
#include "platform/services/NullEmailComposer.h"
#include "platform/services/NullShareSheet.h"
#include "platform/services/NullUrlOpener.h"
#include "platform/services/Services.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

// Nothing leaves the machine: the headless game's share sheet, mail program and browser are the recording ones.
class SharingTest : public GameFixture {
protected:
    void SetUp() override {
        // The record has to be in the folder before StartAndLoad reads it. Its 100 coins are the
        // base for the sums below.
        folder.Write("StatData.json", R"({"PLAYERNAME":"MIA","SET_NAME":true,"COINS":100})");
        StartAndLoad();
        Advance(1.0);
    }
    // Reaches the recording class behind a service interface, so that a test can set its result
    // and read what it was sent. Services keeps ownership; the reference is good only while that
    // object lives.
    template <class Null, class Service>
    static Null& Recorder(const std::unique_ptr<Service>& service) {
        auto* null = dynamic_cast<Null*>(service.get());
        EXPECT_NE(null, nullptr);
        return *null;
    }
    float ShareButtonAlpha() const { return CanvasGroup::GroupAlpha(Object("ShareToFriendButton")); }
    std::string Notice() const { return controller().NoticeTxt->text; }
};

TEST_F(SharingTest, SharingPaysFiftyOnceAndTheShareButtonGoesForGood) {
    NullShareSheet& sheet = Recorder<NullShareSheet>(Services::Get().shareSheet);
    Tap("ShareToFriendButton");
    Advance(0.5);
    // The result is set before the tap because the tap is what asks the sheet.
    sheet.result = ShareSheet::kCancelled;
    Tap("ShareGameLinkButton");
    Advance(0.5);
    EXPECT_EQ(GameController::COINS, 100) << "a cancelled share pays nothing";
    EXPECT_EQ(ShareButtonAlpha(), 1.0f);

    sheet.result = ShareSheet::kShared;
    Tap("ShareGameLinkButton");
    Advance(0.7);
    // Two texts, since the cancelled attempt reached the sheet as well.
    ASSERT_EQ(sheet.texts.size(), 2u);
    EXPECT_EQ(sheet.texts.back(),
              std::string("Check out Brindlewick! I'm addicted to it! ") +
                  "https://play.google.com/store/apps/details?id=" + BuildSettings::ApplicationIdentifier);
    // The first successful share adds 50 to the 100 coins. The record is marked at the same time,
    // and that mark is what prevents a second payment.
    EXPECT_EQ(GameController::COINS, 150);
    EXPECT_EQ(ShareButtonAlpha(), 0.0f);
    EXPECT_EQ(CanvasGroup::GroupAlpha(Object("SHAREGAME")), 0.0f) << "the share form closes";
    EXPECT_EQ(CanvasGroup::GroupAlpha(Object("NOTICE")), 1.0f);
    EXPECT_EQ(Notice(), "Copied! Paste it to a friend.");
    EXPECT_EQ(ReadRecord("StatData.json")["SHARED_TO_FRIENDS_DONE"], true);

    // Shared again from wherever it can still be asked: confirmed, not paid.
    controller().ShareGameLink();
    Advance(0.5);
    EXPECT_EQ(GameController::COINS, 150);
    EXPECT_EQ(ReadRecord("StatData.json")["COINS"], 150);

    // The second start uses the same data folder, so the hidden button must come from the stored
    // mark and not from the state of the earlier run.
    StartAndLoad();
    Advance(1.0);
    EXPECT_EQ(ShareButtonAlpha(), 0.0f) << "gone after a restart too";
}

TEST_F(SharingTest, ContactAndPrivacyOpenTheMailProgramAndOurOwnPageAndAreLogged) {
    NullEmailComposer& mail = Recorder<NullEmailComposer>(Services::Get().emailComposer);
    NullUrlOpener& browser = Recorder<NullUrlOpener>(Services::Get().urlOpener);
    Tap("SettingsButton");
    Advance(0.5);
    Tap("ContactUsButton");
    EXPECT_EQ(mail.urls, std::vector<std::string>{MailtoUrl(BuildSettings::ContactEmail, "Brindlewick")});
    Tap("PrivacyPolicyButton");
    ASSERT_EQ(browser.urls.size(), 1u);
    const std::string page = browser.urls.front();
    ASSERT_TRUE(page.starts_with("file://")) << page;
    EXPECT_TRUE(std::filesystem::exists(page.substr(7))) << "the page ships with the game: " << page;

    // No mail program: the player is told where to write instead.
    mail.result = false;
    Tap("ContactUsButton");
    Advance(0.1);
    EXPECT_EQ(Notice(), std::string("Write to us at ") + BuildSettings::ContactEmail);

    // The controls' events reach the analytics file of the data folder, spaces made underscores.
    const std::string events = folder.Read("Analytics.jsonl");
    EXPECT_NE(events.find("\"Contact_Us_Button\""), std::string::npos) << events;
    EXPECT_NE(events.find("\"Privacy_Policy_Button\""), std::string::npos) << events;
    controller().FirebaseLogEvent("Watch Ad Button");
    // The file is read again because the text held in events was taken before this event was
    // logged. The quotes in the search make it match the whole name.
    EXPECT_NE(folder.Read("Analytics.jsonl").find("\"Watch_Ad_Button\""), std::string::npos);
}

}  // namespace
}  // namespace bw
