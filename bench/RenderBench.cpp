// Frames drawn off-screen at 720 x 1280 by the GL ES renderer (Mesa's software rasteriser here):
// a scene of about 200k lit triangles, and one of 500 small lit meshes. Prints frames per second,
// the median and 95th percentile frame time and the draw calls of a frame. The argument is the
// multisampling of the off-screen frame (1 off, 4 as screenshots use).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenGlContext.h"
#include "platform/render/Primitives.h"
#include "platform/render/QualitySettings.h"
#include "platform/scene/Scene.h"

namespace {

using namespace bw;

constexpr glm::ivec2 kScreen{720, 1280};

struct Stage {
    std::unique_ptr<OffscreenGlContext> context = OffscreenGlContext::Create();
    std::unique_ptr<GlRenderBackend> backend = context ? GlRenderBackend::Create() : nullptr;
    Scene scene;

    Stage() {
        Application::screenSize = kScreen;
        GameObject* camera = scene.CreateObject("camera");
        camera->transform().localPosition = {0, 6, -14};
        camera->transform().LookAt({0, 0, 0});
        camera->AddComponent<Camera>();
        GameObject* sun = scene.CreateObject("sun");
        sun->transform().LookAt(glm::normalize(glm::vec3(0.5f, -1.0f, 0.4f)));
        sun->AddComponent<Light>();
        auto* table = AddMesh(MakePlane({30, 30}), {0.8f, 0.75f, 0.7f, 1}, {0, 0, 0});
        table->castShadows = false;
    }
    MeshRenderer* AddMesh(MeshPtr mesh, glm::vec4 color, glm::vec3 position) {
        GameObject* object = scene.CreateObject("mesh");
        object->transform().localPosition = position;
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = std::move(mesh);
        auto material = std::make_shared<Material>("Standard");
        material->SetColor("_Color", color);
        material->SetFloat("_Glossiness", 0.7f);
        renderer->materials = {material};
        return renderer;
    }
    // A grid of count meshes across the table, each made by make().
    template <class Make>
    void Grid(int count, float spacing, Make make) {
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        for (int i = 0; i < count; ++i) {
            const float x = (static_cast<float>(i % side) - side * 0.5f) * spacing;
            const float z = (static_cast<float>(i / side) - side * 0.5f) * spacing;
            const float hue = static_cast<float>(i) / static_cast<float>(count);
            AddMesh(make(), {0.5f + 0.5f * hue, 0.6f, 1.0f - 0.5f * hue, 1}, {x, 0.5f, z});
        }
    }
};

void RunFrames(benchmark::State& state, Stage& stage) {
    if (!stage.backend) {
        state.SkipWithError("no off-screen OpenGL ES 3 context");
        return;
    }
    QualitySettings::antiAliasing = static_cast<int>(state.range(0));
    Texture frame;
    frame.Resize(kScreen.x, kScreen.y);
    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stage.backend->RenderToTexture(stage.scene,
                                       frame);  // includes the read-back, which waits for the GPU
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    const auto at = [&](double q) { return seconds[static_cast<size_t>(q * static_cast<double>(seconds.size() - 1))]; };
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["median_ms"] = at(0.5) * 1000.0;
    state.counters["p95_ms"] = at(0.95) * 1000.0;
    state.counters["draw_calls"] = stage.backend->stats().drawCalls;
}

void BM_Frame200kTriangles(benchmark::State& state) {
    Stage stage;
    // 49 spheres of 4096 triangles each: about 200k.
    stage.Grid(49, 1.6f, [] { return MakeSphere(0.7f, 64, 32); });
    RunFrames(state, stage);
}

void BM_Frame500SmallMeshes(benchmark::State& state) {
    Stage stage;
    stage.Grid(500, 0.9f, [] { return MakeCube(glm::vec3(0.5f)); });
    RunFrames(state, stage);
}

}  // namespace

BENCHMARK(BM_Frame200kTriangles)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_Frame500SmallMeshes)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK_MAIN();
