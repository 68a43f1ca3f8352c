/*
 * Soft bodies are run through a real engine with a physics world, a table and one solver, and
 * judged by where their particles end up. The fixture sets up that scene, and a helper turns a
 * sphere into a blueprint, a body and a skin bound to it, then hangs the object under the solver.
 * Tests advance time in fixed steps and read particle positions, the skinned mesh or the solver's
 * contacts. Phase numbers decide what collides: a body sharing the table's phase falls through it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Primitives.h"
#include "platform/scene/Transform.h"
#include "platform/slicer/MeshSlicer.h"
#include "platform/softbody/Softbody.h"
#include "platform/softbody/SoftbodyCollider.h"
#include "platform/softbody/SoftbodySkinner.h"
#include "platform/softbody/SoftbodySolver.h"
#include "platform/time/Time.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

SoftbodySurfaceBlueprint::Settings SlimeLike() {
    SoftbodySurfaceBlueprint::Settings s;
    s.particleRadius = 0.4f;
    s.particleOverlap = 0.7f;
    s.shapeSmoothing = 1.0f;
    s.softClusterRadius = 1.4f;
    return s;
}

class SoftbodyTest : public ::testing::Test {
protected:
    // Time and physics settings are static and outlive a test, so they are reset before the engine
    // exists; otherwise one test's values would leak into the next.
    SoftbodyTest() {
        Time::Reset();
        Time::fixedDeltaTime = 1.0f / 60.0f;
        Physics::ResetSettings();
        engine_ = std::make_unique<Engine>();
        engine_->AddSystem(&world_);
        table_ = scene().CreateObject("table");
        table_->layer = kTableLayer;
        // The box is 1 high and centred at -0.5, so its top is at y = 0 and heights read directly
        // as distance above the table.
        table_->transform().localPosition = {0.0f, -0.5f, 0.0f};
        table_->AddComponent<BoxCollider>()->size = {20.0f, 1.0f, 20.0f};
        // Bodies that should land need a phase other than 5.
        table_->AddComponent<SoftbodyCollider>()->phase = 5;
        solver_ = scene().CreateObject("toy")->AddComponent<SoftbodySolver>();
    }
    // The engine goes first, while the physics world registered with it by address is still alive.
    ~SoftbodyTest() override { engine_.reset(); }
    Scene& scene() { return engine_->scene(); }
    void Steps(int n) {
        // Each frame lasts exactly one fixed step of 1/60 s, so Steps(180) is three seconds.
        for (int i = 0; i < n; ++i) engine_->Frame(Time::fixedDeltaTime);
    }
    // A piece the way the game makes one: built at the origin, then put under the solver.
    Softbody* Piece(const glm::vec3& at, int phase, float resistance) {
        SoftbodySurfaceBlueprint blueprint(MakeGeodesicSphere(1.0f, 3), SlimeLike());
        // Each call does a share of the work and returns true once the blueprint is finished.
        while (!blueprint.GenerateStep(100)) {}
        GameObject* o = scene().CreateObject("piece");
        o->layer = kPiecesLayer;
        auto* body = o->AddComponent<Softbody>();
        body->deformationResistance = resistance;
        body->SetBlueprint(blueprint);
        o->AddComponent<SoftbodyPhase>()->phase = phase;
        auto* skin = o->AddComponent<SoftbodySkinner>();
        skin->source = body;
        // The skin gets its own copy, since it deforms the mesh it holds and the blueprint's input
        // must stay as it was.
        skin->mesh = std::make_shared<Mesh>(*blueprint.inputMesh());
        // EXPECT, because gtest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(skin->Bind());
        o->transform().localPosition = at;
        o->transform().SetParent(&solver_->transform());
        return body;
    }
    // Measures particle positions, not the skinned surface. With no particles it returns 1e9,
    // which fails the upper bounds the tests put on it.
    float LowestPoint(const Softbody& body) {
        float lowest = 1e9f;
        for (const glm::vec3& p : body.ParticlePositions()) lowest = std::min(lowest, p.y);
        return lowest;
    }

    // Declared before engine_, which keeps a pointer to it; members are destroyed in reverse
    // order.
    PhysicsWorld world_;
    std::unique_ptr<Engine> engine_;
    GameObject* table_ = nullptr;
    SoftbodySolver* solver_ = nullptr;
};

TEST_F(SoftbodyTest, BlueprintWeldsVerticesIntoParticlesOverSeveralSteps) {
    SoftbodySurfaceBlueprint blueprint(MakeGeodesicSphere(1.0f, 3), SlimeLike());
    int steps = 0;
    while (!blueprint.GenerateStep(64)) ++steps;
    // Only unfinished calls are counted, so more than 3 means at least five calls in all.
    EXPECT_GT(steps, 3);
    EXPECT_GT(blueprint.particles().size(), 20u);
    EXPECT_LT(blueprint.particles().size(), blueprint.inputMesh()->positions.size());
    ASSERT_EQ(blueprint.vertexParticle().size(), blueprint.inputMesh()->positions.size());
    for (size_t v = 0; v < blueprint.vertexParticle().size(); ++v) {
        const glm::vec3 p = blueprint.particles()[blueprint.vertexParticle()[v]];
        // Welding may move a vertex only to a nearby particle, within 1.75 spacings; a wrong entry
        // in the vertex map would usually point farther away.
        EXPECT_LE(glm::distance(p, blueprint.inputMesh()->positions[v]), blueprint.spacing() * 1.75f);
    }
    SoftbodySurfaceBlueprint atOnce(MakeGeodesicSphere(1.0f, 3), SlimeLike());
    atOnce.Generate();
    // Splitting the work into steps must not change the outcome: particles match exactly, in
    // order.
    EXPECT_EQ(atOnce.particles(), blueprint.particles());
    EXPECT_EQ(atOnce.triangles().size(), blueprint.triangles().size());
}

TEST_F(SoftbodyTest, PieceLandsOnTheTableAndTheSolverReportsTheTableOnce) {
    Softbody* piece = Piece({0.0f, 3.0f, 0.0f}, 12, 0.03f);
    int landings = 0;
    bool landed = false;
    // The listener captures locals by reference, so it may run only while this test's frames are
    // being stepped.
    solver_->AddCollisionListener([&](SoftbodySolver&, const std::vector<SoftbodyContact>& contacts) {
        for (const SoftbodyContact& c : contacts) {
            // Contacts can be reported before the surfaces touch, hence the distance limit, and
            // other may be null. The landed flag latches, so contacts that go on while the piece
            // rests are not counted again.
            if (c.distance < 0.001f && c.other && c.other->gameObject().layer == kTableLayer && !landed &&
                c.body == piece) {
                landed = true;
                ++landings;
            }
        }
    });
    Steps(180);
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(piece->IsSimulated());
    EXPECT_GT(LowestPoint(*piece), -0.3f);  // resting on the table, not through it
    EXPECT_LT(LowestPoint(*piece), 0.5f);
}

TEST_F(SoftbodyTest, SamePhaseAsTheTablePassesThrough) {
    Softbody* piece = Piece({0.0f, 2.0f, 0.0f}, 5, 1.0f);
    Steps(120);
    // The lowest point starts near y = 1 and the table's underside is at -1, so below -3 the piece
    // has gone right through.
    EXPECT_LT(LowestPoint(*piece), -3.0f);
}

TEST_F(SoftbodyTest, SkinFollowsTheBodyAndKeepsItsLastShapeWhenTheBodyIsRemoved) {
    Softbody* piece = Piece({0.0f, 3.0f, 0.0f}, 12, 1.0f);
    auto* skin = piece->GetComponent<SoftbodySkinner>();
    Steps(30);
    const Bounds fallen = skin->mesh->ComputeBounds();
    // the mesh is in the object's space; its object stays at y = 3 while the body falls
    EXPECT_LT(fallen.Center().y, -0.5f);
    // Destroys only the Softbody component; the object and its skinner live on, so the next 30
    // frames run the skinner without a source.
    scene().Destroy(piece);
    Steps(30);
    const Bounds after = skin->mesh->ComputeBounds();
    // Exact equality: without its body the skin must not touch the mesh at all.
    EXPECT_EQ(after.min, fallen.min);
    EXPECT_EQ(after.max, fallen.max);
}

TEST_F(SoftbodyTest, StiffPieceKeepsItsShapeBetterThanASoftOne) {
    Softbody* soft = Piece({-4.0f, 3.0f, 0.0f}, 12, 0.03f);
    // Eight units apart on a table 20 wide, so the two pieces neither meet nor reach an edge, and
    // only their resistance shapes them.
    Softbody* stiff = Piece({4.0f, 3.0f, 0.0f}, 13, 1.0f);
    Steps(180);
    auto height = [](const Softbody& b) {
        float lo = 1e9f, hi = -1e9f;
        for (const glm::vec3& p : b.ParticlePositions()) {
            lo = std::min(lo, p.y);
            hi = std::max(hi, p.y);
        }
        return hi - lo;
    };
    EXPECT_LT(height(*soft), height(*stiff));
    // Guards against both pieces collapsing: the ball starts about 2 high, and the stiff one must
    // keep most of that.
    EXPECT_GT(height(*stiff), 1.5f);
}

TEST_F(SoftbodyTest, EmptyMeshLogsAndNeverSimulates) {
    // Created first, so that whatever the blueprint's constructor logs is captured too.
    LogCapture log;
    SoftbodySurfaceBlueprint blueprint(std::make_shared<Mesh>(), SlimeLike());
    EXPECT_TRUE(blueprint.generated());
    GameObject* o = scene().CreateObject("empty", &solver_->transform());
    auto* body = o->AddComponent<Softbody>();
    body->SetBlueprint(blueprint);
    auto* skin = o->AddComponent<SoftbodySkinner>();
    skin->source = body;
    // Binding has nothing to work with here, as the body's blueprint is empty and no mesh was
    // given to the skin.
    EXPECT_FALSE(skin->Bind());
    Steps(3);
    EXPECT_FALSE(body->IsSimulated());
    EXPECT_GE(log.Problems("soft"), 2);
}

// Sums signed tetrahedra over the blueprint's triangles, using their indices into the current
// particle positions. For a closed surface the sum does not depend on where the origin is, so a
// falling piece keeps the same value. The body must have a blueprint.
float Volume(const Softbody& body) {
    const std::vector<glm::vec3> p = body.ParticlePositions();
    double volume = 0.0;
    for (const glm::uvec3& t : body.blueprint()->triangles())
        volume += glm::dot(glm::dvec3(p[t.x]), glm::cross(glm::dvec3(p[t.y]), glm::dvec3(p[t.z]))) / 6.0;
    return static_cast<float>(volume);
}

// Vertical extent of the particles alone; a body without any gives -2e9.
float Height(const Softbody& body) {
    float lo = 1e9f, hi = -1e9f;
    for (const glm::vec3& p : body.ParticlePositions()) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    return hi - lo;
}

// Half a ball cut as slime is cut (a face with inner points), soft and fully plastic: on the table it
// springs back up once, then sags slowly, and it keeps its volume all the while.
TEST_F(SoftbodyTest, ACutSlimePieceWobblesAndKeepsItsVolume) {
    SliceSettings cut;
    cut.capInnerSpacing = 0.3f;
    SliceResult halves =
        MeshSlicer().Slice(*MakeGeodesicSphere(1.5f, 3), Plane::FromPointNormal({0, 0, 0}, {1, 0, 0}), cut);
    SoftbodySurfaceBlueprint::Settings settings = SlimeLike();
    settings.particleRadius = 0.7f;
    SoftbodySurfaceBlueprint blueprint(halves.upper, settings);
    blueprint.Generate();
    GameObject* o = scene().CreateObject("piece");
    auto* body = o->AddComponent<Softbody>();
    body->deformationResistance = 0.03f;
    body->plasticCreep = 1.0f;
    body->volumeKeeping = 20.0f;
    body->SetBlueprint(blueprint);
    o->AddComponent<SoftbodyPhase>()->phase = 12;
    o->transform().localPosition = {0.0f, 3.0f, 0.0f};
    o->transform().SetParent(&solver_->transform());
    // One step before measuring, so the reference comes from simulated particles. The piece is
    // still well above the table and not yet squashed.
    Steps(1);
    const float volume = Volume(*body);
    const float tall = Height(*body);
    // lowest is the running minimum height and rise the greatest recovery from it. Heights of 3.0,
    // 2.0 and 2.3 leave lowest at 2.0 and rise at 0.3; a piece that only sags keeps rise at 0.
    float lowest = tall, rise = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Steps(1);
        // Updated before rise, so the difference below is never negative.
        lowest = std::min(lowest, Height(*body));
        rise = std::max(rise, Height(*body) - lowest);
        EXPECT_NEAR(Volume(*body), volume, 0.05f * volume) << "step " << i;
    }
    EXPECT_LT(lowest, 0.95f * tall) << "squashed by the landing";
    EXPECT_GT(rise, 0.05f) << "and springs back: it wobbles";
    // Two more seconds, to catch slow sagging or volume loss after the wobble.
    Steps(120);
    EXPECT_NEAR(Volume(*body), volume, 0.05f * volume);
    EXPECT_GT(Height(*body), 0.4f * tall) << "a blob, not a sheet";
}

}  // namespace
}  // namespace bw
