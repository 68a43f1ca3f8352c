#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/GameModes.h"
#include "platform/render/Mesh.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace bw {

class DefaultToyButton;
class KnifeControl;
class ScriptHost;

// What one level played by the bot came to.
struct AutoplayLevelResult {
    GameModes mode = GameModes::Soap;
    int toyIndex = 0;
    std::string toyName;
    bool finished = false;  // the level ended (and, when the bot plays whole levels, it is back in the gallery)
    std::string failure;    // why not, when not
    int score = 0;
    int coins = 0;              // gained in the level
    int experience = 0;         // gained in the level
    int cuts = 0;               // passes of the knife that scored
    bool tookReward = false;    // the summary's eight-fold coins were taken
    double seconds = 0.0;       // game time from the start of the level to its end
    int starsFound = 0;         // stars the level laid open and counted
    int stars = 0;              // the star count after the level
    bool claimedChest = false;  // nine stars opened the chest after the level
};

// "level 2: Slime toy 1 (Ducky) score 35 coins +12 exp +8 cuts 3 in 14.2 s stars +1 (4/9) (x8 taken)", or the
// reason it failed.
std::string DescribeLevel(int number, const AutoplayLevelResult& result);

// Plays levels by itself with nothing but what a player has: taps on the interface and one finger on the
// screen. It names a new player; for each level it opens the toy menu, picks an unlocked toy of the mode,
// paints a few of its slots and names it, plays it, aiming the knife from what the camera shows and
// pressing Finish when it appears, goes through the level end back to the gallery (declining the offers,
// taking the summary's eight-fold coins every other level) and prints a line. Where the toy hides a star,
// its first upright cut is made next to it; nine stars open the chest. Before the first level it looks at
// the tables, knives and skies once and picks a table, a knife and a sky.
class AutoplayBot : public Component {
public:
    static constexpr double kLevelSecondsLimit = 240.0;
    static constexpr size_t kSlotsToPaint = 3;

    // The modes to play in turn: every mode for an empty name, that mode alone, or nothing (logged) for a
    // name that is not a mode.
    static std::optional<std::vector<GameModes>> ModesNamed(const std::string& name);
    // Screen points (pixels, origin bottom-left) where a tap paints the toy on the table: one per paintable
    // slot that the camera sees, at most `most`, each on the slot's face that looks most at the camera.
    static std::vector<glm::vec2> SlotTapPoints(size_t most);
    // The names of the colour buttons of the colour page in view.
    static std::vector<std::string> ColourButtonNames();
    // The unlocked toy of the mode that a round of levels comes to (they take turns), or null.
    static DefaultToyButton* ToyForLevel(GameModes mode, int round);
    // The name of the toy menu's tab that shows this toy's material.
    static std::string MaterialTabOf(const DefaultToyButton& toy);

    // Call before the bot's first frame. The host is the game the taps and the finger go to.
    void Configure(ScriptHost& host, std::vector<GameModes> modes, int levels);
    // Call before the bot's first frame instead of Configure: the bot only plays the level being readied
    // now, through to its end (the first panel of the level end), records it as its one result and is done.
    void CutCurrentLevel(ScriptHost& host);

    bool Done() const { return done_; }
    // Every level played ended as it should.
    bool AllFinished() const;
    const std::vector<AutoplayLevelResult>& results() const { return results_; }

protected:
    void Start() override;

private:
    Routine Run();
    Routine NamePlayer();
    // A player new to the tips meets the welcome first; a tap anywhere moves it on.
    Routine CloseWelcome();
    Routine PlayLevel(int number);
    // The selection rows: open them, choose among what is unlocked, close them.
    Routine VisitThemes();
    // The wheel and the cards, each when the gallery offers it today: paid with a sponsor break, played to
    // its end and reported in a line.
    Routine PlayDailyGames();
    Routine SpinTheWheel();
    Routine PlayTheCards();
    // With nine stars: the star box, its claim, and the chest's show.
    Routine ClaimChestIfFull(AutoplayLevelResult& result);
    // The knife's upright plane nearest the hidden star on the camera's side, when the toy has one on its
    // near half, and which way from it (+1 or -1 in plane numbers) the toy stays once the cut-off part has
    // fallen away.
    struct StarCut {
        int plane = 0;
        int away = 1;
    };
    static std::optional<StarCut> StarPlane();
    // The next plane of the order that still cuts the toy.
    int NextPlane();
    // From the gallery through the toy menu to the painter; `picked` is false when a control never appeared.
    Routine PickToy(const DefaultToyButton& toy, bool& picked);
    Routine PaintAndName(int number);
    Routine CutTheLevel(AutoplayLevelResult& result);
    Routine CutOnly();
    Routine CutUntilTheLevelEnds(AutoplayLevelResult& result, double started);
    // A level's tip on the knife's switch or arrows waits for that control: the bot uses it, as a player does.
    Routine AnswerLevelTip();
    Routine SwipeDown();
    Routine ShaveLayer();
    Routine DragKnifeThrough(const std::vector<glm::vec3>& points);
    Routine MoveToPlane(int plane);
    // Declines the repeat offer and the fifteen-fold offer; takes the summary's eight-fold reward or not.
    Routine TakeTheLevelEnd(AutoplayLevelResult& result, bool takeReward);
    // Waits up to `seconds` for any of the named elements to be tappable; `found` is its name or empty.
    Routine WaitForTappable(const std::vector<std::string>& names, float seconds, std::string& found);

    static constexpr float kTapSeconds = 3.0f;      // how long an expected control may take to appear
    static constexpr float kWelcomeSeconds = 0.5f;  // the welcome opens with the gallery, or not at all
    static constexpr float kSettleSeconds = 1.0f;   // the knife glides home, a cut piece falls, a view eases

    bool TapNow(const std::string& name);
    // A screen point above the toy that no interface element covers, for the finger to start from.
    glm::vec2 FreeSpotOnToy() const;
    void Report(int number, AutoplayLevelResult result);

    ScriptHost* host_ = nullptr;
    bool cutOnly_ = false;
    std::vector<GameModes> modes_;
    int levels_ = 0;
    std::vector<AutoplayLevelResult> results_;
    std::optional<Bounds> toyAtStart_;  // the whole toy, as the level began
    size_t nextPlane_ = 0;              // into the order of planes to cut at
    bool starAimed_ = false;            // the cut next to this level's star has been made
    std::optional<StarCut> starCut_;    // where it was
    bool done_ = false;
};

}  // namespace bw
