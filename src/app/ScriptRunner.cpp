#include "app/ScriptRunner.h"

#include <cmath>
#include <sstream>

#include "app/AppOptions.h"
#include "platform/storage/FileStore.h"

namespace bw {
namespace {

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

bool ParseLine(const std::string& line, ScriptCommand& command, std::string& error) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    std::string rest;
    std::getline(in, rest);
    rest = Trim(rest);
    std::istringstream args(rest);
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
    if (verb == "drag") {
        command.kind = ScriptCommand::Kind::Drag;
        if (!(args >> command.from.x >> command.from.y >> command.to.x >> command.to.y >> command.seconds) ||
            !IsDuration(command.seconds) || !IsPoint(command.from) || !IsPoint(command.to)) {
            error = "drag needs X1 Y1 X2 Y2 SECONDS";
        }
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

}  // namespace

std::optional<ScriptRunner> ScriptRunner::Parse(const std::string& text, std::string& error) {
    ScriptRunner runner;
    std::istringstream in(text);
    std::string raw;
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
        case ScriptCommand::Kind::Tap:
            ok = host.Tap(command.text, why);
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
            host.PointerDown(command.from);
            activeDrag_ = command;
            dragElapsed_ = 0.0;
            break;
    }
    if (!ok) Fail(command, why);
    return ok;
}

ScriptRunner::Status ScriptRunner::Step(ScriptHost& host, double frameSeconds) {
    if (!error_.empty()) return Status::Failed;
    if (activeDrag_) {
        dragElapsed_ += frameSeconds;
        const double t = activeDrag_->seconds > 0 ? std::min(1.0, dragElapsed_ / activeDrag_->seconds) : 1.0;
        const glm::vec2 at = glm::mix(activeDrag_->from, activeDrag_->to, static_cast<float>(t));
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
        if (waitLeft_ > 1e-9) return Status::Running;
        waitLeft_ = 0.0;
    }
    // Dumps and screenshots run back to back; input and waits hand the frame over to the game so it
    // can react before the next command looks at it.
    while (next_ < commands_.size() && waitLeft_ <= 0.0 && !activeDrag_) {
        const ScriptCommand& command = commands_[next_++];
        if (!StartCommand(host, command)) return Status::Failed;
        if (command.kind != ScriptCommand::Kind::Dump && command.kind != ScriptCommand::Kind::Screenshot) break;
    }
    return finished() && waitLeft_ <= 0.0 ? Status::Finished : Status::Running;
}

}  // namespace bw
