#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace bw {

// What a script needs from the running game. Every call happens on the main thread between frames.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // False with a reason when no visible, interactable element has that name or the tap did not reach it.
    virtual bool Tap(const std::string& name, std::string& error) = 0;
    // True when a tap on the element would reach it now.
    virtual bool Tappable(const std::string& name) = 0;
    virtual void Type(const std::string& text) = 0;
    virtual bool Key(const std::string& name, std::string& error) = 0;
    // A touch in screen pixels, origin bottom-left.
    virtual void PointerDown(glm::vec2 position) = 0;
    virtual void PointerMove(glm::vec2 position) = 0;
    virtual void PointerUp(glm::vec2 position) = 0;
    // Hands the finger to the autoplay bot, which cuts the level on the table to its end; false with a
    // reason when no level is being played.
    virtual bool StartCut(std::string& error) = 0;
    // Nothing while the bot still cuts; then an empty text when the level ended, or why it did not.
    virtual std::optional<std::string> CutOutcome() = 0;
    virtual bool Screenshot(const std::string& file, std::string& error) = 0;
    virtual bool Dump(const std::string& file, std::string& error) = 0;
};

struct ScriptCommand {
    enum class Kind { Wait, WaitFor, TapIf, Tap, Type, Drag, Cut, Key, Screenshot, Dump };
    Kind kind = Kind::Wait;
    std::string text;  // name, typed text or file
    double seconds = 0.0;
    std::vector<glm::vec2> path;  // a drag's points, screen pixels; the finger takes equal time over each leg
    int line = 0;
};

// Drives the game from a text file, one command per line:
//   wait SECONDS | waitfor SECONDS NAME | tapif SECONDS NAME | tap NAME | type TEXT |
//   drag X1 Y1 X2 Y2 [X3 Y3 ...] SECONDS |
//   cut | key NAME | screenshot FILE | dump FILE
// Blank lines and lines starting with '#' are skipped. Time is the game's time. `waitfor` goes on as soon
// as the element named NAME takes taps, and fails the run when it does not within SECONDS: a script
// then holds on a slower machine, where panels fade in over more frames. `tapif` taps NAME once it takes
// taps and goes on without a tap when it does not within SECONDS: for a panel that a level may or may
// not bring (an offer that depends on the coins won). `cut` lets the autoplay bot's
// finger cut the level on the table until it ends, aiming from what the camera shows, as a player would.
class ScriptRunner {
public:
    // Reads the whole script first, so a bad line stops the run before anything happens.
    static std::optional<ScriptRunner> Parse(const std::string& text, std::string& error);
    static std::optional<ScriptRunner> Load(const std::string& file, std::string& error);

    enum class Status { Running, Finished, Failed };
    // Call once per frame before the frame runs, with the frame's duration in seconds.
    Status Step(ScriptHost& host, double frameSeconds);
    const std::string& error() const { return error_; }
    bool finished() const { return next_ >= commands_.size() && !activeDrag_ && !awaited_ && !cutting_; }

private:
    bool StartCommand(ScriptHost& host, const ScriptCommand& command);
    // False while the running waitfor still waits (or has just failed the run).
    bool AwaitedShown(ScriptHost& host, double frameSeconds);
    void Fail(const ScriptCommand& command, const std::string& why);

    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    double waitLeft_ = 0.0;
    std::optional<ScriptCommand> awaited_;  // the running waitfor or tapif
    std::optional<ScriptCommand> cutting_;  // the running cut
    std::optional<ScriptCommand> activeDrag_;
    double dragElapsed_ = 0.0;
    std::string error_;
};

}  // namespace bw
