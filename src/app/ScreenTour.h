#pragma once
#include <functional>
#include <string>

namespace bw {

class GameApp;

// Walks a new player through every screen and box the game has, as taps on the real interface: the loading
// scene, the first start and the welcome tip, the gallery empty and with a toy, settings, daily tasks, sharing, the
// star chest, the toy menu of each material, a locked toy and a locked palette, a sponsor break, painting and leaving
// it, each material's level at its start, after a cut and at its end, the repeat offer, the summary, the coins offer
// and selling a toy, the rating prompt that a return to the gallery brings, the fortune wheel's spin and its result,
// and the card game from its shuffle to the chosen card in front. `visit` is called on each with a short name
// ("toy-menu-soap").
class ScreenTour {
public:
    using Visit = std::function<void(const std::string& screen)>;

    ScreenTour(GameApp& app, Visit visit) : app_(app), visit_(std::move(visit)) {}
    // False, with why, when a step could not be taken.
    bool Run(std::string& why);

private:
    bool Tour();
    bool Tap(const std::string& name);
    // Taps once a tap on it gets through (it may still be fading in), within `seconds`.
    bool TapWhenShown(const std::string& name, double seconds = 5.0);
    void Wait(double seconds);
    void See(const std::string& screen) { visit_(screen); }
    bool Loading();
    bool Menus();
    bool Themes();
    bool Popup(const std::string& opener, const std::string& screen, const std::string& closer);
    bool ToyMenu();
    bool Painting();
    // A level of the toy on the table from its start to the gallery.
    bool Level(const std::string& mode, bool offers);
    void Cut();
    // The wheel and the cards, each paid for with a sponsor break watched to its end.
    bool DailyGames();
    bool Wheel();
    bool Cards();
    // A rewarded sponsor break that was asked for, seen and watched to its end.
    void WatchSponsorBreak();

    GameApp& app_;
    Visit visit_;
    std::string error_;
};

}  // namespace bw
