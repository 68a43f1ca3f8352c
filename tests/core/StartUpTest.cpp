/*
 * Covers the path from stored records to the first screen: which values a new, a returning and a
 * damaged record give, what is shown for them, and what is written back. It also covers the name
 * box, from the rules for a typed name to the stored capitals, and the wiring of the menu buttons.
 * Record files must be written before the game starts, because loading reads them.
 */
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

// There is no SetUp here, so each test can prepare the data folder or the display rate before it
// starts the game itself.
class StartUpTest : public GameFixture {};

TEST_F(StartUpTest, FirstStartShowsTheGalleryWithNewRecordTotals) {
    StartAndLoad();
    Advance(1.0);
    const Json dump = Dump();
    EXPECT_EQ(dump["gameState"], "MENU");
    EXPECT_EQ(dump["totals"]["COINS"], 100);
    EXPECT_EQ(dump["totals"]["LEVEL"], 0);
    EXPECT_EQ(dump["totals"]["CURRENTSCORE"], 0);
    const Json& ui = dump["interface"];
    EXPECT_EQ((*FindElement(ui, "CoinsText"))["text"], "100");
    // The level is shown one higher than it is stored: LEVEL 0 reads as "1", and LEVEL 2 in the
    // next test as "3".
    EXPECT_EQ((*FindElement(ui, "LevelText"))["text"], "1");
    EXPECT_EQ((*FindElement(ui, "GALLERY"))["alpha"], 1.0);
    EXPECT_EQ((*FindElement(ui, "FadeIn"))["alpha"], 1.0) << "the name box waits over the dimmed game";
    EXPECT_TRUE(Object("InitialNameBox").activeSelf());

    const Json stats = ReadRecord("StatData.json");
    ASSERT_TRUE(stats.is_object());
    EXPECT_EQ(stats["COINS"], 100);
    EXPECT_EQ(stats.begin().key(), "PLAYERNAME");
    // A first start writes the statistics but neither of these files. The first-start unlocks
    // exist in memory all the same, as palette entry 16 shows.
    EXPECT_FALSE(std::filesystem::exists(folder / "UnlocksData.json"));
    EXPECT_FALSE(std::filesystem::exists(folder / "UserCreatedData.json"));
    ASSERT_TRUE(GameController::UnlocksData_Current);
    EXPECT_TRUE(GameController::UnlocksData_Current->Palette_Unlocks[16]);
}

TEST_F(StartUpTest, ReturningPlayerKeepsTheNameAndStarsAreCappedAtNine) {
    // The 12 stars are over the limit and must be cut to 9 on screen, in memory and in the file.
    // The 14000 experience stays under the 15000 needed to leave level 2, so no level-up disturbs
    // the check.
    folder.Write("StatData.json",
                 R"({"PLAYERNAME":"ANNA","SET_NAME":true,"COINS":250,"LEVEL":2,"EXP":14000,"CURRENTSTARS":12})");
    StartAndLoad();
    Advance(3.5);
    EXPECT_EQ(GameController::COINS, 250);
    EXPECT_EQ(GameController::CURRENTSTARS, 9);
    const Json ui = Dump()["interface"];
    EXPECT_EQ((*FindElement(ui, "NameTxt"))["text"], "ANNA");
    EXPECT_EQ((*FindElement(ui, "LevelText"))["text"], "3");
    EXPECT_EQ((*FindElement(ui, "StarsCollectedTxt"))["text"], "9/9");
    EXPECT_FALSE(Object("InitialNameBox").activeSelf());
    EXPECT_TRUE(Object("AllStarsCollectedGlowBox").activeSelf());
    EXPECT_EQ(ReadRecord("StatData.json")["CURRENTSTARS"], 9);
}

TEST_F(StartUpTest, BrokenRecordIsKeptAsideAndTheGameStartsFresh) {
    // The closing brace is absent, so the text does not parse and even its readable 5 coins are
    // not used; the game starts with the default 100.
    folder.Write("StatData.json", "{\"COINS\": 5");
    StartAndLoad();
    EXPECT_EQ(GameController::COINS, 100);
    bool kept = false;
    // The end of the kept file's name is not fixed here, so the folder is searched by prefix.
    for (const std::string& name : folder.Files()) kept |= name.starts_with("StatData.json.corrupt-");
    EXPECT_TRUE(kept);
}

TEST_F(StartUpTest, FrameRateFollowsTheDisplayWithinThirtyToSixty) {
    // This is a static value that outlives the game, so it is put back at the end for the tests
    // that follow.
    const int before = Application::displayRefreshRate;
    // 120 is lowered to 60, 24 is raised to 30, and 50 lies within the range and is used as it is.
    for (auto [display, target] : {std::pair{120, 60}, {24, 30}, {50, 50}}) {
        Application::displayRefreshRate = display;
        StartGame();
        EXPECT_EQ(Application::targetFrameRate, target) << display;
    }
    Application::displayRefreshRate = before;
}

TEST_F(StartUpTest, NameBoxAcceptsOnlyRealNamesAndStoresThemInCapitals) {
    // Digits or spaces alone are refused, while a digit beside letters is accepted, and two
    // letters are enough.
    for (auto [name, valid] : {std::pair{"", false}, {"   ", false}, {"12345", false}, {"Ann1", true}, {"bo", true}}) {
        EXPECT_EQ(GameController::IsValidPlayerName(name), valid) << '"' << name << '"';
    }
    StartAndLoad();
    Advance(0.5);
    Tap("NameInput");
    app->Type("Ann1");
    // The button depends on the typed text, so time must pass for it to react before the tap.
    Advance(0.1);
    Tap("NameDoneButton");
    EXPECT_EQ(GameController::StatData_Current->PLAYERNAME, "ANN1");
    EXPECT_TRUE(GameController::StatData_Current->SET_NAME);
    Advance(3.5);
    EXPECT_FALSE(Object("InitialNameBox").activeSelf());
    EXPECT_EQ(ReadRecord("StatData.json")["PLAYERNAME"], "ANN1");
}

// Kept and shown without the spaces around it, in capitals by Unicode, at most twelve characters however
// many bytes they take.
TEST_F(StartUpTest, NamesAreTrimmedCutByCharactersAndCapitalisedInAnyAlphabet) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"  Bartholomew !!", "BARTHOLOMEW"},  // cut at twelve, then the space before "!" goes
        {"Zoë", "ZOË"},                       // Latin-1
        {"łukasz ŧ", "ŁUKASZ Ŧ"},             // Latin Extended-A
        {"σοφία", "ΣΟΦΊΑ"},                   // Greek, with the accented iota
        {"ёлка", "ЁЛКА"},                     // Cyrillic
        {"日本のねこ🎉", "日本のねこ🎉"},       // no case: kept as typed
        {"Ωmega ömega ñ1", "ΩMEGA ÖMEGA"},    // cut at twelve characters, not bytes
        {"\u3000Mia\u00A0", "MIA"},           // any Unicode space
    };
    // Trimming is needed on both sides of the cut. The two leading spaces must go first, or they
    // would use up two of the twelve places; "Bartholomew " is then exactly twelve characters, and
    // its last space goes after the cut.
    for (const auto& c : cases) EXPECT_EQ(GameController::PlayerNameFrom(c.typed), c.kept) << c.typed;
}

// The button says nothing about why it is off; the line under the name does.
TEST_F(StartUpTest, NameBoxSaysWhyItsButtonIsOff) {
    StartAndLoad();
    Advance(0.5);
    const Text& problem = *controller().NameProblemTxt;
    const Button& done = *controller().NameDoneButton;
    EXPECT_EQ(problem.text, "") << "an empty box has its own hint";
    Tap("NameInput");
    for (const char* typed : {"12345", "   "}) {
        controller().InitialNameInput->SetText(typed);
        Advance(0.1);
        // The wording of the message is left open; what matters is that the button is off and some
        // reason is shown.
        EXPECT_FALSE(done.interactable) << typed;
        EXPECT_NE(problem.text, "") << typed;
    }
    // The field is emptied so that the spaces from the last round do not become part of the typed
    // name.
    controller().InitialNameInput->SetText("");
    app->Type("Zoë 日本");
    Advance(0.1);
    EXPECT_TRUE(done.interactable);
    EXPECT_EQ(problem.text, "");
    Tap("NameDoneButton");
    EXPECT_EQ(controller().NameTxt->text, "ZOË 日本");
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// Every menu control is wired to the live scene, not to what built it.
TEST_F(StartUpTest, MenuButtonsOpenAndCloseTheirPanels) {
    // With the name already set, the name box stays away and cannot cover the menu.
    folder.Write("StatData.json", R"({"PLAYERNAME":"ANNA","SET_NAME":true})");
    StartAndLoad();
    Advance(3.5);
    const struct {
        const char* open;
        const char* panel;
        const char* close;
    } cases[] = {
        {"DailyTasksButton", "DAILYTASKS", "DailyTasksOkButton"},
        {"SettingsButton", "SETTINGS", "SETTINGSCloseButton"},
        {"StarChestButton", "STARCHESTBOX", "STARCHESTBOXCloseButton"},
        {"ShareToFriendButton", "SHAREGAME", "SHAREGAMECloseButton"},
    };
    for (const auto& c : cases) {
        Tap(c.open);
        Advance(3.5);
        EXPECT_EQ(CanvasGroup::GroupAlpha(Object(c.panel)), 1.0f) << c.open;
        // Each panel is closed before the next row opens its own, so one row does not depend on
        // another.
        Tap(c.close);
        Advance(1.0);
        EXPECT_EQ(CanvasGroup::GroupAlpha(Object(c.panel)), 0.0f) << c.close;
    }
}

}  // namespace
}  // namespace bw
