#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/InterfaceCheck.h"
#include "app/ScreenTour.h"
#include "core/GameController.h"
#include "platform/core/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Services.h"
#include "platform/ui/RectTransform.h"
#include "rewards/AdmobManager.h"
#include "rewards/SponsorBreakAds.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

struct WindowSize {
    int width;
    int height;
};

// A new player's game on a window of the given size, with the sponsor breaks, the banner and the tips drawn.
class ScreenTourTest : public GameFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    ScreenTourTest() { withTips = true; }
    void StartOnWindow() {
        StartGameOnWindow(GetParam().width, GetParam().height);
        Services::Get().ads = std::make_unique<SponsorBreakAds>();
        AdmobManager::instance->ShowBanner();
    }
    std::vector<std::string> Problems() const { return CheckInterfaceLayout(app->engine().scene()); }
};

// Every screen and box a player reaches keeps its controls on the screen, above the banner and apart.
TEST_P(ScreenTourTest, EveryScreenLaysItsControlsOutOnScreenAboveTheBannerAndApart) {
    StartOnWindow();
    std::map<std::string, std::vector<std::string>> problems;
    std::vector<std::string> seen;
    ScreenTour tour(*app, [&](const std::string& screen) {
        seen.push_back(screen);
        if (std::vector<std::string> found = Problems(); !found.empty()) problems[screen] = std::move(found);
    });
    std::string why;
    ASSERT_TRUE(tour.Run(why)) << why;
    EXPECT_GE(seen.size(), 30u);
    for (const auto& [screen, found] : problems) {
        for (const std::string& problem : found) ADD_FAILURE() << screen << ": " << problem;
    }
}

// The check itself: a control moved onto another, off the screen or under the banner is named.
TEST_P(ScreenTourTest, TheCheckNamesMisplacedControls) {
    StartOnWindow();
    Advance(1.0);
    Tap("NameInput");
    app->Type("Pip");
    Advance(0.1);
    Tap("NameDoneButton");
    Advance(1.0);
    Tap("WelcomeCard");  // the welcome tip covers the gallery until then
    Advance(2.5);
    ASSERT_EQ(Problems(), std::vector<std::string>{});
    auto& chest = static_cast<RectTransform&>(Object("StarChestButton").transform());
    const glm::vec2 home = chest.anchoredPosition;
    auto problemWith = [&](const std::string& what, const std::string& other = "StarChestButton") {
        for (const std::string& problem : Problems()) {
            const bool names = problem.find("\"StarChestButton\"") != std::string::npos &&
                               problem.find("\"" + other + "\"") != std::string::npos;
            if (names && problem.find(what) != std::string::npos) return true;
        }
        return false;
    };
    // Half over its neighbour, half under the banner, off the screen.
    chest.anchoredPosition = static_cast<RectTransform&>(Object("DailyTasksButton").transform()).anchoredPosition +
                             glm::vec2(chest.sizeDelta.x * 0.5f, 0.0f);
    EXPECT_TRUE(problemWith("overlaps", "DailyTasksButton"));
    chest.anchoredPosition = home - glm::vec2(0.0f, 130.0f);
    EXPECT_TRUE(problemWith("under the banner"));
    chest.anchoredPosition = home + glm::vec2(5000.0f, 0.0f);
    EXPECT_TRUE(problemWith("off the screen"));
    chest.anchoredPosition = home;
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenTourTest, ::testing::Values(WindowSize{720, 1280}, WindowSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace bw
