/*
 * Checks which contact and trigger callbacks objects receive, and how often. A test places objects
 * with the fixture's Table and Box or with Slider and Trigger below, advances the world with
 * Steps, then reads the counts that a ContactCounter on each object has gathered. Counts are
 * looked up by the other object's name, so the names given at creation matter to the expectations.
 */
#include "platform/physics/PhysicsFixture.h"
#include "platform/scene/Transform.h"

namespace bw {
namespace {

using ContactTest = PhysicsFixture;

// A kinematic body on a rail that the test moves through the scene, one position per frame.
GameObject* Slider(Scene& scene, const std::string& name, const glm::vec3& position) {
    GameObject* o = scene.CreateObject(name);
    o->layer = kPiecesLayer;
    o->transform().localPosition = position;
    o->AddComponent<BoxCollider>()->size = glm::vec3(0.5f);
    // Kinematic, so gravity and contacts leave it alone and the position written by the test is
    // the one that counts.
    o->AddComponent<Rigidbody>()->isKinematic = true;
    o->AddComponent<ContactCounter>();
    return o;
}

// Makes a unit trigger box without a Rigidbody, centred on the origin unless the test moves it. It
// therefore depends on a partner with a body to report anything.
GameObject* Trigger(Scene& scene, const std::string& name) {
    GameObject* o = scene.CreateObject(name);
    o->layer = kCounterLayer;
    auto* box = o->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = glm::vec3(1.0f);
    o->AddComponent<ContactCounter>();
    return o;
}

TEST_F(ContactTest, TriggerEnterStayExitReachBothObjectsOncePerStep) {
    GameObject* trigger = Trigger(scene(), "counter");
    GameObject* cell = Slider(scene(), "cell", {-3.0f, 0.0f, 0.0f});
    // 0.1 per step from x = -3 to 3: inside (|x| < 0.75) for 15 positions
    for (int i = 0; i <= 60; ++i) {
        cell->transform().localPosition.x = -3.0f + 0.1f * static_cast<float>(i);
        Steps(1);
    }
    // Runs the same checks from both sides, since each object of a pair gets its own call naming
    // the other.
    for (auto [self, other] : {std::pair{trigger, cell}, std::pair{cell, trigger}}) {
        const auto* counter = self->GetComponent<ContactCounter>();
        SCOPED_TRACE(self->name);
        EXPECT_EQ(counter->Count("TriggerEnter", other->name), 1);
        // The limit 0.75 is half the trigger (0.5) plus half the slider (0.25). Of the 15
        // positions inside, from -0.7 to 0.7, the first gives the enter and the other 14 give
        // stays; one step of slack covers rounding at the edges.
        EXPECT_NEAR(counter->Count("TriggerStay", other->name), 14, 1);
        EXPECT_EQ(counter->Count("TriggerExit", other->name), 1);
        EXPECT_EQ(counter->Count("CollisionEnter", other->name), 0);
    }
}

TEST_F(ContactTest, LandingBodyGetsOneCollisionEnterWithTheTableThenStays) {
    GameObject* table = Table();
    table->AddComponent<ContactCounter>();
    GameObject* box = Box("box", {0.0f, 1.0f, 0.0f});
    box->AddComponent<ContactCounter>();
    // Two seconds: the box only has to fall 0.5 before it touches, which leaves well over 50 steps
    // for stays.
    Steps(100);
    const auto* onBox = box->GetComponent<ContactCounter>();
    const auto* onTable = table->GetComponent<ContactCounter>();
    EXPECT_EQ(onBox->Count("CollisionEnter", "table"), 1);
    EXPECT_EQ(onTable->Count("CollisionEnter", "box"), 1);
    EXPECT_GT(onBox->Count("CollisionStay", "table"), 50);
    EXPECT_EQ(onBox->Count("CollisionStay", "table"), onTable->Count("CollisionStay", "box"));
    // Made kinematic first, so the box holds the height written next instead of falling back onto
    // the table.
    box->GetComponent<Rigidbody>()->isKinematic = true;
    box->transform().localPosition.y = 5.0f;
    Steps(2);
    EXPECT_EQ(onBox->Count("CollisionExit", "table"), 1);
    EXPECT_EQ(onTable->Count("CollisionExit", "box"), 1);
}

// A counter that says it answers collision enters only.
class EnterCounter : public ContactCounter {
public:
    // Leaves the stay bit out although the inherited OnCollisionStay would still count. A stay
    // count of zero therefore proves that the call was not made at all.
    uint8_t ContactCallsAnswered() const override { return kCollisionEnterCall; }
};

// Stays nobody answers are not made, yet the pair is followed: a counter added later gets the stays, and
// no second enter.
TEST_F(ContactTest, StaysAreMadeOnlyWhenSomeoneAnswersThem) {
    GameObject* table = Table();
    GameObject* box = Box("box", {0.0f, 1.0f, 0.0f});
    const auto* onBox = box->AddComponent<EnterCounter>();
    Steps(100);
    EXPECT_EQ(onBox->Count("CollisionEnter", "table"), 1);
    EXPECT_EQ(onBox->Count("CollisionStay", "table"), 0);
    // Added after the landing, so the enter is already past; only stays may reach this counter.
    const auto* onTable = table->AddComponent<ContactCounter>();
    Steps(10);
    EXPECT_EQ(onTable->Count("CollisionEnter", "box"), 0);
    // Allows one of the ten steps to pass before the new counter is taken into account.
    EXPECT_GE(onTable->Count("CollisionStay", "box"), 9);
}

TEST_F(ContactTest, CollisionReportsTheOtherLayerAndAnUpwardNormalFromTheTable) {
    GameObject* table = Table();
    struct Seen : Component {
        // Stays -1 if the callback never comes, which makes the layer check fail instead of
        // passing by chance.
        int layer = -1;
        glm::vec3 normal{0.0f};
        void OnCollisionEnter(const Collision& c) override {
            layer = c.gameObject->layer;
            // The contact list is checked before front(), which must not be called on an empty
            // vector; the zero normal would then fail the test.
            if (!c.contacts.empty()) normal = c.contacts.front().normal;
        }
    };
    auto* seen = Box("box", {0.0f, 1.0f, 0.0f})->AddComponent<Seen>();
    Steps(60);
    EXPECT_EQ(seen->layer, table->layer);
    // The box hears about the table below it, so the normal it receives points up, from the table
    // towards the box.
    EXPECT_GT(seen->normal.y, 0.9f);
}

TEST_F(ContactTest, DisablingAColliderExitsButDestroyingDropsThePairSilently) {
    GameObject* trigger = Trigger(scene(), "zone");
    // Both sliders start inside the trigger, so each one enters at the start without having to
    // move.
    GameObject* a = Slider(scene(), "a", {0.0f, 0.0f, 0.0f});
    GameObject* b = Slider(scene(), "b", {0.1f, 0.0f, 0.0f});
    Steps(3);
    // A disabled collider still has an object to report, so the zone gets an exit for it. A
    // destroyed one leaves no exit behind, and b's count stays at zero.
    a->GetComponent<BoxCollider>()->SetEnabled(false);
    scene().Destroy(b);
    Steps(3);
    const auto* zone = trigger->GetComponent<ContactCounter>();
    EXPECT_EQ(zone->Count("TriggerEnter", "a"), 1);
    EXPECT_EQ(zone->Count("TriggerExit", "a"), 1);
    EXPECT_EQ(zone->Count("TriggerEnter", "b"), 1);
    EXPECT_EQ(zone->Count("TriggerExit", "b"), 0);
    a->GetComponent<BoxCollider>()->SetEnabled(true);
    Steps(2);
    // Switching the collider back on inside the zone counts as a fresh entry, which brings the
    // total to two.
    EXPECT_EQ(zone->Count("TriggerEnter", "a"), 2);
}

TEST_F(ContactTest, IgnoredLayerPairsNeitherCollideNorReport) {
    Table()->AddComponent<ContactCounter>();
    Physics::IgnoreLayerCollision(kPiecesLayer, kTableLayer);
    GameObject* box = Box("box", {0.0f, 1.0f, 0.0f});
    Steps(60);
    // With nothing to stop it the box falls for 1.2 seconds, about 7 units under normal gravity,
    // far below the table.
    EXPECT_LT(box->transform().position().y, -2.0f);
    EXPECT_TRUE(scene().Find("table")->GetComponent<ContactCounter>()->calls.empty());
}

TEST_F(ContactTest, StaticTriggerOverlappingStaticSceneryStaysSilent) {
    Table();
    GameObject* trigger = Trigger(scene(), "counter");
    // The unit trigger now spans y from -0.7 to 0.3 and so cuts into the table, which lies between
    // -1 and 0. Neither has a Rigidbody.
    trigger->transform().localPosition = {0.0f, -0.2f, 0.0f};
    Steps(5);
    EXPECT_TRUE(trigger->GetComponent<ContactCounter>()->calls.empty());
}

TEST_F(ContactTest, CallbackThatDestroysItsOwnObjectIsSafe) {
    Table();
    struct Vanish : Component {
        // Destroys the object while the world is still handing out the contact calls of that step.
        void OnCollisionEnter(const Collision&) override { scene().Destroy(&gameObject()); }
    };
    // Boxes of side 1 placed 1.5 apart cannot touch each other, so each callback comes from the
    // table. Their undersides start only 0.1 above it.
    for (int i = 0; i < 5; ++i) Box("box" + std::to_string(i), {i * 1.5f, 0.6f, 0.0f})->AddComponent<Vanish>();
    Steps(30);
    // The table still stands here, so the count covers bodies with a Rigidbody and not static
    // colliders.
    EXPECT_EQ(world_.BodyCount(), 0u);
}

}  // namespace
}  // namespace bw
