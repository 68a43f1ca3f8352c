/*
 * Plays short glass levels to their end and back to the gallery, and checks when the rating prompt
 * opens and what each answer leads to. Levels are ended directly rather than cut, since it is the
 * return to the gallery that is counted. Answers are followed into the opened links, the feedback
 * panel and the stored preferences, and then through a new start of the game. The count of returns
 * carries over from one level to the next within a test, so the number of levels played matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DirectPlay.h"
#include "core/BuildSettings.h"
#include "core/GameController.h"
#include "core/StringConstants.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "interface/RateGame.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/NullUrlOpener.h"
#include "platform/services/Services.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

class RatingTest : public GameFixture {
protected:
    void SetUp() override {
        folder.Write("StatData.json", R"({"PLAYERNAME":"MIA","SET_NAME":true,"COINS":100})");
        Start();
    }
    // Serves as the first start and, when a test calls it again, as a restart that has to pick up
    // what was stored.
    void Start() {
        StartAndLoad();
        Advance(1.0);
    }
    // Looked up on each call, so that after a restart a test gets the prompt of the game now
    // running.
    RateGame& rating() const { return *Object("RatingPrompt").GetComponent<RateGame>(); }
    bool PromptShown() const { return Object("RateStarsPanel").activeInHierarchy(); }

    // A glass level from its start to the level's end, then through its end screens back to the gallery.
    void PlayALevelAndGoBack() {
        ASSERT_TRUE(StartToyLevel({GameModes::GlassCeramic, 0}));
        // Waits until the knife can cut, but for 600 frames at most, so a level that never gets
        // ready cannot hang the test.
        for (int i = 0; i < 600 && !SpawnManager::Instance->Knife->canCut; ++i) Advance(kFrame);
        controller().BeginLevelCompleteProcess();
        EXPECT_TRUE(controller().confettiBurstParticles->isPlaying());
        EXPECT_TRUE(controller().levelCompleteParticles->isPlaying());
        LeaveTheLevelEnd();
        // The extra 0.1 s takes the check past the prompt's delay.
        Advance(RateGame::kShowDelaySeconds + 0.1);
    }
    // The returns to the gallery after which the prompt was open, counted from 1.
    std::vector<int> PromptsOver(int returns) {
        std::vector<int> shown;
        for (int i = 1; i <= returns; ++i) {
            PlayALevelAndGoBack();
            if (!PromptShown()) continue;
            shown.push_back(i);
            // Puts the prompt off so that it is out of the way of the next level. A result of {3}
            // therefore means that returns 1 and 2 passed without it.
            Tap("RateLaterButton");
        }
        return shown;
    }
};

TEST_F(RatingTest, PromptComesEveryThirdReturnWithThePlayersNameAndNeedsAStarToAccept) {
    ASSERT_EQ(rating().RemindRatingCount, 3);
    EXPECT_EQ(PromptsOver(3), std::vector<int>{3});
    // The prompt was already put off inside PromptsOver, but its text stays readable. The name
    // comes from the record written in SetUp.
    EXPECT_EQ(rating().RateMessageTxt->text, std::string("MIA , you") + StringConstants::RatingStr);
    // Played one by one because PromptsOver would close the prompt, which has to stay open for the
    // stars below.
    PlayALevelAndGoBack();
    PlayALevelAndGoBack();
    PlayALevelAndGoBack();
    ASSERT_TRUE(PromptShown()) << "the count starts again when the prompt opens";
    EXPECT_FALSE(Tappable("RateAcceptButton")) << "no rating before a star is chosen";
    Tap("RateStar2");
    // Choosing a star fills the stars up to it: 2 is filled and 3 stays empty.
    EXPECT_TRUE(Object("RateStar2").transform().Find("Filled")->gameObject().activeSelf());
    EXPECT_FALSE(Object("RateStar3").transform().Find("Filled")->gameObject().activeSelf());
    EXPECT_TRUE(Tappable("RateAcceptButton"));
}

TEST_F(RatingTest, EscapePutsThePromptOffAsLaterDoes) {
    for (int i = 0; i < 3; ++i) PlayALevelAndGoBack();
    ASSERT_TRUE(PromptShown());
    std::string error;
    ASSERT_TRUE(app->Key("Escape", error)) << error;
    Advance(1.0);
    EXPECT_FALSE(PromptShown());
    // Putting the prompt off starts a new count, so it takes three more returns to bring it back.
    for (int i = 0; i < 3; ++i) PlayALevelAndGoBack();
    EXPECT_TRUE(PromptShown()) << "put off, not answered for good";
}

// However the player answers for good, the prompt stops after levels, also after a restart.
TEST_F(RatingTest, ARatingOrNeverAskAgainStopsThePromptAndIsKept) {
    // One way of answering: the controls tapped in order, whether the store page or the feedback
    // panel should open, and the preference that should then hold 1.
    struct Case {
        const char* name;
        std::vector<const char*> taps;
        bool storePage;
        bool feedback;
        const char* key;
    };
    const Case cases[] = {
        {"five stars", {"RateStar5", "RateAcceptButton"}, true, false, StringConstants::RatedPrefStr},
        {"two stars", {"RateStar2", "RateAcceptButton"}, false, true, StringConstants::RatedPrefStr},
        {"never ask again", {"NeverAskAgainToggle", "RateLaterButton"}, false, false, StringConstants::NeverAskPrefStr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& browser = dynamic_cast<NullUrlOpener&>(*Services::Get().urlOpener);
        // Links opened in an earlier pass would spoil the exact comparison below, which expects
        // one link or none.
        browser.urls.clear();
        PlayALevelAndGoBack();
        PlayALevelAndGoBack();
        PlayALevelAndGoBack();
        ASSERT_TRUE(PromptShown());
        for (const char* control : c.taps) Tap(control);
        EXPECT_EQ(browser.urls, c.storePage
                                    ? std::vector<std::string>{std::string(StringConstants::GoToMarketLinkIniaitlsStr) +
                                                               BuildSettings::ApplicationIdentifier}
                                    : std::vector<std::string>{});
        EXPECT_EQ(Object("RateFeedbackPanel").activeSelf(), c.feedback);
        EXPECT_FALSE(PromptShown());
        // Reading the preferences anew shows that the answer was saved and not just held in
        // memory.
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt(c.key, 0), 1);

        Start();
        // Three returns would normally bring the prompt once, so an empty list shows that the
        // answer outlived the restart.
        EXPECT_TRUE(PromptsOver(3).empty());
        // The settings' control still asks, or says the game was rated already.
        Tap("SettingsButton");
        Tap("RateUsButton");
        Advance(RateGame::kShowDelaySeconds + 0.1);
        // After "never ask again" the game is not rated, so the prompt opens straight away. After
        // a rating it stays closed until the notice's button is tapped.
        EXPECT_EQ(PromptShown(), !rating().isRated);
        // Rated already: the notice says so, and the player may rate again from it.
        if (rating().isRated) Tap("RateAgainButton");
        Advance(RateGame::kShowDelaySeconds + 0.1);
        EXPECT_TRUE(PromptShown());
        Tap("RateLaterButton");
        Tap("SETTINGSCloseButton");
        Advance(3.0);

        // Both answers are removed and saved before the restart, so the next case begins with a
        // player who has not answered yet.
        Preferences::DeleteKey(StringConstants::RatedPrefStr);
        Preferences::DeleteKey(StringConstants::NeverAskPrefStr);
        Preferences::Save();
        Start();
    }
}

}  // namespace
}  // namespace bw
