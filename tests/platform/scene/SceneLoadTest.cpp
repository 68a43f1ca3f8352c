/*
 * Checks how the engine builds a scene over several frames and swaps it in for the running one. A
 * fake build counts its steps and produces a scene at the last one, while a small component
 * records waking and destruction. Both write to one shared list, so the tests can compare the
 * order of events across the old scene, the build and the new scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/scene/SceneLoad.h"
#include "platform/time/Time.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

// Global because components and builds have no link to the fixture; SetUp must clear it or lines
// leak between tests.
std::vector<std::string> gCalls;

class Waker : public Component {
public:
    std::string id;

protected:
    void Awake() override { gCalls.push_back(id + " awake"); }
    void OnDestroy() override { gCalls.push_back(id + " gone"); }
};

// A scene of one held root, made in `steps` steps; each step is recorded.
class CountedBuild : public SceneBuild {
public:
    explicit CountedBuild(int steps) : steps_(steps) {}
    bool Step() override {
        gCalls.push_back("step " + std::to_string(++done_));
        if (done_ == steps_) {
            scene_ = std::make_unique<Scene>("Built");
            GameObject& root = *scene_->CreateObject("Root");
            // Holding the root before adding the component keeps Awake from running during the
            // build. It also gives the next line time to set the id, which Awake puts in its
            // record.
            scene_->HoldRoot(root);
            root.AddComponent<Waker>()->id = "built";
        }
        return done_ == steps_;
    }
    float Progress() const override { return static_cast<float>(done_) / static_cast<float>(steps_); }
    // Ownership passes to the caller and the member is left null, so a second call would return
    // nothing.
    std::unique_ptr<Scene> TakeScene() override { return std::move(scene_); }

private:
    int steps_;
    int done_ = 0;
    std::unique_ptr<Scene> scene_;
};

class SceneLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        gCalls.clear();
        // Index 0 has no factory and index 1 makes a new three-step build per load, so step counts
        // start from zero.
        engine.SetBuildScenes({nullptr, [] { return std::make_unique<CountedBuild>(3); }});
        engine.scene().CreateObject("Old")->AddComponent<Waker>()->id = "old";
        // Setting up the old object may already have recorded calls, which would upset the exact
        // lists compared below.
        gCalls.clear();
    }
    Engine engine;
};

TEST_F(SceneLoadTest, ABuildRunsAStepAFrameAndWaitsAtNineTenthsUntilAllowed) {
    const std::shared_ptr<AsyncSceneLoad> load = engine.LoadSceneAsync(1);
    ASSERT_NE(load, nullptr);
    load->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        engine.Frame(0.1f);
        progress.push_back(load->progress());
    }
    // Build progress is scaled to 0.9 while loading: one step of three gives 1/3 · 0.9 = 0.3. The
    // last two frames add nothing because the build is complete and held.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_EQ(engine.scene().name(), "Scene") << "held: the running scene stays";
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"step 1", "step 2", "step 3"})) << "nothing wakes while held";

    load->allowSceneActivation = true;
    engine.Frame(0.1f);
    EXPECT_EQ(engine.scene().name(), "Built");
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"step 1", "step 2", "step 3", "old gone", "built awake"}))
        << "the old scene goes before the new one wakes";
}

TEST_F(SceneLoadTest, AllowedEarlyTheSceneComesInAsSoonAsItIsComplete) {
    std::vector<std::string> loaded;
    // The listener collects names in a list, so a second notification for the same load would fail
    // the test too.
    engine.SetSceneLoadedListener([&loaded](Scene& scene) { loaded.push_back(scene.name()); });
    const std::shared_ptr<AsyncSceneLoad> load = engine.LoadSceneAsync(1);
    engine.Frame(0.1f);
    engine.Frame(0.1f);
    EXPECT_EQ(engine.scene().name(), "Scene");
    engine.Frame(0.1f);  // the last step, after this frame's work
    engine.Frame(0.1f);  // in at the start of the next
    EXPECT_EQ(engine.scene().name(), "Built");
    EXPECT_EQ(loaded, std::vector<std::string>{"Built"});
}

TEST_F(SceneLoadTest, WithATimeBudgetAFrameRunsEveryStepThatFits) {
    engine.SetSceneBuildBudget(10.0);
    const std::shared_ptr<AsyncSceneLoad> load = engine.LoadSceneAsync(1);
    engine.Frame(0.1f);
    // All three steps fit in one frame, yet progress stays at the held value because the swap
    // waits for the next frame.
    EXPECT_EQ(load->progress(), AsyncSceneLoad::kHeldProgress);
    engine.Frame(0.1f);
    EXPECT_EQ(engine.scene().name(), "Built");
}

TEST_F(SceneLoadTest, AnIndexWithoutASceneIsRefusedWithALogLine) {
    LogCapture log;
    // Index 0 exists but is null, and 7 lies past the two entries; both return null and log one
    // problem each.
    EXPECT_EQ(engine.LoadSceneAsync(0), nullptr);
    EXPECT_EQ(engine.LoadSceneAsync(7), nullptr);
    EXPECT_EQ(log.Problems("build index"), 2);
}

}  // namespace
}  // namespace bw
