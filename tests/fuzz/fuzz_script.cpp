// Any bytes as a --script file: parsed, then run against a host that accepts everything, for a bounded
// number of frames. Every run must end or keep running; none may crash.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/ScriptRunner.h"

namespace {

struct AcceptingHost : bw::ScriptHost {
    bool Tap(const std::string&, std::string&) override { return true; }
    bool Tappable(const std::string&) override { return true; }
    void Type(const std::string&) override {}
    bool Key(const std::string&, std::string&) override { return true; }
    void PointerDown(glm::vec2) override {}
    void PointerMove(glm::vec2) override {}
    void PointerUp(glm::vec2) override {}
    bool StartCut(std::string&) override { return true; }
    std::optional<std::string> CutOutcome() override { return std::string(); }
    bool Screenshot(const std::string&, std::string&) override { return true; }
    bool Dump(const std::string&, std::string&) override { return true; }
};

constexpr int kFrames = 2000;
constexpr double kFrameSeconds = 0.25;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    std::optional<bw::ScriptRunner> runner =
        bw::ScriptRunner::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!runner) return 0;
    AcceptingHost host;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (runner->Step(host, kFrameSeconds) != bw::ScriptRunner::Status::Running) break;
    }
    return 0;
}
