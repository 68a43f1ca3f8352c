#include <gtest/gtest.h>

#include "app/ScriptRunner.h"

namespace bw {
namespace {

struct FakeHost : ScriptHost {
    std::vector<std::string> calls;
    bool tapOk = true;
    bool Tap(const std::string& name, std::string& error) override {
        calls.push_back("tap " + name);
        if (!tapOk) error = "no element \"" + name + "\"";
        return tapOk;
    }
    void Type(const std::string& text) override { calls.push_back("type " + text); }
    bool Key(const std::string& name, std::string&) override {
        calls.push_back("key " + name);
        return true;
    }
    void PointerDown(glm::vec2 p) override { calls.push_back("down " + std::to_string(int(p.x))); }
    void PointerMove(glm::vec2 p) override { calls.push_back("move " + std::to_string(int(p.x))); }
    void PointerUp(glm::vec2 p) override { calls.push_back("up " + std::to_string(int(p.x))); }
    bool Screenshot(const std::string& f, std::string&) override {
        calls.push_back("shot " + f);
        return true;
    }
    bool Dump(const std::string& f, std::string&) override {
        calls.push_back("dump " + f);
        return true;
    }
};

TEST(ScriptRunner, RejectsBadLinesBeforeRunning) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait", "script line 1: wait needs a number of seconds from 0 to 604800"},
        {"wait 1e308", "script line 1: wait needs a number of seconds from 0 to 604800"},
        {"wait 5\ndrag 0 0 1e30 0 1", "script line 2: drag needs X1 Y1 X2 Y2 SECONDS"},
        {"# comment\n\nfly away", "script line 3: unknown command \"fly\""},
        {"drag 1 2 3", "script line 1: drag needs X1 Y1 X2 Y2 SECONDS"},
        {"tap", "script line 1: tap needs an argument"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ScriptRunner::Parse(text, error)) << text;
        EXPECT_EQ(error, expected);
    }
}

TEST(ScriptRunner, WaitsOnTheSimulatedClockAndDragsAcrossFrames) {
    std::string error;
    auto runner = ScriptRunner::Parse("tap Play\nwait 0.25\ndump a.json\ndrag 0 0 100 0 0.5\ntype HI", error);
    ASSERT_TRUE(runner) << error;
    FakeHost host;
    int frames = 0;
    ScriptRunner::Status status = ScriptRunner::Status::Running;
    while (status == ScriptRunner::Status::Running && frames < 100) {
        status = runner->Step(host, 0.1);
        ++frames;
    }
    EXPECT_EQ(status, ScriptRunner::Status::Finished);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"tap Play", "dump a.json", "down 0", "move 20", "move 40",
                                                    "move 60", "move 80", "up 100", "type HI"}));
}

TEST(ScriptRunner, FailedTapStopsTheRunWithTheLine) {
    std::string error;
    auto runner = ScriptRunner::Parse("wait 0\ntap Missing\ndump never.json", error);
    ASSERT_TRUE(runner);
    FakeHost host;
    host.tapOk = false;
    ScriptRunner::Status status = runner->Step(host, 0.1);
    if (status == ScriptRunner::Status::Running) status = runner->Step(host, 0.1);
    EXPECT_EQ(status, ScriptRunner::Status::Failed);
    EXPECT_EQ(runner->error(), "script line 2: no element \"Missing\"");
    EXPECT_EQ(host.calls, std::vector<std::string>{"tap Missing"});
}

}  // namespace
}  // namespace bw
