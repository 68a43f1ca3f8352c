/*
 * Runs the softbody pieces in a small scene with a table and a solver. Each test gets a fresh
 * engine; Piece builds a sphere's blueprint, adds body, phase and skin, and hands the object to
 * the solver, after which Steps moves time on. Results are read from the particle positions, the
 * skin's mesh bounds and the contacts that the solver reports. The blueprint alone and an empty
 * mesh are covered as well.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Transform.h"
#include "platform/softbody/Softbody.h"
#include "platform/softbody/SoftbodyCollider.h"
#include "platform/softbody/SoftbodySkinner.h"
#include "platform/softbody/SoftbodySolver.h"
#include "platform/time/Time.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

// A closed sphere of radius r from a subdivided octahedron: 8·4^levels triangles, outward winding.
MeshPtr Sphere(float r, int levels) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // The eight faces are wound counter-clockwise seen from outside; the splitting below keeps
    // that winding.
    std::vector<uint32_t> tris = {0, 2, 4, 2, 1, 4, 1, 3, 4, 3, 0, 4, 2, 0, 5, 1, 2, 5, 3, 1, 5, 0, 3, 5};
    for (int level = 0; level < levels; ++level) {
        // One map for each level, keyed with the smaller index first, so the two triangles on an
        // edge share its midpoint. Without it each would add its own and the sphere would have
        // doubled vertices.
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> middle;
        auto mid = [&](uint32_t a, uint32_t b) {
            auto [it, fresh] =
                middle.try_emplace(std::minmax(a, b), static_cast<uint32_t>(mesh->positions.size()));
            // Pushed out to the unit sphere; the radius is applied only at the end, so this step
            // needs no scaling.
            if (fresh) mesh->positions.push_back(glm::normalize(mesh->positions[a] + mesh->positions[b]));
            return it->second;
        };
        std::vector<uint32_t> next;
        for (size_t i = 0; i < tris.size(); i += 3) {
            const uint32_t a = tris[i], b = tris[i + 1], c = tris[i + 2];
            const uint32_t ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
            // Three corner triangles and the middle one, so three levels give 8 * 64 = 512
            // triangles on 258 vertices.
            next.insert(next.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
        }
        tris = std::move(next);
    }
    for (glm::vec3& p : mesh->positions) p *= r;
    mesh->subMeshes.push_back(std::move(tris));
    return mesh;
}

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
    SoftbodyTest() {
        // Time and physics settings are global, so they are reset before the engine is made;
        // otherwise one test's values would reach the next.
        Time::Reset();
        Time::fixedDeltaTime = 1.0f / 60.0f;
        Physics::ResetSettings();
        engine_ = std::make_unique<Engine>();
        engine_->AddSystem(&world_);
        table_ = scene().CreateObject("table");
        table_->layer = kTableLayer;
        // The box is 1 high and centred at -0.5, which puts the table's top at y = 0, the level
        // the landing checks refer to.
        table_->transform().localPosition = {0.0f, -0.5f, 0.0f};
        table_->AddComponent<BoxCollider>()->size = {20.0f, 1.0f, 20.0f};
        // Pieces of another phase collide with the table; a piece that is also given 5 falls
        // through it.
        table_->AddComponent<SoftbodyCollider>()->phase = 5;
        solver_ = scene().CreateObject("toy")->AddComponent<SoftbodySolver>();
    }
    ~SoftbodyTest() override { engine_.reset(); }
    Scene& scene() { return engine_->scene(); }
    void Steps(int n) {
        // A frame is exactly one fixed step of 1/60 second, so Steps(60) is one second.
        for (int i = 0; i < n; ++i) engine_->Frame(Time::fixedDeltaTime);
    }
    // A piece the way the game makes one: built at the origin, then put under the solver.
    Softbody* Piece(const glm::vec3& at, int phase, float resistance) {
        SoftbodySurfaceBlueprint blueprint(Sphere(1.0f, 3), SlimeLike());
        // GenerateStep returns true once the blueprint is finished, so the loop needs no body.
        while (!blueprint.GenerateStep(100)) {
        }
        GameObject* o = scene().CreateObject("piece");
        o->layer = kPiecesLayer;
        auto* body = o->AddComponent<Softbody>();
        body->deformationResistance = resistance;
        body->SetBlueprint(blueprint);
        o->AddComponent<SoftbodyPhase>()->phase = phase;
        auto* skin = o->AddComponent<SoftbodySkinner>();
        skin->source = body;
        // A copy, because the skinner reshapes its mesh and the blueprint's input has to stay as
        // it was.
        skin->mesh = std::make_shared<Mesh>(*blueprint.inputMesh());
        EXPECT_TRUE(skin->Bind());
        o->transform().localPosition = at;
        // Comes last, when body, phase and bound skin are complete.
        o->transform().SetParent(&solver_->transform());
        return body;
    }
    // Measures particle centres, not the skin's surface, and gives 1e9 for a body without
    // particles.
    float LowestPoint(const Softbody& body) {
        float lowest = 1e9f;
        for (const glm::vec3& p : body.ParticlePositions()) lowest = std::min(lowest, p.y);
        return lowest;
    }

    // The engine is given this object's address, so it must outlive the engine: it is declared
    // first, and the destructor drops the engine explicitly.
    PhysicsWorld world_;
    std::unique_ptr<Engine> engine_;
    GameObject* table_ = nullptr;
    SoftbodySolver* solver_ = nullptr;
};

TEST_F(SoftbodyTest, BlueprintWeldsVerticesIntoParticlesOverSeveralSteps) {
    SoftbodySurfaceBlueprint blueprint(Sphere(1.0f, 3), SlimeLike());
    int steps = 0;
    while (!blueprint.GenerateStep(64)) ++steps;
    EXPECT_GT(steps, 3);
    EXPECT_GT(blueprint.particles().size(), 20u);
    // Fewer particles than the sphere's 258 vertices shows that vertices were welded together.
    EXPECT_LT(blueprint.particles().size(), blueprint.inputMesh()->positions.size());
    ASSERT_EQ(blueprint.vertexParticle().size(), blueprint.inputMesh()->positions.size());
    for (size_t v = 0; v < blueprint.vertexParticle().size(); ++v) {
        const glm::vec3 p = blueprint.particles()[blueprint.vertexParticle()[v]];
        // vertexParticle gives each vertex the index of its particle, which must lie near it, or
        // the skin would hang on a far part of the body.
        EXPECT_LE(glm::distance(p, blueprint.inputMesh()->positions[v]), blueprint.spacing() * 1.75f);
    }
    SoftbodySurfaceBlueprint atOnce(Sphere(1.0f, 3), SlimeLike());
    atOnce.Generate();
    // The size of the steps must not change the outcome: particles made 64 at a time equal those
    // made at once, compared exactly.
    EXPECT_EQ(atOnce.particles(), blueprint.particles());
    EXPECT_EQ(atOnce.triangles().size(), blueprint.triangles().size());
}

TEST_F(SoftbodyTest, PieceLandsOnTheTableAndTheSolverReportsTheTableOnce) {
    Softbody* piece = Piece({0.0f, 3.0f, 0.0f}, 12, 0.03f);
    int landings = 0;
    bool landed = false;
    solver_->AddCollisionListener([&](SoftbodySolver&, const std::vector<SoftbodyContact>& contacts) {
        for (const SoftbodyContact& c : contacts) {
            // Only a distance near or below zero is a touch. The pointer is tested before its
            // object is used, and landed lets only the first touch through, as a piece at rest may
            // go on reporting contacts.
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
    // The table reaches from y = -1 to 0, so a lowest point under -3 is clear of its underside.
    EXPECT_LT(LowestPoint(*piece), -3.0f);
}

TEST_F(SoftbodyTest, SkinFollowsTheBodyAndKeepsItsLastShapeWhenTheBodyIsRemoved) {
    Softbody* piece = Piece({0.0f, 3.0f, 0.0f}, 12, 1.0f);
    auto* skin = piece->GetComponent<SoftbodySkinner>();
    Steps(30);
    const Bounds fallen = skin->mesh->ComputeBounds();
    // the mesh is in the object's space; its object stays at y = 3 while the body falls
    EXPECT_LT(fallen.Center().y, -0.5f);
    // Removes only the body component; the object and its skin stay, so skin can still be used.
    scene().Destroy(piece);
    Steps(30);
    const Bounds after = skin->mesh->ComputeBounds();
    // Exact equality: the skin must not be touched again, not even by rounding.
    EXPECT_EQ(after.min, fallen.min);
    EXPECT_EQ(after.max, fallen.max);
}

TEST_F(SoftbodyTest, StiffPieceKeepsItsShapeBetterThanASoftOne) {
    Softbody* soft = Piece({-4.0f, 3.0f, 0.0f}, 12, 0.03f);
    // Eight units away and in a phase of its own, so the two pieces do not disturb each other.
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
    // The unit sphere starts about 2 high, so the stiff piece may lose no more than roughly a
    // quarter.
    EXPECT_GT(height(*stiff), 1.5f);
}

TEST_F(SoftbodyTest, EmptyMeshLogsAndNeverSimulates) {
    // Made before the blueprint, so that problems logged while building are caught too.
    LogCapture log;
    SoftbodySurfaceBlueprint blueprint(std::make_shared<Mesh>(), SlimeLike());
    // With no vertices there is nothing to step through, so it counts as generated from the start.
    EXPECT_TRUE(blueprint.generated());
    GameObject* o = scene().CreateObject("empty", &solver_->transform());
    auto* body = o->AddComponent<Softbody>();
    body->SetBlueprint(blueprint);
    auto* skin = o->AddComponent<SoftbodySkinner>();
    skin->source = body;
    EXPECT_FALSE(skin->Bind());
    Steps(3);
    EXPECT_FALSE(body->IsSimulated());
    // At least two problems must be logged for the one empty mesh, so the failure is not silent.
    EXPECT_GE(log.Problems("soft"), 2);
}

}  // namespace
}  // namespace bw
