#include "platform/render/GlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/BillboardRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LowerResCameraRTX.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/gl/GlBatchCache.h"
#include "platform/render/gl/GlCameraPicture.h"
#include "platform/render/gl/GlCanvasRenderer.h"
#include "platform/render/gl/GlFrameSignature.h"
#include "platform/render/gl/GlFrameTarget.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlPlanarReflections.h"
#include "platform/render/gl/GlProbeCapture.h"
#include "platform/render/gl/GlSceneRenderer.h"
#include "platform/render/gl/GlShaderLibrary.h"
#include "platform/render/gl/GlShadowPass.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/scene/Scene.h"

namespace bw {

namespace {

bool HasEs3() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) return false;
    int major = 0;
    return std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3;
}

gl::LightingUniforms SceneLighting(const Scene& scene) {
    gl::LightingUniforms lighting;
    if (const Light* sun = Light::Sun(scene)) {
        lighting.sunDir = sun->Direction();
        lighting.sunColor = sun->color * sun->intensity;
    }
    lighting.ambient = RenderSettings::CurrentAmbient();
    lighting.sky = RenderSettings::CurrentSky();
    lighting.reflectionIntensity = RenderSettings::reflectionIntensity;
    lighting.fog = {RenderSettings::fog ? 1.0f : 0.0f, RenderSettings::fogStartDistance,
                    RenderSettings::fogEndDistance};
    lighting.fogColor = RenderSettings::fogColor;
    return lighting;
}

std::vector<Camera*> CamerasByDepth(const Scene& scene) {
    std::vector<Camera*> cameras;
    for (Camera* camera : scene.ActiveComponentsOf<Camera>()) cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

constexpr float kBillboardReach = 0.71f;  // half the diagonal of a quad of size 1

// The picture's way onto the screen: where, how it is filtered, which screen effects apply.
gl::PresentSettings PresentSettingsFor(const Camera& camera, const LowerResCameraRTX& scaler, glm::ivec2 screen) {
    gl::PresentSettings settings;
    settings.screenViewport = camera.PixelViewport(screen);
    settings.linear = scaler.filterMode != FilterMode::Point;
    settings.ambientOcclusion = QualitySettings::ambientOcclusion && !camera.orthographic;
    settings.postEffects = QualitySettings::postEffects;
    settings.nearPlane = camera.nearClipPlane;
    settings.farPlane = camera.farClipPlane;
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const glm::ivec4& vp = settings.screenViewport;
    settings.tanHalfFov = {tanHalf * static_cast<float>(vp.z) / static_cast<float>(vp.w), tanHalf};
    return settings;
}

// Centre and half size of the world box around a mesh's bounds: each axis gathers |M| times the local
// half size. grow widens it (billboards reach past their centres).
void WorldBox(const gl::GpuMesh& gpu, const glm::mat4& model, float grow, gl::DrawItem& item) {
    const glm::mat3 linear(model);
    const glm::vec3 half = gpu.bounds.Size() * 0.5f;
    item.center = glm::vec3(model * glm::vec4(gpu.bounds.Center(), 1.0f));
    item.extent =
        glm::abs(linear[0]) * half.x + glm::abs(linear[1]) * half.y + glm::abs(linear[2]) * half.z + glm::vec3(grow);
}

}  // namespace

struct GlRenderBackend::Impl {
    gl::GlMeshCache meshes;
    gl::GlTextureCache textures;
    gl::GlShaderLibrary shaders;
    gl::GlShadowPass shadows;
    gl::GlCanvasRenderer canvas;
    gl::GlSceneRenderer sceneRenderer{shaders, textures};
    gl::GlFrameTarget frame;
    gl::GlProbeCapture probes;
    gl::GlCameraPicture picture;
    gl::GlBatchCache batches;
    InterfaceLayers interface;
    std::vector<gl::DrawItem> items;
    RenderStats stats;
    // Camera targets drawn but not read back yet, with the fence that says the GPU is done with them.
    std::unordered_map<const Texture*, GLsync> drawing;
    // Snapshots: shadows of their own, made a frame ahead of the pictures that sample them. They fall on the
    // toy of a 512-pixel picture, for which half the screen's map is plenty and a quarter of the work.
    gl::GlShadowPass snapshotShadows{shadows, 2};
    // The snapshot under way: what its camera saw when it began, drawn by every step of it.
    struct Snapshot {
        const Camera* camera = nullptr;
        const Texture* firstTarget = nullptr;
        std::vector<gl::DrawItem> items;
        // What the items point at, kept alive until the last picture: a piece removed meanwhile is still drawn.
        std::vector<std::shared_ptr<const void>> held;
        // The versions the items' meshes had (those not changing every frame): one changed in place (a toy cut
        // into pieces) and the moment is gone, for its batch or a screen frame would draw it as it is now.
        std::vector<std::pair<const Mesh*, uint64_t>> versions;
        gl::LightingUniforms lighting;
        GLsync shadowsDone = nullptr;
        int step = 0;  // of the steps below, the next
        gl::DrawPart part;
    } snapshot;
    // Whether this renderer draws the screen every frame, and so keeps the sun's map between frames.
    bool drawsScreen = false;
    // The screen: what the last frame drawn there looked like, and the frames left undrawn since.
    uint64_t screenSignature = 0;
    int undrawnFrames = 0;

    // What the frame draws into `out`; with a camera, only what that camera sees (its layers cast its shadows
    // too); with `held`, what the items point at is kept there.
    void CollectItems(const Scene& scene, std::vector<gl::DrawItem>& out, const Camera* only = nullptr,
                      std::vector<std::shared_ptr<const void>>* held = nullptr);
    void ReleaseSunMapUnlessDrawingScreen() {
        if (!drawsScreen) shadows.Release();
    }
    // The steps of a snapshot (DrawCameraTargets). RoomForPictures is false when a target cannot be drawn into;
    // DrawSnapshotPicture is false while the shadows are being drawn.
    bool RoomForPictures(std::span<const TexturePtr> targets);
    void CollectSnapshot(const Scene& scene, const Camera& camera);
    bool SnapshotStill() const;
    void RestartSnapshot();
    void DrawSnapshotShadows(const Scene& scene);
    bool DrawSnapshotPicture(Camera& camera, const TexturePtr& target, const glm::vec4& background);
    void EndSnapshot();
    // The sun's shadows and the cameras that draw into render textures; the lighting they drew with.
    gl::LightingUniforms DrawTargetCameras(const Scene& scene, const std::vector<Camera*>& cameras);
    void DrawCameras(const Scene& scene, glm::ivec2 screenSize, GLuint screenFramebuffer);
    // One camera's view with the canvases it draws itself, at their plane distances.
    void DrawCamera(const Camera& camera, glm::ivec2 size, const gl::LightingUniforms& lighting);
    void DrawScreenCamera(const Scene& scene, const Camera& camera, glm::ivec2 screenSize, GLuint screenFramebuffer,
                          const gl::LightingUniforms& lighting);
    // The interface is built and the items collected for this frame.
    void Frame(Scene& scene, glm::ivec2 size, GLuint framebuffer);
    // Around the drawing of the items collected: their batches before, the caches' clearing after.
    void BeginFrame();
    void EndFrame(GLuint framebuffer);
};

void GlRenderBackend::Impl::CollectItems(const Scene& scene, std::vector<gl::DrawItem>& out, const Camera* only,
                                         std::vector<std::shared_ptr<const void>>* held) {
    out.clear();
    for (const MeshRenderer* renderer : scene.ActiveComponentsOf<MeshRenderer>()) {
        if (only && !only->SeesLayer(renderer->gameObject().layer)) continue;
        const gl::GpuMesh* gpu = meshes.Get(renderer->mesh);
        if (!gpu) continue;
        gl::DrawItem item{.mesh = gpu,
                          .source = renderer->mesh.get(),
                          .model = renderer->transform().LocalToWorldMatrix(),
                          .layer = renderer->gameObject().layer,
                          .castShadows = renderer->castShadows,
                          .receiveShadows = renderer->receiveShadows};
        WorldBox(*gpu, item.model, 0.0f, item);
        for (size_t i = 0; i < gpu->subMeshes.size(); ++i) {
            item.material = renderer->MaterialFor(i);
            item.subMesh = static_cast<uint32_t>(i);
            if (item.material && gpu->subMeshes[i].indexCount > 0) out.push_back(item);
        }
        if (held) {
            held->push_back(renderer->mesh);
            held->insert(held->end(), renderer->materials.begin(), renderer->materials.end());
        }
    }
    // Billboards blend in the order the main camera sees them.
    const Camera* main = Camera::Main(scene);
    const glm::vec3 eye = main ? main->transform().position() : glm::vec3(0.0f);
    for (BillboardRenderer* renderer : scene.ActiveComponentsOf<BillboardRenderer>()) {
        if (!renderer->material || renderer->billboards.empty()) continue;
        if (only && !only->SeesLayer(renderer->gameObject().layer)) continue;
        const glm::vec3 viewer = renderer->worldSpace ? eye : renderer->transform().InverseTransformPoint(eye);
        const MeshPtr& mesh = renderer->BuildMesh(viewer);
        const gl::GpuMesh* gpu = meshes.Get(mesh);
        if (!gpu) continue;
        if (held) held->insert(held->end(), {mesh, renderer->material});
        gl::DrawItem item{.material = renderer->material.get(),
                          .mesh = gpu,
                          .model = renderer->worldSpace ? glm::mat4(1.0f) : renderer->transform().LocalToWorldMatrix(),
                          .layer = renderer->gameObject().layer,
                          .castShadows = false,
                          .receiveShadows = false};
        WorldBox(*gpu, item.model, renderer->MaxSize() * kBillboardReach, item);
        out.push_back(item);
    }
}

gl::LightingUniforms GlRenderBackend::Impl::DrawTargetCameras(const Scene& scene, const std::vector<Camera*>& cameras) {
    gl::LightingUniforms lighting = SceneLighting(scene);
    stats.shadowDrawCalls = shadows.Render(Light::Sun(scene), items, lighting);
    stats.drawCalls += stats.shadowDrawCalls;
    ReflectionProbe* probe = ReflectionProbe::Active(scene);
    if (probe) stats.drawCalls += probes.Update(*probe, items, lighting, sceneRenderer);
    probes.Apply(probe, lighting);
    for (const Camera* camera : cameras) {
        if (!camera->targetTexture) continue;
        const gl::GpuRenderTarget& target = textures.RenderTarget(camera->targetTexture);
        if (!target.framebuffer) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        stats.drawCalls += sceneRenderer.DrawCamera(*camera, target.size, items, lighting);
    }
    return lighting;
}

void GlRenderBackend::Impl::DrawCameras(const Scene& scene, glm::ivec2 screenSize, GLuint screenFramebuffer) {
    const std::vector<Camera*> cameras = CamerasByDepth(scene);
    // Render textures first, so that screen cameras can show them in the same frame.
    const gl::LightingUniforms lighting = DrawTargetCameras(scene, cameras);
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDepthMask(GL_TRUE);
    // Where no camera draws (the menus switch the world's camera off), the sky's horizon shows, not black.
    const glm::vec3 backdrop = RenderSettings::CurrentSky().horizon;
    glClearColor(backdrop.r, backdrop.g, backdrop.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    stats.canvasDrawCalls = 0;
    stats.pictureSize = glm::ivec2(0);
    stats.reflectionDrawCalls = 0;
    for (const Camera* camera : cameras) {
        if (!camera->targetTexture && !camera->drawsOverInterface)
            DrawScreenCamera(scene, *camera, screenSize, screenFramebuffer, lighting);
    }
    stats.canvasDrawCalls += canvas.Draw(interface.Overlay(), screenSize, textures);
    for (const Camera* camera : cameras) {
        if (!camera->targetTexture && camera->drawsOverInterface) DrawCamera(*camera, screenSize, lighting);
    }
    stats.drawCalls += stats.canvasDrawCalls;
}

void GlRenderBackend::Impl::DrawCamera(const Camera& camera, glm::ivec2 size, const gl::LightingUniforms& lighting) {
    const std::vector<const InterfaceLayers::CameraLayer*> layers = interface.Of(camera);
    gl::GlSceneRenderer::BetweenPasses canvases;
    if (!layers.empty()) {
        canvases = [&](const glm::mat4& viewProj) {
            int calls = 0;
            for (const InterfaceLayers::CameraLayer* layer : layers) {
                const glm::vec3 onPlane =
                    camera.transform().position() + camera.transform().forward() * layer->planeDistance;
                const glm::vec4 clip = viewProj * glm::vec4(onPlane, 1.0f);
                calls += canvas.Draw(layer->list, size, textures, clip.z / clip.w);
            }
            stats.canvasDrawCalls += calls;
            return 0;
        };
    }
    stats.drawCalls += sceneRenderer.DrawCamera(camera, size, items, lighting, canvases);
}

// The main camera first draws the mirrored pictures its view shows; a camera with a LowerResCameraRTX
// draws into its smaller picture, which is then stretched onto the screen.
void GlRenderBackend::Impl::DrawScreenCamera(const Scene& scene, const Camera& camera, glm::ivec2 screenSize,
                                             GLuint screenFramebuffer, const gl::LightingUniforms& lighting) {
    const LowerResCameraRTX* scaler = LowerResCameraRTX::Of(camera);
    const glm::ivec2 pictureSize = scaler ? scaler->PictureSize(screenSize) : screenSize;
    if (&camera == Camera::Main(scene)) {
        stats.reflectionDrawCalls =
            gl::DrawPlanarReflections(scene, camera, pictureSize, items, lighting, sceneRenderer, textures);
        stats.drawCalls += stats.reflectionDrawCalls;
        glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    }
    const int samples = camera.allowMSAA ? QualitySettings::antiAliasing : 1;
    if (!scaler || !picture.Begin(pictureSize, samples)) {
        DrawCamera(camera, screenSize, lighting);
        return;
    }
    DrawCamera(camera, pictureSize, lighting);
    stats.drawCalls += picture.Present(screenFramebuffer, PresentSettingsFor(camera, *scaler, screenSize));
    stats.pictureSize = pictureSize;
}

void GlRenderBackend::Impl::Frame(Scene& scene, glm::ivec2 size, GLuint framebuffer) {
    BeginFrame();
    DrawCameras(scene, size, framebuffer);
    EndFrame(framebuffer);
}

void GlRenderBackend::Impl::BeginFrame() {
    // Batches are made and their poses uploaded only for a frame that is drawn.
    batches.Prepare(items);
    stats.drawCalls = 0;
}

void GlRenderBackend::Impl::EndFrame(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    meshes.Purge();
    textures.Purge();
    stats.meshUploads = meshes.uploads();
    stats.textureUploads = textures.uploads();
}

GlRenderBackend::GlRenderBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

GlRenderBackend::~GlRenderBackend() {
    for (auto& [texture, fence] : impl_->drawing) glDeleteSync(fence);
    if (impl_->snapshot.shadowsDone) glDeleteSync(impl_->snapshot.shadowsDone);
}

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create() {
    if (!HasEs3()) {
        log::Error("Render: the current context is not OpenGL ES 3");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    if (!impl->shadows.valid() || !impl->canvas.valid()) {
        log::Error("Render: the renderer's shaders do not build on this driver");
        return nullptr;
    }
    return std::unique_ptr<GlRenderBackend>(new GlRenderBackend(std::move(impl)));
}

void GlRenderBackend::CollectFrame(Scene& scene, glm::ivec2 size) {
    impl_->interface.Clear();
    BuildInterface(impl_->interface, size);
    impl_->CollectItems(scene, impl_->items);
}

void GlRenderBackend::DrawFrame(Scene& scene, glm::ivec2 size, unsigned framebuffer) {
    CollectFrame(scene, size);
    impl_->Frame(scene, size, framebuffer);
}

bool GlRenderBackend::ScreenChanged(const Scene& scene, glm::ivec2 size) {
    // Now and then the screen is drawn anyway, should something it shows have escaped the signature.
    constexpr int kMostUndrawnFrames = 30;
    gl::GlFrameSignature signature;
    signature.Add(size);
    signature.AddList(impl_->interface.Overlay());
    signature.AddItems(impl_->items);
    for (const Camera* camera : CamerasByDepth(scene)) {
        signature.AddCamera(*camera);
        for (const InterfaceLayers::CameraLayer* layer : impl_->interface.Of(*camera)) {
            signature.Add(layer->planeDistance);
            signature.AddList(layer->list);
        }
    }
    signature.AddLighting(SceneLighting(scene));
    if (const Light* sun = Light::Sun(scene)) {
        signature.Add(sun->shadows);
        signature.Add(sun->shadowStrength);
        signature.Add(sun->shadowBias);
    }
    if (RenderSettings::skybox) signature.AddMaterial(*RenderSettings::skybox);
    signature.Add(QualitySettings::shadows);
    signature.Add(QualitySettings::shadowMapSize);
    signature.Add(QualitySettings::shadowSoftness);
    // A probe's capture is drawn in a frame of its own.
    const ReflectionProbe* probe = ReflectionProbe::Active(scene);
    const bool changed = invalidated_ || signature.value() != impl_->screenSignature ||
                         impl_->undrawnFrames >= kMostUndrawnFrames || (probe && probe->CapturePending());
    impl_->undrawnFrames = changed ? 0 : impl_->undrawnFrames + 1;
    impl_->screenSignature = signature.value();
    invalidated_ = false;
    return changed;
}

void GlRenderBackend::Render(Scene& scene) {
    impl_->drawsScreen = true;
    const glm::ivec2 size = Application::screenSize;
    CollectFrame(scene, size);
    drewLastFrame_ = ScreenChanged(scene, size);
    if (drewLastFrame_) impl_->Frame(scene, size, 0);
}

bool GlRenderBackend::RenderToTexture(Scene& scene, Texture& target) {
    const glm::ivec2 size(target.width, target.height);
    if (size.x <= 0 || size.y <= 0) {
        log::Error("Render: cannot draw into the empty texture '" + target.name + "'");
        return false;
    }
    if (!impl_->frame.Bind(size, QualitySettings::antiAliasing)) return false;
    DrawFrame(scene, size, impl_->frame.framebuffer());
    impl_->frame.ReadInto(target);
    return true;
}

bool GlRenderBackend::RenderCameraTargets(Scene& scene) {
    impl_->CollectItems(scene, impl_->items);
    impl_->BeginFrame();
    impl_->DrawTargetCameras(scene, CamerasByDepth(scene));
    impl_->EndFrame(0);
    impl_->ReleaseSunMapUnlessDrawingScreen();
    return true;
}

bool GlRenderBackend::ReadBack(Texture& renderTexture) {
    const gl::GpuRenderTarget* target = impl_->textures.TargetOf(renderTexture);
    if (!target) {
        log::Warning("Render: no camera has drawn '" + renderTexture.name + "', nothing to read back");
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    gl::GlFrameTarget::ReadPixels(target->size, renderTexture);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void GlRenderBackend::Prewarm() {
    constexpr int kSide = 64;
    Scene scene("Prewarm");  // the camera and the sun are components: they need objects
    GameObject* eye = scene.CreateObject("camera");
    eye->transform().localPosition = {0.0f, 2.0f, -4.0f};
    eye->transform().LookAt(glm::vec3(0.0f));
    Camera& camera = *eye->AddComponent<Camera>();
    camera.clearFlags = CameraClear::SolidColor;
    camera.targetTexture = std::make_shared<Texture>();
    camera.targetTexture->renderTexture = true;
    camera.targetTexture->Resize(kSide, kSide);
    GameObject* sunObject = scene.CreateObject("sun");
    sunObject->transform().LookAt(glm::vec3(0.3f, -1.0f, 0.2f));
    const Light& sun = *sunObject->AddComponent<Light>();

    auto grain = std::make_shared<Texture>();
    grain->Resize(8, 8);
    grain->mipmaps = grain->repeat = true;
    auto plain = std::make_shared<Material>("Standard");
    plain->SetTexture("_MainTex", grain);
    auto sparkle = std::make_shared<Material>("Standard");
    sparkle->EnableKeyword("_SPARKLE");
    auto glass = std::make_shared<Material>("Transparent/Glass");
    const gl::GpuMesh* cube = impl_->meshes.Get(MakeCube());
    std::vector<gl::DrawItem> items;
    for (const Material* material : {plain.get(), sparkle.get(), glass.get()}) {
        gl::DrawItem item{.material = material, .mesh = cube};
        WorldBox(*cube, item.model, 0.0f, item);
        items.push_back(item);
    }
    gl::LightingUniforms lighting;
    lighting.sunDir = sun.Direction();
    lighting.sunColor = sun.color;
    impl_->shadows.Render(&sun, items, lighting);
    const gl::GpuRenderTarget& target = impl_->textures.RenderTarget(camera.targetTexture);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    impl_->sceneRenderer.DrawCamera(camera, target.size, items, lighting);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glFinish();
    impl_->ReleaseSunMapUnlessDrawingScreen();
}

namespace {

// A step of a snapshot draws at most this many indices (each part of its shadows, each part of a picture):
// under the software rasteriser the vertices of a draw are worked on the thread that asks for it.
constexpr size_t kSnapshotIndicesPerStep = 30000;

enum SnapshotStep { kShadowRoom, kPictureRoom, kCollect, kBatches, kPrograms, kShadows, kFirstPicture };

}  // namespace

// Room for the pictures (large allocations, as the shadow map's: a frame of their own).
bool GlRenderBackend::Impl::RoomForPictures(std::span<const TexturePtr> targets) {
    for (const TexturePtr& target : targets) {
        if (!textures.RenderTarget(target).framebuffer) return false;
    }
    return true;
}

// What the camera sees now, for every step after: the pictures show one moment, and no step looks again.
void GlRenderBackend::Impl::CollectSnapshot(const Scene& scene, const Camera& camera) {
    snapshot.held.clear();
    CollectItems(scene, snapshot.items, &camera, &snapshot.held);
    snapshot.lighting = SceneLighting(scene);
    snapshot.versions.clear();
    for (const gl::DrawItem& item : snapshot.items) {
        if (item.source && !item.mesh->dynamic) snapshot.versions.emplace_back(item.source, item.source->version);
    }
}

bool GlRenderBackend::Impl::SnapshotStill() const {
    return std::all_of(snapshot.versions.begin(), snapshot.versions.end(),
                       [](const auto& kept) { return kept.first->version == kept.second; });
}

// From the collect again, with the room kept.
void GlRenderBackend::Impl::RestartSnapshot() {
    if (snapshot.shadowsDone) glDeleteSync(snapshot.shadowsDone);
    snapshot.shadowsDone = nullptr;
    batches.LetGo();
    snapshot.step = kCollect;
    snapshot.part = {};
}

void GlRenderBackend::Impl::DrawSnapshotShadows(const Scene& scene) {
    if (snapshot.part.first())
        snapshot.part.count = gl::GlShadowPass::PartsFor(snapshot.items, kSnapshotIndicesPerStep);
    snapshotShadows.Render(Light::Sun(scene), snapshot.items, snapshot.lighting, snapshot.part);
    if (snapshot.part.last()) snapshot.shadowsDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

// A part of the picture into its target, over the background, with the camera's own target and background kept.
bool GlRenderBackend::Impl::DrawSnapshotPicture(Camera& camera, const TexturePtr& target, const glm::vec4& background) {
    if (glClientWaitSync(snapshot.shadowsDone, 0, 0) == GL_TIMEOUT_EXPIRED) return false;
    const gl::GpuRenderTarget& gpu = textures.RenderTarget(target);
    if (snapshot.part.first())
        snapshot.part.count = sceneRenderer.PartsFor(camera, gpu.size, snapshot.items, kSnapshotIndicesPerStep);
    const TexturePtr keptTarget = camera.targetTexture;
    const glm::vec4 keptBackground = camera.backgroundColor;
    camera.targetTexture = target;
    camera.backgroundColor = background;
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    sceneRenderer.DrawCamera(camera, gpu.size, snapshot.items, snapshot.lighting, nullptr, snapshot.part);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    camera.targetTexture = keptTarget;
    camera.backgroundColor = keptBackground;
    if (snapshot.part.last()) {
        GLsync& fence = drawing[target.get()];
        if (fence) glDeleteSync(fence);
        fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
    glFlush();  // the drawing starts now, not with the next frame's
    return true;
}

void GlRenderBackend::Impl::EndSnapshot() {
    if (snapshot.shadowsDone) glDeleteSync(snapshot.shadowsDone);
    batches.LetGo();
    snapshot = {};
    snapshotShadows.Release();  // megabytes wanted once a level
}

// One step a call, so that no frame does much of it: room for the shadows, for the pictures, what the camera
// sees, its batches and programs, the shadows, then each picture, each of these in parts when large. Mesa's software
// rasteriser makes whoever samples a picture still being drawn wait for it, so the pictures that sample the shadows
// come once those are done.
SnapshotProgress GlRenderBackend::DrawCameraTargets(Scene& scene, Camera& camera, std::span<const TexturePtr> targets,
                                                    std::span<const glm::vec4> backgrounds) {
    if (targets.size() != backgrounds.size() || targets.empty()) return SnapshotProgress::Failed;
    Impl& impl = *impl_;
    Impl::Snapshot& shot = impl.snapshot;
    // A snapshot of another camera or of other targets starts over.
    if (shot.camera != &camera || shot.firstTarget != targets[0].get()) {
        impl.EndSnapshot();
        shot.camera = &camera;
        shot.firstTarget = targets[0].get();
    }
    if (shot.step > kCollect && !impl.SnapshotStill()) {
        impl.RestartSnapshot();
        return SnapshotProgress::Pending;
    }
    switch (shot.step) {
        case kShadowRoom:
            impl.snapshotShadows.Prepare();
            ++shot.step;
            return SnapshotProgress::Pending;
        case kPictureRoom:
            if (!impl.RoomForPictures(targets)) {
                impl.EndSnapshot();
                return SnapshotProgress::Failed;
            }
            ++shot.step;
            return SnapshotProgress::Pending;
        case kCollect:
            impl.CollectSnapshot(scene, camera);
            ++shot.step;
            return SnapshotProgress::Pending;
        case kBatches:
            // Made once: the items and their poses hold for every step after.
            impl.batches.Prepare(shot.items);
            impl.batches.Hold(shot.items);
            ++shot.step;
            return SnapshotProgress::Pending;
        case kPrograms:
            // So that the drawing steps only draw.
            impl.sceneRenderer.PreparePrograms(shot.items);
            ++shot.step;
            return SnapshotProgress::Pending;
        case kShadows:
            impl.DrawSnapshotShadows(scene);
            break;
        default: {
            const size_t i = static_cast<size_t>(shot.step - kFirstPicture);
            if (!impl.DrawSnapshotPicture(camera, targets[i], backgrounds[i])) return SnapshotProgress::Pending;
            if (shot.part.last() && i + 1 == targets.size()) {
                impl.EndSnapshot();
                return SnapshotProgress::Drawn;
            }
            break;
        }
    }
    // The next part of this step, or the first of the next.
    if (shot.part.last()) {
        ++shot.step;
        shot.part = {};
    } else {
        ++shot.part.index;
    }
    return SnapshotProgress::Pending;
}

bool GlRenderBackend::TryReadBack(Texture& renderTexture) {
    auto it = impl_->drawing.find(&renderTexture);
    if (it != impl_->drawing.end()) {
        if (glClientWaitSync(it->second, 0, 0) == GL_TIMEOUT_EXPIRED) return false;
        glDeleteSync(it->second);
        impl_->drawing.erase(it);
    }
    return ReadBack(renderTexture);
}

RenderStats GlRenderBackend::stats() const { return impl_->stats; }

}  // namespace bw
