/*
 * Turns script text into a list of commands, then plays the list against a ScriptHost frame by
 * frame. Each Step first lets what is still running (an awaited element, a cut, a drag or a wait)
 * use the frame, and starts further commands only when nothing holds it. Commands that last leave
 * their state in members for later Steps to advance. The first failure sets error_, and from then
 * on Step returns Failed without calling the host.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "app/AppOptions.h"
#include "platform/storage/FileStore.h"

namespace bw {
namespace {

// Carriage returns count as blanks, so a script with Windows line ends parses the same. A line of
// blanks gives an empty string.
std::string Trim(const std::string& s) {
    const size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

// A script longer than this is not a script.
constexpr std::size_t kMaxScriptBytes = 1u << 20;
// Screen points beyond this are no screen's.
constexpr float kMaxCoordinate = 1.0e6f;

bool IsDuration(double seconds) { return std::isfinite(seconds) && seconds >= 0.0 && seconds <= kMaxRunSeconds; }

bool IsPoint(glm::vec2 p) { return std::abs(p.x) <= kMaxCoordinate && std::abs(p.y) <= kMaxCoordinate; }

// Needs a trimmed, non-empty line and an empty error: several branches report success as
// error.empty(), so leftover text would fail a good line.
bool ParseLine(const std::string& line, ScriptCommand& command, std::string& error) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    std::string rest;
    std::getline(in, rest);
    rest = Trim(rest);
    std::istringstream args(rest);
    // The whole rest of the line is the argument, so names with spaces need no quotes: tap Bath
    // Duck looks for "Bath Duck".
    auto needText = [&](ScriptCommand::Kind kind) {
        command.kind = kind;
        command.text = rest;
        if (rest.empty()) error = verb + " needs an argument";
        return !rest.empty();
    };
    if (verb == "wait") {
        command.kind = ScriptCommand::Kind::Wait;
        if (!(args >> command.seconds) || !IsDuration(command.seconds)) {
            error =
                "wait needs a number of seconds from 0 to " + std::to_string(static_cast<long long>(kMaxRunSeconds));
        }
        return error.empty();
    }
    if (verb == "waitfor" || verb == "tapif") {
        command.kind = verb == "waitfor" ? ScriptCommand::Kind::WaitFor : ScriptCommand::Kind::TapIf;
        if (!(args >> command.seconds) || !IsDuration(command.seconds)) error = verb + " needs SECONDS NAME";
        std::getline(args, command.text);
        command.text = Trim(command.text);
        if (error.empty() && command.text.empty()) error = verb + " needs SECONDS NAME";
        return error.empty();
    }
    if (verb == "drag") {
        command.kind = ScriptCommand::Kind::Drag;
        std::vector<float> numbers;
        for (float number = 0.0f; args >> number;) numbers.push_back(number);
        // Pairs of coordinates, at least two points, then the seconds.
        bool points = numbers.size() >= 5 && numbers.size() % 2 == 1;
        for (size_t i = 0; points && i + 1 < numbers.size(); i += 2) points = IsPoint({numbers[i], numbers[i + 1]});
        // Reading stops at the end or at a word that is no number, and eof tells them apart. An
        // empty list has points false, so numbers.back() is not reached. drag 0 0 100 0 0.5
        // passes: two points and half a second.
        if (!args.eof() || !points || !IsDuration(numbers.back())) {
            error = "drag needs X1 Y1 X2 Y2 [X3 Y3 ...] SECONDS";
            return false;
        }
        command.seconds = numbers.back();
        for (size_t i = 0; i + 1 < numbers.size(); i += 2) command.path.emplace_back(numbers[i], numbers[i + 1]);
        return true;
    }
    if (verb == "cut") {
        command.kind = ScriptCommand::Kind::Cut;
        if (!rest.empty()) error = "cut takes no argument";
        return error.empty();
    }
    if (verb == "tap") return needText(ScriptCommand::Kind::Tap);
    if (verb == "type") return needText(ScriptCommand::Kind::Type);
    if (verb == "key") return needText(ScriptCommand::Kind::Key);
    if (verb == "screenshot") return needText(ScriptCommand::Kind::Screenshot);
    if (verb == "dump") return needText(ScriptCommand::Kind::Dump);
    error = "unknown command \"" + verb + "\"";
    return false;
}

// Where the finger is at fraction t of the drag's time.
glm::vec2 PointAlong(const std::vector<glm::vec2>& path, double t) {
    const double legs = static_cast<double>(path.size() - 1);
    // The cap keeps t = 1 on the last leg instead of reading past the path. With three points, t =
    // 0.75 gives 1.5 legs, halfway along the second. Needs at least two points, which ParseLine
    // ensures.
    const size_t leg = std::min(static_cast<size_t>(t * legs), path.size() - 2);
    return glm::mix(path[leg], path[leg + 1], static_cast<float>(t * legs - static_cast<double>(leg)));
}

}  // namespace

std::optional<ScriptRunner> ScriptRunner::Parse(const std::string& text, std::string& error) {
    ScriptRunner runner;
    std::istringstream in(text);
    std::string raw;
    // Skipped lines are counted too, so the number in an error matches the line in the file.
    for (int lineNo = 1; std::getline(in, raw); ++lineNo) {
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        ScriptCommand command;
        command.line = lineNo;
        std::string why;
        if (!ParseLine(line, command, why)) {
            error = "script line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        }
        runner.commands_.push_back(std::move(command));
    }
    return runner;
}

std::optional<ScriptRunner> ScriptRunner::Load(const std::string& file, std::string& error) {
    std::string why;
    const std::optional<std::string> text = FileStore::ReadAll(file, why, kMaxScriptBytes);
    if (!text) {
        error = "cannot read script \"" + file + "\": " + why;
        return std::nullopt;
    }
    return Parse(*text, error);
}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& why) {
    error_ = "script line " + std::to_string(command.line) + ": " + why;
}

bool ScriptRunner::StartCommand(ScriptHost& host, const ScriptCommand& command) {
    std::string why;
    bool ok = true;
    switch (command.kind) {
        case ScriptCommand::Kind::Wait:
            waitLeft_ = command.seconds;
            break;
        case ScriptCommand::Kind::WaitFor:
        case ScriptCommand::Kind::TapIf:
            awaited_ = command;
            waitLeft_ = command.seconds;
            break;
        case ScriptCommand::Kind::Tap:
            ok = host.Tap(command.text, why);
            break;
        case ScriptCommand::Kind::Cut:
            ok = host.StartCut(why);
            if (ok) cutting_ = command;
            break;
        case ScriptCommand::Kind::Type:
            host.Type(command.text);
            break;
        case ScriptCommand::Kind::Key:
            ok = host.Key(command.text, why);
            break;
        case ScriptCommand::Kind::Screenshot:
            ok = host.Screenshot(command.text, why);
            break;
        case ScriptCommand::Kind::Dump:
            ok = host.Dump(command.text, why);
            break;
        case ScriptCommand::Kind::Drag:
            host.PointerDown(command.path.front());
            activeDrag_ = command;
            dragElapsed_ = 0.0;
            break;
    }
    if (!ok) Fail(command, why);
    return ok;
}

bool ScriptRunner::AwaitedShown(ScriptHost& host, double frameSeconds) {
    // A copy, because awaited_ is reset below while the command is still needed.
    const ScriptCommand command = *awaited_;
    const bool shown = host.Tappable(command.text);
    waitLeft_ -= shown ? 0.0 : frameSeconds;
    // The tolerance absorbs rounding, and reaching zero is not yet expiry: with 1 s and frames of
    // 0.25 s, four charged frames leave 0 and the wait goes on, and the fifth, at -0.25, ends it.
    const bool expired = waitLeft_ < -1e-9;
    if (!shown && !expired) return false;
    awaited_.reset();
    // waitLeft_ is shared with plain waits; time left over here would make Step sit out the
    // remainder as one.
    waitLeft_ = 0.0;
    if (command.kind == ScriptCommand::Kind::TapIf) {
        std::string why;
        // Running out of time is no failure for a tapif; only a tap that was refused is.
        if (shown && !host.Tap(command.text, why)) Fail(command, why);
        return error_.empty();
    }
    if (expired) {
        Fail(command, "no visible, interactable element named \"" + command.text + "\" within " +
                          std::to_string(command.seconds) + " s");
        return false;
    }
    return true;
}

ScriptRunner::Status ScriptRunner::Step(ScriptHost& host, double frameSeconds) {
    if (!error_.empty()) return Status::Failed;
    if (awaited_) {
        // Read first, since AwaitedShown resets awaited_ when it is done.
        const bool tapping = awaited_->kind == ScriptCommand::Kind::TapIf;
        if (!AwaitedShown(host, frameSeconds)) return error_.empty() ? Status::Running : Status::Failed;
        if (tapping) return Status::Running;  // the tap gets its frame
    }
    if (cutting_) {
        const std::optional<std::string> outcome = host.CutOutcome();
        if (!outcome) return Status::Running;
        if (!outcome->empty()) {
            Fail(*cutting_, "the level was not cut to its end: " + *outcome);
            return Status::Failed;
        }
        cutting_.reset();
    }
    if (activeDrag_) {
        dragElapsed_ += frameSeconds;
        // A drag of zero seconds goes straight to its last point, without a division by zero. With
        // 0.5 s and frames of 0.25 s, the first Step moves to t = 0.5 and the second releases at t
        // = 1.
        const double t = activeDrag_->seconds > 0 ? std::min(1.0, dragElapsed_ / activeDrag_->seconds) : 1.0;
        const glm::vec2 at = PointAlong(activeDrag_->path, t);
        if (t < 1.0) {
            host.PointerMove(at);
            return Status::Running;
        }
        host.PointerUp(at);
        activeDrag_.reset();
        return Status::Running;  // the release gets its own frame
    }
    if (waitLeft_ > 0.0) {
        waitLeft_ -= frameSeconds;
        // Repeated subtraction can leave a tiny remainder, which must not cost another frame.
        if (waitLeft_ > 1e-9) return Status::Running;
        waitLeft_ = 0.0;
    }
    // Dumps and screenshots run back to back; input and waits hand the frame over to the game so it
    // can react before the next command looks at it.
    while (next_ < commands_.size() && waitLeft_ <= 0.0 && !activeDrag_ && !awaited_ && !cutting_) {
        const ScriptCommand& command = commands_[next_++];
        if (!StartCommand(host, command)) return Status::Failed;
        // No time is charged here, so a waitfor whose element already takes taps goes on in this
        // frame, and waitfor 0 fails no earlier than the next Step. A tapif leaves the loop below
        // even when it has tapped.
        if (awaited_ && AwaitedShown(host, 0.0) && command.kind == ScriptCommand::Kind::WaitFor) continue;
        if (command.kind != ScriptCommand::Kind::Dump && command.kind != ScriptCommand::Kind::Screenshot) break;
    }
    // A tapif refused at its first look gets here with error_ set, since StartCommand itself had
    // succeeded.
    if (!error_.empty()) return Status::Failed;
    // finished() does not look at waitLeft_, so a wait at the end of the script needs its own
    // test.
    return finished() && waitLeft_ <= 0.0 ? Status::Finished : Status::Running;
}

}  // namespace bw
