#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/StringConstants.h"
#include "cutting/GameModeRules.h"
#include "cutting/SpawnManager.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LowerResCameraRTX.h"
#include "platform/render/PlanarReflection.h"
#include "platform/render/QualitySettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"
#include "presentation/FPSSampler.h"
#include "presentation/TableAndLightingThemer.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

using SC = StringConstants;

// What a frame costs on a made-up machine, from what the quality asks the renderer to draw. The clock
// advances by that cost, so the sampler measures slow and fast machines without waiting in real time.
struct Machine {
    const char* name;
    double base;  // seconds every frame costs whatever the quality
    double occlusion, shadows, reflections, assets;
    double fullScreen;  // drawing every pixel of the screen once
};

class SlowRenderer : public EngineSystem {
public:
    explicit SlowRenderer(const Machine& machine) : machine_(machine) {}
    void Render(Scene& scene) override {
        const Machine& m = machine_;
        double cost = m.base;
        if (QualitySettings::ambientOcclusion) cost += m.occlusion;
        if (const Light* sun = Light::Sun(scene); sun && sun->shadows != LightShadows::None) cost += m.shadows;
        const auto* reflection = scene.FindObjectOfType<PlanarReflection>();
        if (reflection && reflection->enabled()) cost += m.reflections / reflection->renderEveryNthFrame;
        if (QualitySettings::graphicsTier > 1) cost += m.assets;
        const auto* picture = scene.FindObjectOfType<LowerResCameraRTX>();
        const double factor = picture ? picture->factor : 1.0;
        lastFrame = cost + m.fullScreen / (factor * factor);
    }
    double lastFrame = 1.0 / 60.0;

private:
    Machine machine_;
};

// Everything the sampler can lower, as the game shows it.
struct Observed {
    bool occlusion, realShadows, reflections, lowAssets;
    int resolutionFactor;
    bool lowest;
    bool operator==(const Observed&) const = default;
};

class FPSSamplerTest : public GameFixture {
protected:
    ~FPSSamplerTest() override {
        if (app && renderer_) app->engine().RemoveSystem(renderer_.get());
        QualitySettings::Reset();
    }

    // A first start on the machine: it measures.
    void StartOn(const Machine& machine) {
        QualitySettings::Reset();
        measureFrameRate = true;
        StartAndLoad();
        renderer_ = std::make_unique<SlowRenderer>(machine);
        app->engine().AddSystem(renderer_.get());
    }
    // Frames of the machine's cost until `seconds` of its time have passed; calls watch after each.
    template <class Watch>
    void RunFor(double seconds, Watch watch) {
        for (double t = 0.0; t < seconds; t += renderer_->lastFrame) {
            app->Frame(static_cast<float>(renderer_->lastFrame));
            watch();
        }
    }
    void RunFor(double seconds) {
        RunFor(seconds, [] {});
    }
    // Ends the run and empties the data folder: the next start is a first start again.
    void StartAfresh() {
        if (!app) return;
        app->engine().RemoveSystem(renderer_.get());
        FlushSaves();
        app.reset();
        for (const auto& entry : std::filesystem::directory_iterator(folder / "")) std::filesystem::remove_all(entry);
        // The last run's settings are still in memory; the next start must not save them back.
        Preferences::Reload();
    }

    FPSSampler& sampler() const { return *app->engine().scene().FindObjectOfType<FPSSampler>(true); }
    Observed Now() const {
        const Scene& scene = app->engine().scene();
        const FPSSampler& s = sampler();
        return {QualitySettings::ambientOcclusion,
                Light::Sun(scene)->shadows != LightShadows::None,
                scene.FindObjectOfType<PlanarReflection>(true)->enabled() && s.MainCam->allowMSAA,
                s.Themer->LowQualityEnvironment && QualitySettings::graphicsTier == 1 && QualitySettings::level == 0,
                s.LowerRes->factor,
                s.LowestResQuality};
    }
    bool OptimisingScreenShown() const {
        const nlohmann::ordered_json dump = Dump();
        const auto* screen = FindElement(dump["interface"], "OPTIMISING");
        return screen && (*screen)["alpha"].get<float>() > 0.0f;
    }

    std::unique_ptr<SlowRenderer> renderer_;
};

constexpr Observed kBest{true, true, true, false, 2, false};
constexpr Observed kLowest{false, false, false, true, 3, true};

// How the game looks after each step, in the order the sampler takes them.
const std::vector<Observed> kAfterStep = {{false, true, true, false, 2, false},
                                          {false, false, true, false, 2, false},
                                          {false, false, false, false, 2, false},
                                          {false, false, false, true, 2, false},
                                          kLowest};

TEST_F(FPSSamplerTest, ASlowMachineTakesEveryStepInOrderAndTheNextStartAppliesThemAtOnce) {
    // Too slow for 24 frames a second whatever is lowered: 12 frames a second at best.
    StartOn({"slow", 0.08, 0.01, 0.01, 0.01, 0.01, 0.02});
    EXPECT_TRUE(OptimisingScreenShown());
    EXPECT_EQ(Now(), kBest);
    std::vector<Observed> seen;
    RunFor(25.0, [&] {
        if (Now() != (seen.empty() ? kBest : seen.back())) seen.push_back(Now());
    });
    EXPECT_EQ(seen, kAfterStep);
    EXPECT_FALSE(sampler().Measuring());
    EXPECT_FALSE(OptimisingScreenShown());
    FlushSaves();
    for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{{SC::No_HBAO_Str, 0},
                                                                             {SC::Low_Shadows_Str, 0},
                                                                             {SC::No_Reflections_Str, 0},
                                                                             {SC::LowerResolutionFactor_Str, 3},
                                                                             {SC::SamplingDone_Str, 1}}) {
        EXPECT_TRUE(Preferences::HasKey(key)) << key;
        EXPECT_EQ(Preferences::GetInt(key, -1), value) << key;
    }

    // The next start measures nothing: every step is in force from the first frame.
    QualitySettings::Reset();
    StartGame();
    EXPECT_EQ(Now(), kLowest);
    EXPECT_FALSE(sampler().enabled());
    EXPECT_FALSE(sampler().Measuring());
    EXPECT_FALSE(OptimisingScreenShown());
    EXPECT_FALSE(sampler().MainCam->enabled()) << "a menu that is not measured draws no 3D behind it";
    EXPECT_NE(app->engine().scene().FindObjectOfType<TableAndLightingThemer>()->PlatformMaterialPath(0).find("_Low"),
              std::string::npos);
}

TEST_F(FPSSamplerTest, TheLowestStageIsWhatTheToysAndTheCheapShadowRead) {
    StartOn({"slow", 0.08, 0.01, 0.01, 0.01, 0.01, 0.02});
    RunFor(25.0);
    SpawnManager& spawner = *SpawnManager::Instance;
    spawner.SpawnObject(GameModes::Slime, 0, 0, false);
    Advance(0.5);
    EXPECT_EQ(&spawner.PrefabsFor(GameModes::Slime), &spawner.slimePrefabs_LQ);
    EXPECT_EQ(Time::fixedDeltaTime, RulesFor(GameModes::Slime).fixedStepLowest);
    EXPECT_TRUE(sampler().FastShadowObj->activeSelf()) << "the cheap shadow lies under the toy";
    spawner.ClearObjects();
    EXPECT_FALSE(sampler().FastShadowObj->activeSelf());
}

// Machines at 144, 60 and 48 frames a second keep everything; one that reaches 24 only without
// occlusion and real shadows stops after those two; at 20 it goes all the way.
TEST_F(FPSSamplerTest, EachMachineTakesTheStepsItNeedsAndNoMore) {
    const struct {
        Machine machine;
        size_t steps;
    } cases[] = {
        {{"144 fps", 1.0 / 144.0, 0.0, 0.0, 0.0, 0.0, 0.0}, 0},
        {{"60 fps", 0.008, 0.002, 0.002, 0.002, 0.001, 0.0092}, 0},
        {{"48 fps", 0.012, 0.002, 0.002, 0.002, 0.001, 0.0152}, 0},
        {{"17 fps, then 21, then 29", 0.026, 0.012, 0.012, 0.004, 0.002, 0.008}, 2},
        {{"20 fps", 0.05, 0.0, 0.0, 0.0, 0.0, 0.0}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.machine.name);
        StartAfresh();
        StartOn(c.machine);
        RunFor(25.0);
        const Observed expected = c.steps == 0 ? kBest : kAfterStep[c.steps - 1];
        EXPECT_EQ(Now(), expected);
        EXPECT_EQ(Preferences::GetInt(SC::SamplingDone_Str), 1);
        EXPECT_EQ(Preferences::HasKey(SC::No_HBAO_Str), c.steps >= 1);
        EXPECT_FALSE(OptimisingScreenShown());
    }
}

TEST_F(FPSSamplerTest, TheSettingsPanelMeasuresAgainFromTheBest) {
    StartOn({"17 fps, then 21, then 29", 0.026, 0.012, 0.012, 0.004, 0.002, 0.008});
    RunFor(12.0);
    ASSERT_EQ(Now(), kAfterStep[1]);
    // The player names themself once the optimising screen has let them in.
    Tap("NameInput");
    app->Type("Tester");
    RunFor(0.2);
    Tap("NameDoneButton");
    RunFor(3.5);
    Tap("SettingsButton");
    RunFor(1.0);
    Tap("MeasureGraphicsButton");
    EXPECT_TRUE(sampler().Measuring());
    EXPECT_FALSE(Preferences::HasKey(SC::SamplingDone_Str));
    EXPECT_FALSE(Preferences::HasKey(SC::No_HBAO_Str));
    RunFor(0.5);
    EXPECT_TRUE(OptimisingScreenShown());
    EXPECT_EQ(Now(), kBest);
    RunFor(12.0);
    EXPECT_EQ(Now(), kAfterStep[1]);
    EXPECT_FALSE(OptimisingScreenShown());
}

// Headless and scripted runs never measure: a first start keeps everything on and stores nothing.
TEST_F(FPSSamplerTest, ARunWithoutAPlayerInAWindowMeasuresNothing) {
    StartAndLoad();
    Advance(5.0);
    EXPECT_FALSE(sampler().Measuring());
    EXPECT_FALSE(OptimisingScreenShown());
    EXPECT_EQ(Now(), kBest);
    EXPECT_FALSE(Preferences::HasKey(SC::SamplingDone_Str));
    EXPECT_TRUE(sampler().MainCam->enabled());
}

// A divisor the game never stores is not trusted.
TEST_F(FPSSamplerTest, AStoredDivisorOutsideTheRangeCountsAsTheDefault) {
    folder.Write("Preferences.json", R"({"Graphics_LowerResolutionFactor": 0})");
    StartAndLoad();
    EXPECT_EQ(sampler().LowerRes->factor, FPSSampler::kDefaultResolutionFactor);
    EXPECT_FALSE(sampler().LowestResQuality);
}

}  // namespace
}  // namespace bw
