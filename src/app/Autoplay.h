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

class KnifeControl;
class ScriptHost;

// What one level played by the bot came to.
struct AutoplayLevelResult {
    GameModes mode = GameModes::Soap;
    int toyIndex = 0;
    std::string toyName;
    bool finished = false;  // the level ended and the bot is back in the gallery
    std::string failure;    // why not, when not
    int score = 0;
    int coins = 0;       // gained in the level
    int experience = 0;  // gained in the level
    int cuts = 0;        // passes of the knife that scored
    double seconds = 0.0;  // game time from the start of the level to its end
};

// "level 2: Slime toy 1 (Ducky) score 35 coins +12 exp +8 cuts 3 in 14.2 s", or the reason it failed.
std::string DescribeLevel(int number, const AutoplayLevelResult& result);

// Plays levels by itself with nothing but what a player has: taps on the interface and one finger on the
// screen. It names a new player, starts each level, aims the knife from what the camera shows, presses
// Finish when it appears, takes the level end back to the gallery and prints a line per level.
class AutoplayBot : public Component {
public:
    static constexpr double kLevelSecondsLimit = 240.0;

    // The modes to play in turn: every mode for an empty name, that mode alone, or nothing (logged) for a
    // name that is not a mode.
    static std::optional<std::vector<GameModes>> ModesNamed(const std::string& name);

    // Call before the bot's first frame. The host is the game the taps and the finger go to.
    void Configure(ScriptHost& host, std::vector<GameModes> modes, int levels);

    bool Done() const { return done_; }
    // Every level played ended as it should.
    bool AllFinished() const;
    const std::vector<AutoplayLevelResult>& results() const { return results_; }

protected:
    void Start() override;

private:
    Routine Run();
    Routine NamePlayer();
    Routine PlayLevel(int number);
    Routine CutUntilTheLevelEnds(AutoplayLevelResult& result, double started);
    Routine SwipeDown();
    Routine ShaveLayer();
    Routine DragKnifeThrough(const std::vector<glm::vec3>& points);
    Routine MoveToPlane(int plane);
    Routine TakeTheLevelEnd(AutoplayLevelResult& result);
    // Waits up to `seconds` for any of the named elements to be tappable; `found` is its name or empty.
    Routine WaitForTappable(const std::vector<std::string>& names, float seconds, std::string& found);

    bool TapNow(const std::string& name);
    // A screen point above the toy that no interface element covers, for the finger to start from.
    glm::vec2 FreeSpotOnToy() const;
    void Report(int number, AutoplayLevelResult result);

    ScriptHost* host_ = nullptr;
    std::vector<GameModes> modes_;
    int levels_ = 0;
    std::vector<AutoplayLevelResult> results_;
    std::optional<Bounds> toyAtStart_;  // the whole toy, as the level began
    size_t nextPlane_ = 0;  // into the order of planes to cut at
    bool done_ = false;
};

}  // namespace bw
