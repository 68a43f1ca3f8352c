/*
 * Runs small text scripts against a fake host and checks which calls reach it, in what order and
 * after how many frames. A script is first parsed into a runner, or refused with an error that
 * names the offending line; the runner is then stepped with a fixed frame time until its status is
 * no longer Running. The host logs its actions in one list, so the tests compare order as well as
 * content. No test sleeps: time is just the seconds handed to Step, which keeps the frame counts
 * repeatable.
 */
#include <gtest/gtest.h>

#include "app/ScriptRunner.h"

namespace bw {
namespace {

// Actions are logged in calls, while the two queries, Tappable and CutOutcome, leave no entry, so
// the expected lists stay the same however often the runner polls.
struct FakeHost : ScriptHost {
    std::vector<std::string> calls;
    bool tapOk = true;
    bool Tap(const std::string& name, std::string& error) override {
        // Logged before the outcome is decided, so a refused tap still shows up in the list.
        calls.push_back("tap " + name);
        if (!tapOk) error = "no element \"" + name + "\"";
        return tapOk;
    }
    std::string shown;  // the one element that takes taps; none while empty
    // An empty shown must match nothing, not even an empty name.
    bool Tappable(const std::string& name) override { return !shown.empty() && name == shown; }
    void Type(const std::string& text) override { calls.push_back("type " + text); }
    bool Key(const std::string& name, std::string&) override {
        calls.push_back("key " + name);
        return true;
    }
    // Just x is logged, cut to a whole number towards zero, so a pointer at 66.7 reads as 66.
    void PointerDown(glm::vec2 p) override { calls.push_back("down " + std::to_string(int(p.x))); }
    void PointerMove(glm::vec2 p) override { calls.push_back("move " + std::to_string(int(p.x))); }
    void PointerUp(glm::vec2 p) override { calls.push_back("up " + std::to_string(int(p.x))); }
    std::optional<std::string> cutOutcome;  // nothing while the bot cuts
    // Returns at once; the result comes later through CutOutcome, whose value the test sets by
    // hand.
    bool StartCut(std::string&) override {
        calls.push_back("cut");
        return true;
    }
    std::optional<std::string> CutOutcome() override { return cutOutcome; }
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
        {"wait 5\ndrag 0 0 1e30 0 1", "script line 2: drag needs X1 Y1 X2 Y2 [X3 Y3 ...] SECONDS"},
        {"# comment\n\nfly away", "script line 3: unknown command \"fly\""},
        {"drag 1 2 3", "script line 1: drag needs X1 Y1 X2 Y2 [X3 Y3 ...] SECONDS"},
        {"drag 1 2 3 4 5 6", "script line 1: drag needs X1 Y1 X2 Y2 [X3 Y3 ...] SECONDS"},
        {"drag 1 2 3 4 fast", "script line 1: drag needs X1 Y1 X2 Y2 [X3 Y3 ...] SECONDS"},
        {"tap", "script line 1: tap needs an argument"},
        {"waitfor 2", "script line 1: waitfor needs SECONDS NAME"},
        {"cut now", "script line 1: cut takes no argument"},
        {"waitfor Play", "script line 1: waitfor needs SECONDS NAME"},
        {"tapif 3", "script line 1: tapif needs SECONDS NAME"},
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
    // The cap turns a script that never ends into a failed check instead of an endless loop.
    while (status == ScriptRunner::Status::Running && frames < 100) {
        status = runner->Step(host, 0.1);
        ++frames;
    }
    EXPECT_EQ(status, ScriptRunner::Status::Finished);
    // A 0.1 s frame is a fifth of the 0.5 s drag, so x grows by 20 a frame. The end point arrives
    // as the release itself, with no move to 100 before it.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"tap Play", "dump a.json", "down 0", "move 20", "move 40",
                                                    "move 60", "move 80", "up 100", "type HI"}));
}

TEST(ScriptRunner, DragThroughSeveralPointsTakesEqualTimeOverEachLeg) {
    std::string error;
    auto runner = ScriptRunner::Parse("drag 0 0 100 0 40 0 0.75", error);
    ASSERT_TRUE(runner) << error;
    FakeHost host;
    // Two legs share 0.75 s, so each gets 0.375 s, or three frames of 0.125 s: steps of 33.3 on
    // the way to 100, then of 20 back to 40. The frame time is exact in binary, so no rounding
    // creeps into the sums.
    for (int frame = 0; frame < 20 && runner->Step(host, 0.125) == ScriptRunner::Status::Running; ++frame) {}
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"down 0", "move 33", "move 66", "move 100", "move 80", "move 60", "up 40"}));
}

TEST(ScriptRunner, TapIfTapsAShownElementAndGoesOnWithoutOneThatNeverShows) {
    std::string error;
    for (const bool shows : {true, false}) {
        auto runner = ScriptRunner::Parse("tapif 0.5 Offer\ntap Next", error);
        ASSERT_TRUE(runner) << error;
        FakeHost host;
        host.shown = shows ? "Offer" : "";
        ScriptRunner::Status status = ScriptRunner::Status::Running;
        // Twenty frames make 2 s, well past the half second that tapif may wait.
        for (int frame = 0; frame < 20 && status == ScriptRunner::Status::Running; ++frame) {
            status = runner->Step(host, 0.1);
        }
        EXPECT_EQ(status, ScriptRunner::Status::Finished) << runner->error();
        const std::vector<std::string> expected =
            shows ? std::vector<std::string>{"tap Offer", "tap Next"} : std::vector<std::string>{"tap Next"};
        EXPECT_EQ(host.calls, expected);
    }
}

TEST(ScriptRunner, CutHoldsTheScriptUntilTheBotIsDoneAndFailsWithItsReason) {
    std::string error;
    for (const auto& [outcome, status] :
         {std::pair{std::string(), ScriptRunner::Status::Finished},
          std::pair{std::string("the knife never took input"), ScriptRunner::Status::Failed}}) {
        auto runner = ScriptRunner::Parse("cut\ntap Continue", error);
        ASSERT_TRUE(runner) << error;
        FakeHost host;
        // With no outcome yet the cut command holds the script, and polling must not start a
        // second cut.
        for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(runner->Step(host, 0.1), ScriptRunner::Status::Running);
        EXPECT_EQ(host.calls, std::vector<std::string>{"cut"});
        // An empty outcome means the cut succeeded; other text is the reason it failed.
        host.cutOutcome = outcome;
        EXPECT_EQ(runner->Step(host, 0.1), status);
        if (status == ScriptRunner::Status::Failed) {
            EXPECT_EQ(runner->error(), "script line 1: the level was not cut to its end: " + outcome);
        } else {
            // The tap is made in the same Step that saw the cut end, without a frame in between.
            EXPECT_EQ(host.calls, (std::vector<std::string>{"cut", "tap Continue"}));
        }
    }
}

TEST(ScriptRunner, FailedTapStopsTheRunWithTheLine) {
    std::string error;
    auto runner = ScriptRunner::Parse("wait 0\ntap Missing\ndump never.json", error);
    ASSERT_TRUE(runner);
    FakeHost host;
    host.tapOk = false;
    ScriptRunner::Status status = runner->Step(host, 0.1);
    // The test accepts either timing for wait 0: the tap may come in the first frame or in the
    // second.
    if (status == ScriptRunner::Status::Running) status = runner->Step(host, 0.1);
    EXPECT_EQ(status, ScriptRunner::Status::Failed);
    EXPECT_EQ(runner->error(), "script line 2: no element \"Missing\"");
    // The dump after the failed tap must not run.
    EXPECT_EQ(host.calls, std::vector<std::string>{"tap Missing"});
}

TEST(ScriptRunner, WaitForGoesOnOnceTheElementTakesTapsAndFailsWhenItNeverDoes) {
    std::string error;
    auto runner = ScriptRunner::Parse("waitfor 1 Play Button\ntap Play Button", error);
    ASSERT_TRUE(runner) << error;
    FakeHost host;
    // Five frames add up to 0.5 s, still inside the limit of 1 s. The name is all the text after
    // the seconds, space included.
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(runner->Step(host, 0.1), ScriptRunner::Status::Running);
    EXPECT_TRUE(host.calls.empty()) << "nothing is tapped before the element shows";
    host.shown = "Play Button";
    EXPECT_EQ(runner->Step(host, 0.1), ScriptRunner::Status::Finished);
    EXPECT_EQ(host.calls, std::vector<std::string>{"tap Play Button"});

    auto late = ScriptRunner::Parse("waitfor 0.5 Play\ntap Play", error);
    FakeHost empty;
    ScriptRunner::Status status = ScriptRunner::Status::Running;
    int frames = 0;
    // The failing step is counted too, so seven frames means six that returned Running.
    for (; status == ScriptRunner::Status::Running && frames < 20; ++frames) status = late->Step(empty, 0.1);
    EXPECT_EQ(status, ScriptRunner::Status::Failed);
    EXPECT_EQ(frames, 7) << "fails in the first frame past its half second";
    // With a start position of 0, rfind can match at the beginning alone, which makes this a
    // prefix check; the wording after "within" is left open.
    EXPECT_EQ(late->error().rfind("script line 1: no visible, interactable element named \"Play\" within", 0), 0u)
        << late->error();
    EXPECT_TRUE(empty.calls.empty());
}

}  // namespace
}  // namespace bw
