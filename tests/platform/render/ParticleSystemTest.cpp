/*
 * Drives particle systems through a scene with hand-chosen time steps, so no frame loop or clock
 * is involved. The fixture builds a system with one burst, a test adjusts its fields before Play,
 * and Simulate then moves it forward while particle count and play state are checked. Fixed
 * lifetimes make the counts predictable from elapsed time alone.
 */
#include <gtest/gtest.h>

#include "platform/render/BillboardRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"

namespace bw {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // Each call adds another object to the shared scene, so one test can hold two independent
    // systems. Equal lifetime bounds take chance out of the particle's age at death.
    ParticleSystem& System() {
        ParticleSystem& system = *scene.CreateObject("Burst")->AddComponent<ParticleSystem>();
        system.bursts = {{0.0f, 10}};
        system.startLifetime = {1.0f, 1.0f};
        return system;
    }
    Scene scene;
};

// A burst comes out on Play; the system plays until emission has ended and its last particle has died.
TEST_F(ParticleSystemTest, PlaysFromTheBurstUntilTheLastParticleDies) {
    ParticleSystem& system = System();
    system.duration = 0.2f;
    EXPECT_FALSE(system.isPlaying());
    system.Play();
    EXPECT_EQ(system.particleCount(), 10) << "the burst at 0 is there at once";
    EXPECT_TRUE(system.isPlaying());
    system.Simulate(0.5f);
    EXPECT_FALSE(system.isEmitting()) << "a cycle that does not loop ends";
    EXPECT_TRUE(system.isPlaying()) << "while its particles live";
    // Total time is now 0.5 + 0.6 = 1.1 s, past the 1 s lifetime of particles born at 0.
    system.Simulate(0.6f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
    ASSERT_NE(system.GetComponent<BillboardRenderer>(), nullptr) << "drawn through a billboard renderer";
}

TEST_F(ParticleSystemTest, StoppingEmissionKeepsTheLiveParticlesAndRatesAndLoopsEmitOnTime) {
    ParticleSystem& bursting = System();
    bursting.loop = true;
    bursting.duration = 0.5f;
    bursting.Play();
    bursting.Simulate(0.3f);
    // The steps add up to 0.6 s and cross the cycle end at 0.5, so the second ten join the first
    // ten, which live until 1.0.
    bursting.Simulate(0.3f);
    EXPECT_EQ(bursting.particleCount(), 20) << "a looping burst comes again each cycle";
    bursting.StopEmitting();
    // At 1.1 s the first burst is dead, while the second, born at 0.5, lasts until 1.5.
    bursting.Simulate(0.5f);
    EXPECT_EQ(bursting.particleCount(), 10) << "the second burst lives on";
    EXPECT_TRUE(bursting.isPlaying());

    ParticleSystem& flowing = System();
    flowing.bursts.clear();
    flowing.rateOverTime = 20.0f;
    flowing.duration = 10.0f;
    // A lifetime longer than the simulated second means nothing dies, so the count equals what was
    // emitted.
    flowing.startLifetime = {5.0f, 5.0f};
    flowing.Play();
    for (int i = 0; i < 60; ++i) flowing.Simulate(1.0f / 60.0f);
    EXPECT_NEAR(flowing.particleCount(), 20, 1) << "twenty a second, whatever the step";
}

TEST_F(ParticleSystemTest, DragSlowsGravityPullsAndWrittenParticlesStay) {
    ParticleSystem& system = System();
    system.startSpeed = {4.0f, 4.0f};
    system.drag = 3.0f;
    system.startLifetime = {3.0f, 3.0f};
    system.Play();
    for (int i = 0; i < 60; ++i) system.Simulate(1.0f / 60.0f);
    for (const Particle& p : system.GetParticles()) {
        // Exponential drag leaves 4·e^-3, about 0.2, well under the 0.4 limit. The distance
        // covered is 4/3·(1 - e^-3), about 1.27, close to the 4/3 it tends to.
        EXPECT_LT(glm::length(p.velocity), 4.0f * 0.1f) << "a second of drag leaves little speed";
        EXPECT_NEAR(glm::length(p.position), 4.0f / 3.0f, 0.2f) << "the burst spreads and hangs";
    }
    std::vector<Particle> moved = system.GetParticles();
    moved[0].position = {5.0f, 5.0f, 0.0f};
    moved[0].startColor = glm::vec4(0.0f);
    system.SetParticles(moved);
    EXPECT_EQ(system.GetParticles()[0].position, glm::vec3(5.0f, 5.0f, 0.0f));
    EXPECT_EQ(system.ColorOf(system.GetParticles()[0]).a, 0.0f) << "a transparent particle shows nothing";

    ParticleSystem& falling = System();
    falling.gravityModifier = 1.0f;
    falling.Play();
    falling.Simulate(0.5f);
    EXPECT_LT(falling.GetParticles()[0].position.y, -1.0f);
}

}  // namespace
}  // namespace bw
