#include "app/ScreenTour.h"

#include <array>

#include "app/Autoplay.h"
#include "app/DirectPlay.h"
#include "app/GameApp.h"
#include "core/GameController.h"
#include "core/Intro.h"
#include "core/UnlocksData.h"
#include "cutting/SpawnManager.h"
#include "interface/UIController.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "rewards/CardObj.h"
#include "rewards/DailyCardGame.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/SponsorBreak.h"

namespace bw {
namespace {

constexpr double kPanelSeconds = 0.8;  // a panel's opening or closing, and a little
constexpr double kLevelStartSeconds = 3.0;
constexpr double kRepeatOfferSeconds = 2.5;
constexpr double kSummarySeconds = 4.5;  // the counters have counted up
constexpr double kCutSeconds = 4.0;
constexpr double kLoadingSeconds = 15.0;
constexpr double kBreakSeconds =
    8.0;  // a sponsor break's countdown, and its close  // the loading bar fills in 3.4 s at 60 frames a second
constexpr double kWheelMidSpinSeconds = 1.6;
constexpr double kCardsSettleSeconds = 8.0;
constexpr double kGiftSeconds = 8.0;          // the wheel's present, until it has gone
constexpr double kCardsTurnedSeconds = 0.6;   // the copies have turned over
constexpr double kCardsInFrontSeconds = 1.5;  // the chosen one has flown to the front
constexpr double kCardsPaidSeconds = 3.0;

struct ModeTab {
    const char* tab;
    const char* screen;
};
constexpr std::array<ModeTab, kGameModeCount> kModeTabs{{{"ToyModeSoap", "soap"},
                                                         {"ToyModeSand", "sand"},
                                                         {"ToyModeSlime", "slime"},
                                                         {"ToyModeGlass", "glass"},
                                                         {"ToyModePlastic", "plastic"}}};

bool Shows(const Ref<CanvasGroup>& panel) { return panel && panel->alpha() > 0.0f; }

}  // namespace

bool ScreenTour::Tap(const std::string& name) {
    if (!app_.Tap(name, error_)) return false;
    Wait(kPanelSeconds);
    return true;
}

bool ScreenTour::TapWhenShown(const std::string& name, double seconds) {
    for (double t = 0.0; t < seconds; t += 0.1) {
        if (EventSystem::Current() && EventSystem::Current()->FindTappable(name)) return Tap(name);
        Wait(0.1);
    }
    return Tap(name);
}

void ScreenTour::Wait(double seconds) { app_.Advance(seconds); }

bool ScreenTour::Run(std::string& why) {
    if (!Tour()) {
        why = error_;
        return false;
    }
    return true;
}

bool ScreenTour::Tour() {
    if (!Loading()) return false;
    Wait(1.5);
    See("first-start");
    if (!TapWhenShown("NameInput")) return false;
    app_.Type("Tourist");
    Wait(0.2);
    if (!Tap("NameDoneButton")) return false;
    Wait(1.0);
    // With the tips on.
    if (EventSystem::Current()->FindTappable("WelcomeCard")) {
        See("welcome-tip");
        if (!Tap("WelcomeCard")) return false;
    }
    Wait(2.0);
    See("gallery-empty");
    if (!Menus() || !ToyMenu() || !Painting() || !Level("soap", true)) return false;
    Wait(1.5);  // the gallery loads the new toy's picture
    See("gallery-full");
    if (!Popup("GalleryCell0Sell", "sell-toy", "KeepToyButton")) return false;
    for (size_t m = 1; m < kModeTabs.size(); ++m) {
        if (!StartToyLevel({static_cast<GameModes>(m), 0}) || !Level(kModeTabs[m].screen, false)) {
            error_ = std::string("the ") + kModeTabs[m].screen + " level did not go back to the gallery: " + error_;
            return false;
        }
    }
    // Last: what the games unlock changes nothing the tour has still to see.
    return DailyGames();
}

bool ScreenTour::DailyGames() {
    if (!Wheel() || !Cards()) return false;
    Wait(kPanelSeconds);
    See("gallery-daily-games-used");
    return true;
}

void ScreenTour::WatchSponsorBreak() {
    Wait(0.5);
    See("sponsor-break-daily");
    Wait(SponsorBreak::instance ? SponsorBreak::instance->RewardedSeconds : 0.0);
}

bool ScreenTour::Wheel() {
    if (!TapWhenShown("SpinWheelButton")) return false;
    See("wheel");
    if (!Tap("TurnWheelButton")) return false;
    WatchSponsorBreak();
    Wait(kWheelMidSpinSeconds);
    See("wheel-spinning");
    Wait(FortuneWheelManager::kSpinSeconds - kWheelMidSpinSeconds + kPanelSeconds);
    See("wheel-result");
    // The sign shows, and the close control fades in once the result is in.
    return TapWhenShown("FORTUNEWHEELCloseButton", 8.0);
}

bool ScreenTour::Cards() {
    // The wheel's gift has closed, as a player would wait for it.
    const GameController& gc = *GameController::Instance;
    for (double t = 0.0; t < kGiftSeconds && gc.lastPresentStuff; t += 0.1) Wait(0.1);
    if (!TapWhenShown("PlayCardsButton")) return false;
    See("cards");
    if (!Tap("ShuffleCardsButton")) return false;
    WatchSponsorBreak();
    auto* game = app_.engine().scene().FindObjectOfType<DailyCardGame>(true);
    for (double t = 0.0; t < kCardsSettleSeconds && game && !game->SelectCardText->activeSelf(); t += 0.1) Wait(0.1);
    if (!game || !game->SelectCardText->activeSelf()) {
        error_ = "the cards were not ready to pick after their shuffle";
        return false;
    }
    See("cards-pick");
    // A finger on the middle card of the top row, where the player sees it.
    const CardObj& card = *game->Cards[1];
    const glm::vec3 screen = game->Cam->WorldToScreenPoint(card.CardTransform->position());
    app_.PointerDown({screen.x, screen.y});
    Wait(0.05);
    app_.PointerUp({screen.x, screen.y});
    Wait(kCardsTurnedSeconds);
    See("cards-turned");
    Wait(kCardsInFrontSeconds);
    See("cards-chosen");
    Wait(kCardsPaidSeconds);
    return true;
}

// The loading scene until its bar is full and reads Play (when the game started on it).
bool ScreenTour::Loading() {
    if (app_.engine().scene().FindObjectOfType<Intro>() == nullptr) return true;
    Wait(1.0);
    See("loading");
    for (double t = 0.0; t < kLoadingSeconds; t += 0.1) {
        const Intro* intro = app_.engine().scene().FindObjectOfType<Intro>();
        if (intro == nullptr) break;
        if (intro->Filler->fillAmount() >= 1.0f) return Tap("IntroPlay");
        Wait(0.1);
    }
    error_ = "the loading scene did not lead to the game";
    return false;
}

bool ScreenTour::Popup(const std::string& opener, const std::string& screen, const std::string& closer) {
    if (!TapWhenShown(opener)) return false;
    See(screen);
    return Tap(closer);
}

bool ScreenTour::Menus() {
    return Popup("SettingsButton", "settings", "SETTINGSCloseButton") &&
           Popup("DailyTasksButton", "daily-tasks", "DAILYTASKSCloseButton") &&
           Popup("ShareToFriendButton", "share", "SHAREGAMECloseButton") &&
           Popup("StarChestButton", "star-chest", "STARCHESTBOXCloseButton") && Themes();
}

// The tables, knives and skies, and the box of a knife not yet bought.
bool ScreenTour::Themes() {
    if (!TapWhenShown("ThemesButton")) return false;
    See("themes");
    if (!Tap("KnifeButton5")) return false;
    See("locked-knife");
    return Tap("LOCKEDKNIFECloseButton") && Tap("THEMESCloseButton");
}

bool ScreenTour::ToyMenu() {
    if (!Tap("NewToyButton")) return false;
    for (auto it = kModeTabs.rbegin(); it != kModeTabs.rend(); ++it) {
        if (!Tap(it->tab)) return false;
        See(std::string("toy-menu-") + it->screen);
    }
    // A toy not yet bought, and the sponsor break that would unlock it.
    if (!Tap("Sweetheart")) return false;
    See("locked-toy");
    if (!Tap("UnlockToyVideoButton")) return false;
    See("sponsor-break");
    return Tap("SponsorCloseButton") && Tap("LOCKEDTOYCloseButton");
}

bool ScreenTour::Painting() {
    if (!Tap("Bath Duck")) return false;
    for (double t = 0.0; t < 5.0 && !EventSystem::Current()->FindTappable("PlayAfterPaintBtn"); t += 0.1) Wait(0.1);
    Wait(1.0);  // the camera eases into the painting view
    See("painting");
    const std::vector<glm::vec2> spots = AutoplayBot::SlotTapPoints(1);
    if (!spots.empty()) {
        app_.PointerDown(spots.front());
        Wait(0.05);
        app_.PointerUp(spots.front());
        Wait(kPanelSeconds);
    }
    if (!Popup("BackToSelectToyBtn", "leave-painting", "KeepPaintingButton")) return false;
    const auto& unlocks = GameController::UnlocksData_Current->Palette_Unlocks;
    const auto locked = std::find(unlocks.begin(), unlocks.end(), false);
    if (locked != unlocks.end()) {
        const int id = static_cast<int>(locked - unlocks.begin());
        SpawnManager::Instance->UI->BottomColBtnsSV->SnapTo(id);  // the player's swipe
        Wait(kPanelSeconds);
        if (!Popup("Palette" + std::to_string(id), "locked-palette", "LOCKEDPALETTECloseButton")) return false;
    }
    return Tap("PlayAfterPaintBtn");
}

// The bot cuts for a while, as a player would, then lets go.
void ScreenTour::Cut() {
    GameObject& cutter = *app_.engine().scene().CreateObject("TourCutter");
    cutter.AddComponent<AutoplayBot>()->CutCurrentLevel(app_);
    Wait(kCutSeconds);
    app_.engine().scene().Destroy(&cutter);
    app_.PointerUp(glm::vec2(Application::screenSize) * 0.5f);
    Wait(0.5);
}

bool ScreenTour::Level(const std::string& mode, bool offers) {
    GameController& gc = *GameController::Instance;
    Wait(kLevelStartSeconds);
    See("level-" + mode + "-start");
    Cut();
    See("level-" + mode + "-mid-cut");
    gc.BeginLevelCompleteProcess();
    Wait(0.5);
    See("level-" + mode + "-end");
    Wait(kRepeatOfferSeconds);
    if (offers) See("repeat-offer");
    if (!Tap("RepeatContinueButton")) return false;
    Wait(kSummarySeconds);
    if (offers) See("summary");
    if (!Tap("SummaryContinueButton")) return false;
    if (Shows(gc.COIN_x15_END_OFFER)) {
        if (offers) See("coin-offer");
        if (!Tap("X15DeclineButton")) return false;
    }
    Wait(1.5);
    if (!Shows(gc.GALLERY)) error_ = "the gallery did not open after the " + mode + " level";
    // Now and then the return to the gallery asks for a rating (under a sponsor break that may come with it).
    if (app_.engine().scene().Find("RateStarsPanel") != nullptr) {
        for (double t = 0.0; t < kBreakSeconds && !EventSystem::Current()->FindTappable("RateLaterButton"); t += 0.1) {
            if (EventSystem::Current()->FindTappable("SponsorCloseButton")) Tap("SponsorCloseButton");
            Wait(0.1);
        }
        See("rating-prompt");
        if (!Tap("RateLaterButton")) return false;
    }
    return Shows(gc.GALLERY);
}

}  // namespace bw
