#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/DirectPlay.h"
#include "core/GameController.h"
#include "core/StringConstants.h"
#include "customise/DefaultToyButton.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "interface/TipPointer.h"
#include "interface/TutorialManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

using SC = StringConstants;

const std::vector<std::string> kAllKeys{
    SC::WelcomeGallery_Pref_Shown_Str,  SC::MakeNewToy_Pref_Shown_Str,          SC::ChooseToy_Pref_Shown_Str,
    SC::HowToPaint_Pref_Shown_Str,      SC::GamePlay_V_Pref_Shown_Str,          SC::GamePlay_H_Pref_Shown_Str,
    SC::GamePlay_Switch_Pref_Shown_Str, SC::GamePlay_SlideKnife_Pref_Shown_Str, SC::GamePlay_EndGame_Pref_Shown_Str};

// A new player with the tips on, who does what the tips show.
class TutorialTest : public GameFixture {
protected:
    TutorialTest() { withTips = true; }

    TutorialManager& tips() const { return *Object("GameController").GetComponent<TutorialManager>(); }

    // The names of the steps whose panels are open.
    std::vector<std::string> OpenSteps() const {
        std::vector<std::string> open;
        const TutorialManager& t = tips();
        for (const Ref<CanvasGroup>& panel : {t.WelcomeToGalleryCG, t.CreateNewCG, t.ChooseToyCG, t.HowToPaintCG,
                                              t.PlayAfterPaintingCG, t.GamePlay_V_CG, t.GamePlay_H_CG,
                                              t.GamePlay_Switch_CG, t.GamePlay_SlideKnife_CG, t.GamePlay_EndGame_CG}) {
            if (t.IsShowing(panel.Get())) open.push_back(panel->gameObject().name);
        }
        return open;
    }

    // A named player who has seen the gallery's welcome, on the first toy of a mode, its tips about to open.
    bool StartNamedPlayersFirstLevel(GameModes mode) {
        folder.Write("StatData.json", R"({"PLAYERNAME":"PIP","SET_NAME":true})");
        Preferences::SetInt(SC::WelcomeGallery_Pref_Shown_Str, 1);
        Preferences::Save();
        StartAndLoad();
        Advance(1.5);
        if (!StartToyLevel({mode, 0})) return false;
        Advance(3.0);
        return true;
    }

    // The one hand on screen now; fails the test when there is none or more than one.
    const TipPointer* VisibleHand() const {
        std::vector<const TipPointer*> shown;
        for (const TipPointer* hand : app->engine().scene().FindObjectsOfType<TipPointer>()) {
            if (CanvasGroup::GroupAlpha(hand->gameObject()) > 0.5f) shown.push_back(hand);
        }
        EXPECT_EQ(shown.size(), 1u) << "one hand shows the player where to go";
        return shown.empty() ? nullptr : shown.front();
    }

    // Where the hand's tip touches, in screen pixels.
    static glm::vec2 OnScreen(const TipPointer& hand) {
        glm::vec2 point{0.0f};
        EXPECT_TRUE(hand.TargetPoint(point));
        const auto& rect = static_cast<const RectTransform&>(hand.transform());
        return point * (rect.WorldRect().size().x / rect.CanvasRect().size().x);
    }

    // A tap on the control the hand points at, or a touch on the thing in the scene beside it.
    void TapWhatTheHandShows() {
        const TipPointer* hand = VisibleHand();
        ASSERT_NE(hand, nullptr);
        if (hand->Target) {
            Tap(hand->Target->gameObject().name);
            Advance(0.5);  // the step before closes
            return;
        }
        const glm::vec2 at = OnScreen(*hand);
        app->PointerDown(at);
        Advance(kFrame);
        app->PointerUp(at);
        Advance(0.5);
    }

    // From the hand on the knife, a slow slide across the screen.
    void SlideTheKnife() {
        const TipPointer* hand = VisibleHand();
        ASSERT_NE(hand, nullptr);
        ASSERT_TRUE(hand->WorldTarget) << "the slide step points at the knife in the scene";
        // From the knife, or just above it where the knife lies under a control.
        glm::vec2 from = OnScreen(*hand);
        const EventSystem& events = *EventSystem::Current();
        while (events.RaycastTop(from) != nullptr && from.y < static_cast<float>(Application::screenSize.y)) {
            from.y += 20.0f;
        }
        app->PointerDown(from);
        Advance(kFrame);
        for (int i = 1; i <= 20; ++i) {
            app->PointerMove(from + glm::vec2(8.0f * static_cast<float>(i), 0.0f));
            Advance(kFrame);
        }
        app->PointerUp(from + glm::vec2(160.0f, 0.0f));
        Advance(0.5);
    }

    void BeNamed() {
        TapWhenShown("NameInput");
        app->Type("Pip");
        Advance(kFrame * 3);
        TapWhenShown("NameDoneButton");
        // A player reads the welcome a moment; the colours chosen while the game starts are behind by then.
        Advance(2.0);
    }

    // The keys the tutorial wrote as seen, in order.
    static std::vector<std::string> KeysSeen(const LogCapture& log) {
        std::vector<std::string> keys;
        for (const std::string& line : log.Lines()) {
            const size_t at = line.find("tutorial: Tut_");
            if (at != std::string::npos && line.ends_with(" = 1")) {
                keys.push_back(line.substr(at + 10, line.size() - at - 14));
            }
        }
        return keys;
    }

    static int Stored(const std::string& key) { return Preferences::GetInt(key, -1); }
};

TEST_F(TutorialTest, NewPlayerFollowsTheTipsFromTheNameToTheEndOfTheFirstLevelAndNeverSeesThemAgain) {
    LogCapture log;
    StartAndLoad();
    BeNamed();
    ASSERT_EQ(OpenSteps(), std::vector<std::string>{"WelcomeToGallery"});
    // "Tap anywhere to go on."
    Tap("WelcomeCard");
    Advance(0.6);  // the welcome closes
    ASSERT_EQ(OpenSteps(), std::vector<std::string>{"CreateNew"});
    TapWhatTheHandShows();  // the new-toy control
    Advance(0.5);
    ASSERT_EQ(OpenSteps(), std::vector<std::string>{"ChooseToy"});
    TapWhatTheHandShows();  // a free toy
    Advance(2.5);           // the toy flies in and the camera eases into the painting view
    ASSERT_EQ(OpenSteps(), std::vector<std::string>{"HowToPaint"});
    TapWhatTheHandShows();  // another colour
    ASSERT_EQ(OpenSteps(), std::vector<std::string>{"PlayAfterPainting"});
    TapWhatTheHandShows();  // the toy, which takes the paint
    EXPECT_TRUE(SpawnManager::Instance->SaveIfModified) << "painted";
    ASSERT_TRUE(OpenSteps().empty());
    Advance(1.0);           // the play control unlocks
    TapWhatTheHandShows();  // Play
    Advance(3.0);           // the level is readied
    ASSERT_EQ(OpenSteps(), std::vector<std::string>{"GamePlay_SlideKnife"});
    SlideTheKnife();
    EXPECT_TRUE(OpenSteps().empty());
    EXPECT_EQ(CanvasGroup::GroupAlpha(tips().InGameOfferButtonsCG->gameObject()), 1.0f) << "no step left open";

    // The rest of the level, cut by the finger; a soap level ends with its last layer.
    AutoplayBot& bot = *app->engine().scene().CreateObject("Cutter")->AddComponent<AutoplayBot>();
    bot.CutCurrentLevel(*app);
    for (double t = 0.0; t < 300.0 && !bot.Done(); t += 0.5) Advance(0.5);
    ASSERT_TRUE(bot.Done());
    ASSERT_TRUE(bot.results().front().finished) << bot.results().front().failure;
    EXPECT_TRUE(OpenSteps().empty());
    LeaveTheLevelEnd();

    // Each step of a soap level written once, in the order the player met them; the finish control and its
    // tip come once the bar is past 30 %.
    EXPECT_EQ(KeysSeen(log),
              (std::vector<std::string>{SC::WelcomeGallery_Pref_Shown_Str, SC::MakeNewToy_Pref_Shown_Str,
                                        SC::ChooseToy_Pref_Shown_Str, SC::HowToPaint_Pref_Shown_Str,
                                        SC::GamePlay_SlideKnife_Pref_Shown_Str, SC::GamePlay_EndGame_Pref_Shown_Str}));
    Preferences::Reload();
    for (const std::string& key : KeysSeen(log)) EXPECT_EQ(Stored(key), 1) << key;

    // The next start: the same way through shows no tip.
    LogCapture again;
    StartAndLoad();
    Advance(1.0);
    EXPECT_TRUE(OpenSteps().empty());
    TapWhenShown("NewToyButton");
    Advance(0.5);
    EXPECT_TRUE(OpenSteps().empty());
    TapWhenShown(AutoplayBot::ToyForLevel(GameModes::Soap, 0)->gameObject().name);
    Advance(2.5);
    EXPECT_TRUE(OpenSteps().empty());
    TapWhenShown("PlayAfterPaintBtn");
    Advance(3.0);
    EXPECT_TRUE(OpenSteps().empty());
    EXPECT_TRUE(KeysSeen(again).empty());
}

// A plastic level asks for the upright moves, then the switch, then the flat moves, then the slide; a hand on
// the controls shows each with the knife itself meanwhile.
TEST_F(TutorialTest, PlasticLevelTeachesEveryKnifeMoveOneAfterAnother) {
    LogCapture log;
    ASSERT_TRUE(StartNamedPlayersFirstLevel(GameModes::Plastic));
    ASSERT_EQ(OpenSteps(), std::vector<std::string>{"GamePlay_V"});
    KnifeControl& knife = *SpawnManager::Instance->Knife;
    const glm::vec3 before = knife.transform().position();
    bool shown = false;
    for (int i = 0; i < 40 && !shown; ++i) {
        Advance(0.05);
        shown = glm::distance(knife.transform().position(), before) > 0.05f;
    }
    EXPECT_TRUE(shown) << "the finger's presses move the knife while the tip is open";
    EXPECT_TRUE(KeysSeen(log).empty()) << "the finger's own moves close no tip";

    const char* steps[] = {"GamePlay_Switch", "GamePlay_H", "GamePlay_SlideKnife"};
    for (const char* next : steps) {
        TapWhatTheHandShows();
        Advance(0.7);  // a switch counts once the knife has settled after the level's start
        EXPECT_EQ(OpenSteps(), std::vector<std::string>{next});
    }
    SlideTheKnife();
    EXPECT_TRUE(OpenSteps().empty());

    // Cut until the finish control comes with its tip, then Finish, where the hand points.
    AutoplayBot* bot = app->engine().scene().CreateObject("Cutter")->AddComponent<AutoplayBot>();
    bot->CutCurrentLevel(*app);
    for (double t = 0.0; t < 120.0 && !tips().IsShowing(tips().GamePlay_EndGame_CG.Get()); t += kFrame) Advance(kFrame);
    ASSERT_TRUE(tips().IsShowing(tips().GamePlay_EndGame_CG.Get()));
    app->engine().scene().Destroy(&bot->gameObject());
    Advance(0.5);
    TapWhatTheHandShows();
    EXPECT_EQ(GameController::gameState, GameState::LEVELCOMPLETE);
    EXPECT_TRUE(OpenSteps().empty());
    EXPECT_EQ(KeysSeen(log),
              (std::vector<std::string>{SC::GamePlay_V_Pref_Shown_Str, SC::GamePlay_Switch_Pref_Shown_Str,
                                        SC::GamePlay_H_Pref_Shown_Str, SC::GamePlay_SlideKnife_Pref_Shown_Str,
                                        SC::GamePlay_EndGame_Pref_Shown_Str}));
}

// Slime is cut only upright: no switch is offered, so its tip and the flat knife's are left for a toy that has them.
TEST_F(TutorialTest, UprightOnlyLevelSkipsTheSwitchAndFlatKnifeTips) {
    LogCapture log;
    ASSERT_TRUE(StartNamedPlayersFirstLevel(GameModes::Slime));
    ASSERT_EQ(OpenSteps(), std::vector<std::string>{"GamePlay_V"});
    TapWhatTheHandShows();
    Advance(0.7);
    EXPECT_EQ(OpenSteps(), std::vector<std::string>{"GamePlay_SlideKnife"});
    SlideTheKnife();
    EXPECT_TRUE(OpenSteps().empty());
    EXPECT_EQ(KeysSeen(log),
              (std::vector<std::string>{SC::GamePlay_V_Pref_Shown_Str, SC::GamePlay_SlideKnife_Pref_Shown_Str}));
}

// Off marks all nine steps seen and closes an open one; on clears all nine and greets the player again.
TEST_F(TutorialTest, TipsSwitchWritesEveryKeyOffAndClearsThemOn) {
    StartAndLoad();
    BeNamed();
    ASSERT_EQ(OpenSteps(), std::vector<std::string>{"WelcomeToGallery"});
    Tap("WelcomeCard");
    Advance(0.6);
    Tap("SettingsButton");
    Tap("TipsToggle");
    EXPECT_FALSE(tips().TipsEnabled);
    EXPECT_TRUE(OpenSteps().empty());
    Preferences::Reload();
    for (const std::string& key : kAllKeys) EXPECT_EQ(Stored(key), 1) << key;
    EXPECT_EQ(Stored(SC::TipStr), 0);

    Tap("TipsToggle");
    EXPECT_TRUE(tips().TipsEnabled);
    Preferences::Reload();
    for (const std::string& key : kAllKeys) EXPECT_EQ(Stored(key), 0) << key;
    EXPECT_EQ(Stored(SC::TipStr), 1);
    Tap("SETTINGSCloseButton");
    Advance(0.6);
    EXPECT_EQ(OpenSteps(), std::vector<std::string>{"WelcomeToGallery"}) << "from the beginning, at once";
}

}  // namespace
}  // namespace bw
