/*
 * Checks the flight of coins to the counter, both when it is started directly and when a falling
 * coin sets it off through a trigger. The flight runs on a particle system, so the tests read the
 * particles' positions and colours to tell which coins have arrived, and the audio record to count
 * arrival sounds. Time moves in chosen steps where the frame rate matters. The same flight object
 * is used again within a test, so it has to be fully reset after each burst.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/physics/TrackedPoint2D.h"
#include "platform/physics/TriggerRect2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "rewards/ControlledParticles.h"
#include "rewards/ParticleControlScript.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

class CoinFlightTest : public GameFixture {
protected:
    void SetUp() override {
        StartAndLoad();
        Advance(1.0);
    }
    ParticleControlScript& Flight() const {
        // The cast to a reference throws if the controller holds some other kind of object.
        return dynamic_cast<ParticleControlScript&>(*controller().controlledCoins);
    }
    ParticleSystem& Burst() const { return *Flight().GetComponent<ParticleSystem>(); }
    int Arrived(const glm::vec2& target) const {
        int arrived = 0;
        for (const Particle& p : Burst().GetParticles()) {
            // A coin counts as arrived when it is fully transparent and within 0.06 of the target;
            // depth is ignored.
            arrived += p.startColor.a == 0.0f && glm::distance(glm::vec2(p.position), target) < 0.06f ? 1 : 0;
        }
        return arrived;
    }
    // Counts over the whole record, so a test takes the number before the flight and compares it
    // afterwards.
    static int ArrivalSounds() {
        const auto& plays = AudioSystem::Current()->nullBackend()->plays();
        return static_cast<int>(std::count_if(plays.begin(), plays.end(), [](const PlayRecord& p) {
            return p.source == "CoinFlight" && p.clip == "CoinsWonFromCards";
        }));
    }
    void Run(float seconds, float step) {
        // The small margin keeps rounding from adding a frame: 0.5 s in steps of 0.05 runs ten
        // frames even if the sum ends just below 0.5.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) app->Frame(step);
    }
};

// After the hang, every coin covers its own distance in pTime seconds: they all arrive together, at any
// frame rate, with one sound however many arrive.
TEST_F(CoinFlightTest, TheBurstHangsAndThenEveryCoinArrivesTogetherWithOneSound) {
    for (const float fps : {20.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        const float step = 1.0f / fps;
        ParticleControlScript& flight = Flight();
        const glm::vec2 target(flight.TargetOf(*controller().coinImage));
        const int sounds = ArrivalSounds();
        flight.PlayControlledParticles({0.5f, -1.5f, 0.0f}, controller().coinImage, false, false, false);
        EXPECT_EQ(Burst().particleCount(), flight.coinsCount);
        // Stops after the hang and half the travel time, when no coin may have arrived yet.
        Run(ParticleControlScript::kHangSeconds + 0.5f * flight.pTime, step);
        EXPECT_EQ(Arrived(target), 0) << "half way, none has arrived";
        // Six extra frames allow for rounding to whole frames: 0.3 s at 20 frames a second, about
        // 0.04 s at 144.
        Run(0.5f * flight.pTime + 6.0f * step, step);
        EXPECT_EQ(Arrived(target), flight.coinsCount) << "all together";
        EXPECT_EQ(ArrivalSounds(), sounds + 1);
        Run(2.0f, step);
        EXPECT_FALSE(Burst().isPlaying());
        // The next round starts the same flight again, so a clock left running would shorten its
        // hang.
        EXPECT_EQ(flight.timer, 0.0f) << "the flight's clock is back to 0";
    }
}

// A coin that falls into the catcher bursts into a flight to the counter; anything else falls through.
TEST_F(CoinFlightTest, ACoinFallingIntoTheCatcherStartsAFlight) {
    Scene& scene = controller().scene();
    GameObject& catcher = *scene.CreateObject("TestCatcher");
    auto& volume = *catcher.AddComponent<TriggerRect2D>();
    // The catcher spans x from -1 to 1 and y from -4 to -3, so the point at y = 0 is outside and
    // the one at -3.5 inside.
    volume.min = {-1.0f, -4.0f};
    volume.max = {1.0f, -3.0f};
    catcher.AddComponent<ControlledParticles>()->targetForParticles = controller().coinImage;
    // The untagged object goes first, while no burst is playing; after the coin the check for a
    // quiet burst would fail.
    for (const char* tag : {"Untagged", ControlledParticles::kCoinTag}) {
        GameObject& falling = *scene.CreateObject("Falling");
        falling.tag = tag;
        falling.AddComponent<TrackedPoint2D>();
        falling.transform().localPosition = {0.2f, 0.0f, 0.0f};
        // Lets the point be seen outside first, so that the move below is an entry into the
        // catcher.
        Advance(kFrame * 2);
        falling.transform().localPosition = {0.2f, -3.5f, 0.0f};
        Advance(kFrame * 2);
        const bool coin = std::string(tag) == ControlledParticles::kCoinTag;
        EXPECT_EQ(Burst().isPlaying(), coin) << tag;
        if (coin) {
            EXPECT_EQ(Flight().transform().position(), glm::vec3(0.2f, -3.5f, 0.0f)) << "from where it fell in";
        }
        // Removes the object so that it is not still inside the catcher when the next one falls.
        scene.Destroy(&falling);
    }
}

}  // namespace
}  // namespace bw
