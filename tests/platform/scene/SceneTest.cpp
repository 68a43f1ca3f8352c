/*
 * Drives a real engine frame by frame and checks what the scene does with its objects: the order
 * of component callbacks, destruction, cloning, transforms and coroutines. Recording components
 * append to one global log, and the callback tests compare it as a whole, so an extra call fails
 * just as a lost one does. Activation takes effect during the call itself, while Start, the
 * updates and the final destroy step wait for a frame, so the place of each Step among the other
 * calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/scene/Ref.h"
#include "platform/time/Time.h"

namespace bw {
namespace {

// All recorders share this list, so calls from different objects form one sequence and their
// relative order can be compared.
std::vector<std::string> gCalls;

class Recorder : public Cloneable<Recorder> {
public:
    // Prefixes every entry. On an active object Awake and OnEnable have already run when
    // AddComponent returns, so an id assigned afterwards shows only in later entries; the first
    // two read "r".
    std::string id = "r";
    void Awake() override { gCalls.push_back(id + ":Awake"); }
    void OnEnable() override { gCalls.push_back(id + ":OnEnable"); }
    void Start() override { gCalls.push_back(id + ":Start"); }
    void Update() override { gCalls.push_back(id + ":Update"); }
    void LateUpdate() override { gCalls.push_back(id + ":LateUpdate"); }
    void OnDisable() override { gCalls.push_back(id + ":OnDisable"); }
    void OnDestroy() override { gCalls.push_back(id + ":OnDestroy"); }
};

// GoogleTest builds a new fixture object for each test, so each test starts with its own engine
// and an empty scene. Time is static and gCalls is global; both outlive the fixture, so SetUp
// resets them.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        gCalls.clear();
    }
    // Runs whole frames of one fixed length, so Step(4) moves the clock on by 0.4.
    void Step(int frames = 1, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) engine.Frame(dt);
    }
    Engine engine;
    Scene& scene() { return engine.scene(); }
};

// The first Step yields Start, Update and LateUpdate. Switching off and on again adds only
// OnDisable and OnEnable, since Awake and Start are not repeated. Destroy precedes the second
// Step, so that frame ends the component without another Update.
TEST_F(SceneTest, LifecycleRunsInDocumentedOrder) {
    GameObject* o = scene().CreateObject("a");
    o->AddComponent<Recorder>();
    Step();
    o->SetActive(false);
    o->SetActive(true);
    scene().Destroy(o);
    Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate",
                                                "r:OnDisable", "r:OnEnable", "r:OnDisable", "r:OnDestroy"}));
}

// The child's own flag stays on; only its parent is off. Awake is put off until the child first
// becomes active in the hierarchy, and then runs inside the parent's SetActive, with no frame in
// between.
TEST_F(SceneTest, InactiveObjectAwakesOnlyWhenActivatedThroughItsParent) {
    GameObject* parent = scene().CreateObject("p");
    parent->SetActive(false);
    GameObject* child = scene().CreateObject("c", &parent->transform());
    child->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(gCalls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
}

TEST_F(SceneTest, DestroyLeavesParentAtOnceAndRefsEmptyAfterTheFrame) {
    GameObject* parent = scene().CreateObject("p");
    GameObject* first = scene().CreateObject("first", &parent->transform());
    GameObject* grandChild = scene().CreateObject("g", &first->transform());
    scene().CreateObject("second", &parent->transform());
    Ref<GameObject> firstRef(first);
    Ref<GameObject> grandRef(grandChild);
    scene().Destroy(first);
    EXPECT_EQ(parent->transform().childCount(), 1);
    EXPECT_EQ(parent->transform().GetChild(0)->gameObject().name, "second");
    EXPECT_TRUE(firstRef);  // memory lives until the destroy step
    Step();
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(grandRef);
    // Of four objects, "first" is destroyed and takes its child "g" with it, which leaves "p" and
    // "second".
    EXPECT_EQ(scene().ObjectCount(), 2u);
}

class Waiter : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;
    // The body runs inside StartRoutine up to the first co_await; after that, frames resume it.
    // Each log entry marks one wait as over, so the last entry tells where the routine stands.
    Routine Sequence() {
        log.push_back("start");
        co_await NextFrame();
        log.push_back("frame");
        co_await WaitSeconds(0.5f);
        log.push_back("seconds");
        // The condition reads the component through this, so the component has to live as long as
        // the wait does. It is tested again in later frames until it holds.
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("until");
        co_await Child();
        log.push_back("after child");
    }
    Routine Child() {
        log.push_back("child");
        co_await WaitFrames{2};
        log.push_back("child end");
    }
};

TEST_F(SceneTest, RoutineWaitsForFramesSecondsConditionsAndChildren) {
    Waiter* w = scene().CreateObject("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Sequence());
    EXPECT_EQ(w->log, std::vector<std::string>{"start"});
    Step();  // t = 0.1
    EXPECT_EQ(w->log.back(), "frame");
    Step(4);  // t = 0.5: the wait started at 0.1 ends at 0.6
    EXPECT_EQ(w->log.back(), "frame");
    Step();
    EXPECT_EQ(w->log.back(), "seconds");
    Step(3);
    EXPECT_EQ(w->log.back(), "seconds");
    w->flag = true;
    // One frame both ends the wait on the flag and runs Child up to its own first wait, so "until"
    // and "child" are logged together.
    Step();
    EXPECT_EQ(w->log.back(), "child");
    Step(2);
    EXPECT_EQ(w->log.back(), "child end");
    // The parent does not go on in the frame in which its child ends; "after child" takes one
    // frame more.
    Step();
    EXPECT_EQ(w->log.back(), "after child");
}

TEST_F(SceneTest, RoutineStopsWithItsHandleOnDeactivationAndOnDestroy) {
    GameObject* o = scene().CreateObject("w");
    Waiter* w = o->AddComponent<Waiter>();
    RoutineHandle handle = w->StartRoutine(w->Sequence());
    EXPECT_TRUE(handle.IsRunning());
    handle.Stop();
    Step(3);
    EXPECT_EQ(w->log, std::vector<std::string>{"start"});

    w->log.clear();
    handle = w->StartRoutine(w->Sequence());
    o->SetActive(false);
    // Switching the object on again must not revive the routine: deactivation ended it, it did not
    // pause it.
    o->SetActive(true);
    Step(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(w->log, std::vector<std::string>{"start"});

    w->log.clear();
    handle = w->StartRoutine(w->Sequence());
    scene().Destroy(o);
    // These frames free the component, so w dangles from here on and only the handle may be asked.
    Step(3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SceneTest, InstantiateCopiesTreeAndAwakesCopyAsAWhole) {
    GameObject* original = scene().CreateObject("toy");
    original->layer = 12;
    original->transform().localPosition = {1, 2, 3};
    original->AddComponent<Recorder>()->id = "root";
    GameObject* child = scene().CreateObject("part", &original->transform());
    child->AddComponent<Recorder>()->id = "child";
    // Drops the original's own Awake and OnEnable, so what follows comes from the copy alone. The
    // copy logs "root" and "child", which shows that fields are copied before Awake runs.
    gCalls.clear();
    GameObject* copy = scene().Instantiate(*original);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->layer, 12);
    EXPECT_EQ(copy->transform().localPosition, glm::vec3(1, 2, 3));
    ASSERT_EQ(copy->transform().childCount(), 1);
    EXPECT_EQ(copy->transform().GetChild(0)->gameObject().GetComponent<Recorder>()->id, "child");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
}

// SetParent keeps the world pose: b stays at (1, 2, 3) although its new parent is moved, turned
// and scaled by 2, so its local values have to change instead.
TEST_F(SceneTest, TransformWorldPoseSurvivesReparenting) {
    GameObject* a = scene().CreateObject("a");
    a->transform().localPosition = {10, 0, 0};
    a->transform().SetEulerAngles({0, 90, 0});
    a->transform().localScale = glm::vec3(2.0f);
    GameObject* b = scene().CreateObject("b");
    b->transform().localPosition = {1, 2, 3};
    b->transform().SetParent(&a->transform());
    EXPECT_NEAR(glm::distance(b->transform().position(), glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
    const glm::vec3 e = b->transform().eulerAngles();
    const glm::quat back = QuatFromEuler(e);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1;
    // hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(back, b->transform().rotation())), 1.0f, 1e-4f);
    const glm::vec3 angles{30, 45, 60};
    EXPECT_NEAR(glm::distance(EulerFromQuat(QuatFromEuler(angles)), angles), 0.0f, 1e-3f);
}

// Switching a component off takes it out of the kept lists in place: they hold what a walk of the scene
// would give, in the same order, and the next frame calls only what is still on.
TEST_F(SceneTest, AComponentSwitchedOffLeavesTheKeptListsAsAWalkWouldMakeThem) {
    std::vector<Recorder*> recorders;
    for (const char* id : {"a", "b", "c"}) {
        GameObject* o = scene().CreateObject(id);
        recorders.push_back(o->AddComponent<Recorder>());
        recorders.back()->id = id;
    }
    ASSERT_EQ(scene().ActiveComponentsOf<Recorder>().size(), 3u);
    recorders[1]->SetEnabled(false);
    // Both lists are copied here, because the walk forced below may rebuild the ones the scene
    // keeps.
    const std::vector<Component*> kept = scene().ActiveComponents();
    const std::vector<Recorder*> keptRecorders = scene().ActiveComponentsOf<Recorder>();
    scene().MarkTreeChanged();  // forces a walk
    EXPECT_EQ(kept, scene().ActiveComponents());
    EXPECT_EQ(keptRecorders, (std::vector<Recorder*>{recorders[0], recorders[2]}));
    EXPECT_EQ(keptRecorders, scene().ActiveComponentsOf<Recorder>());
    gCalls.clear();
    Step();
    // Each phase runs over all components before the next begins, in creation order. "b" was
    // switched off before its first frame, so it does not even get Start.
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"a:Start", "c:Start", "a:Update", "c:Update", "a:LateUpdate", "c:LateUpdate"}));
}

}  // namespace
}  // namespace bw
