/*
 * Draws small scenes through GlRenderBackend into textures and checks chosen pixels, brightness
 * differences and the backend's counters. The graphics context and the backend are created once
 * and shared by the whole suite, while each test gets a new Scene. A typical test builds objects
 * with the fixture's helpers, calls Render, and uses At to find the pixel under a world point.
 * Quality settings, global material values and the overlay are shared state that outlives a test,
 * so they have to be put back. The last tests cover pictures drawn over several calls, skipped
 * frames and screenshots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/core/Application.h"
#include "platform/render/BillboardRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/InterfaceLayers.h"
#include "platform/render/Light.h"
#include "platform/render/LowerResCameraRTX.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenGlContext.h"
#include "platform/render/PlanarReflection.h"
#include "platform/render/Png.h"
#include "platform/render/Primitives.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

constexpr glm::ivec2 kScreen{720, 1280};

// Pixel checks on real frames drawn by Mesa's software rasteriser: colours and contrasts, not exact images.
class OffscreenRenderTest : public ::testing::Test {
protected:
    // The context has to exist before the backend, which creates its OpenGL objects in it. If
    // either step fails the backend stays null and the reason is kept for SetUp. The raw pointers
    // own their objects until TearDownTestSuite.
    static void SetUpTestSuite() {
        std::string why;
        context_ = OffscreenGlContext::Create(&why).release();
        if (context_) backend_ = GlRenderBackend::Create().release();
        if (!backend_) skipReason_ = "no off-screen OpenGL ES 3 context here: " + why;
    }
    static void TearDownTestSuite() {
        // The backend goes first, while the context its OpenGL objects belong to still exists.
        delete backend_;
        delete context_;
        backend_ = nullptr;
        context_ = nullptr;
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // backend without checking it for null.
        if (!backend_) GTEST_FAIL() << skipReason_;
        Application::screenSize = kScreen;
        RenderSettings::skybox = nullptr;
        // An overlay left by an earlier test may hold references to that test's local variables,
        // so it must be gone before the next frame is drawn.
        backend_->SetOverlay(nullptr);
    }

    Camera* AddCamera(glm::vec3 position, glm::vec3 target) {
        GameObject* object = scene.CreateObject("camera");
        object->tag = "MainCamera";
        object->transform().localPosition = position;
        // Aiming comes after placing, because the direction depends on where the camera stands.
        object->transform().LookAt(target);
        return object->AddComponent<Camera>();
    }
    MeshRenderer* AddMesh(MeshPtr mesh, MaterialPtr material, glm::vec3 position) {
        // The object takes the mesh's name, which other tests use to find it. The name is read
        // before the mesh is moved from below, and the mesh must not be null here.
        GameObject* object = scene.CreateObject(mesh->name);
        object->transform().localPosition = position;
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = std::move(mesh);
        renderer->materials = {std::move(material)};
        return renderer;
    }
    static MaterialPtr Colored(const char* shader, glm::vec4 color) {
        auto material = std::make_shared<Material>(shader);
        material->SetColor("_Color", color);
        return material;
    }
    Texture Render() {
        Texture frame;
        frame.Resize(kScreen.x, kScreen.y);
        // A failed draw is reported but does not stop the test; the caller still gets a frame of
        // the full size.
        EXPECT_TRUE(backend_->RenderToTexture(scene, frame));
        return frame;
    }
    // The pixel where a world point lands on the screen.
    static glm::ivec4 At(const Texture& frame, const Camera& camera, glm::vec3 world) {
        // The fractions of the screen position are cut off to give a pixel. The frame has to be as
        // large as the screen, or the point lands elsewhere.
        const glm::vec3 p = camera.WorldToScreenPoint(world);
        return glm::ivec4(frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)));
    }
    // Ranges from 0 to 765, which is the scale for the brightness margins in the tests; alpha is
    // left out.
    static int Brightness(glm::ivec4 c) { return c.r + c.g + c.b; }

    // A table lit by a low sun from the -X side with a red cube on it.
    Camera* BuildLitTable() {
        Camera* camera = AddCamera({0, 3, -6}, {0, 0.5f, 0});
        GameObject* sun = scene.CreateObject("sun");
        // This is the way the light travels, not the way to the sun. The shadow test follows it
        // from the cube's top down to the table.
        sunDirection = glm::normalize(glm::vec3(1.0f, -1.0f, 0.3f));
        sun->transform().LookAt(sunDirection);
        sun->AddComponent<Light>();
        MeshRenderer* table = AddMesh(MakePlane({10, 10}), Colored("Standard", {0.45f, 0.8f, 0.45f, 1}), {0, 0, 0});
        // Leaves the cube as the only shadow caster, so shadow draw calls in tests using this
        // scene come from the cube and whatever they add.
        table->castShadows = false;
        table->gameObject().layer = 3;
        table_ = table;
        AddMesh(MakeCube(), Colored("Standard", {0.9f, 0.1f, 0.1f, 1}), {0, 0.5f, 0});
        return camera;
    }

    // The test framework builds a new fixture object for each test, so objects never carry over,
    // unlike the static members below.
    Scene scene;
    MeshRenderer* table_ = nullptr;
    glm::vec3 sunDirection{0.0f};
    static inline OffscreenGlContext* context_ = nullptr;
    static inline GlRenderBackend* backend_ = nullptr;
    static inline std::string skipReason_;
};

TEST_F(OffscreenRenderTest, LitCubeOnATableWithSkyAndShadow) {
    const Camera* camera = BuildLitTable();
    const Texture frame = Render();

    // The middle of the face at z = -0.5, which is the one turned towards the camera at z = -6.
    const glm::ivec4 cube = At(frame, *camera, {0, 0.5f, -0.5f});
    EXPECT_GT(cube.r, cube.g + 60) << "the cube's front face is red";
    EXPECT_GT(cube.r, cube.b + 60);

    // The table faces up: seen from above only when front faces are kept, which also checks winding.
    const glm::ivec4 table = At(frame, *camera, {-1.5f, 0, -2});
    EXPECT_GT(table.g, table.r + 40) << "the table is drawn green";

    // Row 0 is the bottom of the picture, so this is four rows below its top edge.
    const glm::ivec4 sky = glm::ivec4(frame.GetPixel(kScreen.x / 2, kScreen.y - 4));
    EXPECT_GT(sky.b, sky.r) << "a blue sky above the horizon";

    // The cube's top corner throws its shadow on the table along the light; the mirrored spot is lit.
    const glm::vec3 top(0, 1, 0);
    // Goes along the light until y is 0. The direction is a multiple of (1, -1, 0.3), so from (0,
    // 1, 0) the shadow of the top lands at (1, 0, 0.3) and the lit spot mirrored in x is (-1, 0,
    // 0.3).
    const glm::vec3 shadowSpot = top + sunDirection * (top.y / -sunDirection.y);
    const glm::vec3 litSpot(-shadowSpot.x, 0, shadowSpot.z);
    EXPECT_LT(Brightness(At(frame, *camera, shadowSpot)) + 60, Brightness(At(frame, *camera, litSpot)));

    // The cube's side facing the sun is brighter than the side turned away.
    const glm::ivec4 sunSide = At(frame, *camera, {-0.5f, 0.6f, -0.2f});
    const glm::ivec4 topSide = At(frame, *camera, {0.1f, 1.0f, -0.2f});
    EXPECT_NE(Brightness(sunSide), Brightness(topSide)) << "faces are shaded, not flat";

    EXPECT_GT(backend_->stats().shadowDrawCalls, 0);
    // Only a lower bound, so extra passes do not break the test.
    EXPECT_GE(backend_->stats().drawCalls, 4);  // shadow, sky, table, cube
}

TEST_F(OffscreenRenderTest, EveryShaderAndVariantBuildsAndDraws) {
    const struct {
        const char* shader;
        const char* keyword;
        bool transparent;
    } cases[] = {
        {"Standard", nullptr, false}, {"Standard", "_SPARKLE", false},           {"Standard", "_NORMALMAP", false},
        {"Standard", nullptr, true},  {"Standard", "_PLANAR_REFLECTION", false}, {"Transparent/Glass", nullptr, true},
        {"Unlit", nullptr, false},    {"NoSuchShader", nullptr, false}};
    // Every variant at both graphics tiers.
    for (const int tier : {3, 1})
        for (const auto& c : cases) {
            QualitySettings::SetGraphicsTier(tier);
            SCOPED_TRACE(std::string(c.shader) + " " + (c.keyword ? c.keyword : "") + " tier " + std::to_string(tier));
            // A scene of its own for each case keeps earlier spheres and lights out of the
            // picture.
            Scene local;
            GameObject* cameraObject = local.CreateObject("camera");
            cameraObject->transform().localPosition = {0, 0, -3};
            auto* camera = cameraObject->AddComponent<Camera>();
            camera->clearFlags = CameraClear::SolidColor;
            // On black, brightness in the middle can only come from the sphere.
            camera->backgroundColor = {0, 0, 0, 1};
            local.CreateObject("sun")->AddComponent<Light>()->transform().LookAt({0.3f, -1, 1});
            auto* sphere = local.CreateObject("sphere")->AddComponent<MeshRenderer>();
            sphere->mesh = MakeSphere(1.0f);
            MaterialPtr material = Colored(c.shader, {0.8f, 0.6f, 0.9f, 0.7f});
            if (c.keyword) material->EnableKeyword(c.keyword);
            if (c.transparent) material->MakeTransparent();
            material->SetFloat("_Translucency", 0.5f);
            material->SetColor("_RimColor", {1, 1, 1, 0.5f});
            sphere->materials = {material};

            // Created after the scene is set up, so it catches what the draw itself logs.
            LogCapture log;
            Texture frame;
            frame.Resize(64, 64);
            ASSERT_TRUE(backend_->RenderToTexture(local, frame));
            // A shader that fails to build need not make the draw fail, so the log is checked as
            // well. The unknown shader is expected to be reported at tier 3, which runs first, and
            // to stay quiet at tier 1.
            EXPECT_EQ(log.Problems("Shader '"), 0) << "compile or link errors are logged as Shader 'name'";
            // An unknown shader is reported once, the first time it is drawn.
            EXPECT_EQ(log.Problems("no shader"), std::string(c.shader) == "NoSuchShader" && tier == 3 ? 1 : 0);
            EXPECT_GT(Brightness(glm::ivec4(frame.GetPixel(32, 32))), 60) << "the sphere is drawn";
        }
    // The tier is global and would otherwise carry over into the next tests.
    QualitySettings::Reset();
}

// The quality steps take real work away: the shadow pass, the mirrored picture, pixels of the picture.
TEST_F(OffscreenRenderTest, EachQualityStepDrawsLess) {
    Camera* camera = BuildLitTable();
    auto& scaler = *camera->gameObject().AddComponent<LowerResCameraRTX>();
    auto& mirror = *table_->gameObject().AddComponent<PlanarReflection>();
    Render();
    // Copied by value, since the backend's own numbers change with the next frame.
    const RenderStats full = backend_->stats();
    EXPECT_GT(full.shadowDrawCalls, 0);
    EXPECT_GT(full.reflectionDrawCalls, 0);
    // Without a factor being set, the scaler halves each side: 720 x 1280 becomes 360 x 640.
    EXPECT_EQ(full.pictureSize, kScreen / 2);

    Light::Sun(scene)->shadows = LightShadows::None;
    Render();
    EXPECT_EQ(backend_->stats().shadowDrawCalls, 0);

    // Every second frame the mirror keeps the picture it has.
    mirror.renderEveryNthFrame = 2;
    // The mirror goes by the global frame count, which the test sets by hand: with a step of 2,
    // frame 1 is skipped and frame 2 is drawn.
    Time::frameCount = 1;
    Render();
    EXPECT_EQ(backend_->stats().reflectionDrawCalls, 0);
    Time::frameCount = 2;
    Render();
    EXPECT_GT(backend_->stats().reflectionDrawCalls, 0);
    // The frame count is still 2, a frame on which the mirror would draw, so the zero below comes
    // from disabling it.
    mirror.SetEnabled(false);
    Render();
    EXPECT_EQ(backend_->stats().reflectionDrawCalls, 0);

    scaler.factor = 3;
    Render();
    // Each side is divided by 3 and rounded down: 1280 / 3 = 426.67 becomes 426.
    EXPECT_EQ(backend_->stats().pictureSize, glm::ivec2(240, 426));
    scaler.SetEnabled(false);
    Render();
    EXPECT_EQ(backend_->stats().pictureSize, glm::ivec2(0)) << "straight onto the screen";
}

// What the steps give up can be seen: the mirror shows the cube on a shiny table, and the occlusion darkens
// the table where it meets the cube.
TEST_F(OffscreenRenderTest, TheMirrorAndTheOcclusionShowOnTheTable) {
    Camera* camera = BuildLitTable();
    camera->gameObject().AddComponent<LowerResCameraRTX>();
    table_->materials.front()->SetFloat("_Reflectivity", 0.9f);
    table_->materials.front()->SetFloat("_Glossiness", 0.95f);
    auto& mirror = *table_->gameObject().AddComponent<PlanarReflection>();
    Light::Sun(scene)->shadows = LightShadows::None;  // the cube's own shadow would darken the same spot
    // Takes one picture with the mirror and the occlusion switched separately, so two pictures
    // that differ in one switch show just that effect. The occlusion setting is global and is
    // reset at the end of the test.
    const auto renderWith = [&](bool reflection, bool occlusion) {
        mirror.SetEnabled(reflection);
        if (reflection) mirror.EquipSurface();
        QualitySettings::ambientOcclusion = occlusion;
        return Render();
    };
    // The cube's mirror image lies where the line of sight to the image of its front face crosses the table.
    const glm::vec3 eye = camera->transform().position();
    // The middle of the cube's front face, (0, 0.5, -0.5), reflected in the table plane y = 0.
    const glm::vec3 image(0.0f, -0.5f, -0.5f);
    // From the eye at (0, 3, -6) the line drops 3.5 to the image and meets the table after 3 / 3.5
    // = 0.857 of its length, at about z = -1.29.
    const glm::vec3 onTable = eye + (image - eye) * (eye.y / (eye.y - image.y));
    const Texture plain = renderWith(false, false);
    const Texture mirrored = renderWith(true, false);
    // Red minus green is compared rather than red alone, because the table is green and a merely
    // brighter table would raise both.
    EXPECT_GT(At(mirrored, *camera, onTable).r - At(mirrored, *camera, onTable).g,
              At(plain, *camera, onTable).r - At(plain, *camera, onTable).g + 40)
        << "the red cube shows in the table";

    // Just outside the cube's front left bottom corner at (-0.5, 0, -0.5), where table and cube
    // lie close together.
    const glm::vec3 foot(-0.6f, 0.0f, -0.52f);
    const Texture open = renderWith(false, false);
    const Texture occluded = renderWith(false, true);
    EXPECT_LT(Brightness(At(occluded, *camera, foot)) + 15, Brightness(At(open, *camera, foot)));
    // Far from the cube, so nothing nearby should darken it; 12 out of 765 allows for small
    // differences.
    const glm::vec3 far(-3.0f, 0.0f, 1.5f);
    EXPECT_NEAR(Brightness(At(occluded, *camera, far)), Brightness(At(open, *camera, far)), 12)
        << "open table stays as it was";
    QualitySettings::Reset();
}

TEST_F(OffscreenRenderTest, ChangedMeshesAndTexturesAreUploadedAgain) {
    Camera* camera = AddCamera({0, 0, -5}, {0, 0, 0});
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    auto picture = std::make_shared<Texture>();
    picture->Resize(2, 2);
    for (int i = 0; i < 4; ++i) picture->SetPixel(i % 2, i / 2, {0, 255, 0, 255});
    // Writing pixels does not announce itself. MarkChanged is what tells the backend that its copy
    // is out of date.
    picture->MarkChanged();
    MaterialPtr material = Colored("Unlit", {1, 1, 1, 1});
    material->SetTexture("_MainTex", picture);
    MeshRenderer* quad = AddMesh(MakePlane({1, 1}), material, {0, 0, 0});
    // The plane faces up; turning it by -90 degrees about x makes it face -z, where the camera
    // stands.
    quad->transform().localRotation = QuatFromEuler({-90, 0, 0});
    const glm::vec3 left(-1.5f, 0, 0);

    Texture frame = Render();
    EXPECT_EQ(At(frame, *camera, {0, 0, 0}), glm::ivec4(0, 255, 0, 255));
    // Upload counts add up over frames, unlike the draw calls, which start again with each frame.
    // An idle frame therefore leaves them equal, and one change raises them by one.
    const int meshUploads = backend_->stats().meshUploads;
    const int textureUploads = backend_->stats().textureUploads;
    Render();
    EXPECT_EQ(backend_->stats().meshUploads, meshUploads) << "nothing changed, nothing uploaded";
    EXPECT_EQ(backend_->stats().textureUploads, textureUploads);

    // Vertices moved in place, as a soft body does every frame, and the picture repainted.
    for (glm::vec3& p : quad->mesh->positions) p.x += left.x;
    // The vertices moved 1.5 to the left, and the turn about x leaves x as it is. The quad now
    // covers -2 to -1, which uncovers the centre and shows the new picture at the left point.
    quad->mesh->MarkChanged();
    for (int i = 0; i < 4; ++i) picture->SetPixel(i % 2, i / 2, {0, 0, 255, 255});
    picture->MarkChanged();
    frame = Render();
    EXPECT_EQ(At(frame, *camera, {0, 0, 0}), glm::ivec4(0, 0, 0, 255));
    EXPECT_EQ(At(frame, *camera, left), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(backend_->stats().meshUploads, meshUploads + 1);
    EXPECT_EQ(backend_->stats().textureUploads, textureUploads + 1);
}

TEST_F(OffscreenRenderTest, GlobalPropertiesFillInWhatMaterialsLeaveUnset) {
    Camera* camera = AddCamera({0, 0, -5}, {0, 0, 0});
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    // Has no _Color at all, unlike the red one, so its colour has to come from the globals.
    auto unset = std::make_shared<Material>("Unlit");
    MaterialPtr own = Colored("Unlit", {1, 0, 0, 1});
    for (auto [x, material] : {std::pair{-1.0f, unset}, std::pair{1.0f, own}}) {
        AddMesh(MakePlane({1, 1}), material, {x, 0, 0})->transform().localRotation = QuatFromEuler({-90, 0, 0});
    }
    Material::Globals().SetColor("_Color", {0, 0, 1, 1});
    const Texture frame = Render();
    // The globals belong to the whole process. They are replaced with an empty material as soon as
    // the frame is drawn, so that blue does not leak into later tests.
    Material::Globals() = Material("", "globals");
    EXPECT_EQ(At(frame, *camera, {-1, 0, 0}), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(At(frame, *camera, {1, 0, 0}), glm::ivec4(255, 0, 0, 255));
}

TEST_F(OffscreenRenderTest, BadContentIsLoggedOrSkippedNotFatal) {
    Camera* camera = BuildLitTable();
    camera->nearClipPlane = 0.0f;  // clamped, not a singular matrix
    auto broken = std::make_shared<Mesh>();
    broken->name = "broken";
    broken->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Index 7 points past the three vertices, so the mesh cannot be drawn and has to be reported
    // by name.
    broken->subMeshes = {{0, 1, 7}};
    AddMesh(broken, Colored("Standard", {1, 1, 1, 1}), {0, 2, 0});
    AddMesh(std::make_shared<Mesh>(), Colored("Standard", {1, 1, 1, 1}), {0, 2, 0});  // empty
    AddMesh(MakeCube(), nullptr, {0, 2, 0});                                          // no material
    // The mesh is taken away afterwards because AddMesh reads its name.
    AddMesh(MakeCube(), Colored("Standard", {1, 1, 1, 1}), {0, 2, 0})->mesh = nullptr;
    auto* bare = scene.CreateObject("bare")->AddComponent<MeshRenderer>();
    bare->mesh = MakeCube();  // no materials at all

    LogCapture log;
    const Texture frame = Render();
    // One report for the bad mesh in this frame, although the frame also has a shadow pass.
    EXPECT_EQ(log.Problems("broken"), 1);
    const glm::ivec4 cube = At(frame, *camera, {0, 0.5f, -0.5f});
    EXPECT_GT(cube.r, cube.g + 60) << "the rest of the scene is still drawn";
}

TEST_F(OffscreenRenderTest, BillboardsFaceEveryCamera) {
    Camera* camera = AddCamera({0, 0, -5}, {0, 0, 0});
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    GameObject* holder = scene.CreateObject("particles");
    holder->transform().localPosition = {1, 0, 0};
    auto* particles = holder->AddComponent<BillboardRenderer>();
    particles->material = MakeParticleMaterial();
    // Positions count from the holder, so the dots move with it.
    particles->worldSpace = false;
    // A green dot of size 1 on the holder, turned by 30 degrees, and a yellow one of size 0.5 two
    // units to the left: the holder stands at x = 1, so that one is at x = -1 in the world.
    particles->billboards = {{{0, 0, 0}, 1.0f, 30.0f, {0, 1, 0, 1}}, {{-2, 0, 0}, 0.5f, 0.0f, {1, 1, 0, 1}}};

    // From the front, from the side and from above. In the last view the 0.01 keeps the camera
    // from looking exactly along its up direction, where the roll would be undefined.
    for (glm::vec3 eye : {glm::vec3(0, 0, -5), glm::vec3(6, 0, 0.01f), glm::vec3(1, 6, 0.01f)}) {
        SCOPED_TRACE(testing::Message() << eye.x << "," << eye.y << "," << eye.z);
        camera->transform().SetPosition(eye);
        camera->transform().LookAt({1, 0, 0});
        const Texture frame = Render();
        // The first dot sits on the holder, at the screen centre, whatever the view direction.
        EXPECT_EQ(glm::ivec4(frame.GetPixel(kScreen.x / 2, kScreen.y / 2)), glm::ivec4(0, 255, 0, 255));
        // Its soft edge: a quarter of its width off centre along the screen's diagonal is already faded.
        const glm::vec3 c = camera->WorldToScreenPoint({1, 0, 0});
        // Half the dot's width to the camera's own right, so the distance on screen is its radius
        // from each of the three views.
        const glm::vec3 edge = camera->WorldToScreenPoint(glm::vec3(1, 0, 0) + camera->transform().right() * 0.5f);
        const float radiusPx = edge.x - c.x;
        ASSERT_GT(radiusPx, 10.0f) << "a square on screen, not seen edge-on";
        // 0.8 of the radius on both axes is about 1.13 radii from the middle, beyond the round
        // edge.
        const glm::ivec4 corner(
            frame.GetPixel(static_cast<int>(c.x + radiusPx * 0.8f), static_cast<int>(c.y + radiusPx * 0.8f)));
        EXPECT_LT(corner.g, 40) << "the dot is round and soft";
    }
    // The second billboard is local to the holder: at the world origin.
    camera->transform().SetPosition({0, 0, -5});
    camera->transform().LookAt({0, 0, 0});
    const Texture frame = Render();
    EXPECT_EQ(At(frame, *camera, {-1, 0, 0}), glm::ivec4(255, 255, 0, 255));
}

TEST_F(OffscreenRenderTest, CamerasSeeOnlyTheirLayers) {
    Camera* camera = BuildLitTable();
    scene.Find("Cube")->layer = 5;
    // Every bit but the fifth, so the camera still sees the table and hides just the cube's layer.
    camera->cullingMask = ~(1u << 5);
    const Texture frame = Render();
    const glm::ivec4 where = At(frame, *camera, {0, 0.5f, -0.5f});
    // The pixel then shows what lies behind the cube, so only the red is ruled out.
    EXPECT_FALSE(where.r > where.g + 60) << "the hidden cube is not drawn";
}

TEST_F(OffscreenRenderTest, MeshesOutsideTheViewAreNotDrawn) {
    Camera* camera = BuildLitTable();
    camera->clearFlags = CameraClear::SolidColor;  // no sky draw call
    Render();
    // Shadow calls are taken out because the test is about what the camera sees.
    const int inView = backend_->stats().drawCalls - backend_->stats().shadowDrawCalls;
    // Each its own material: pieces of one material are drawn in batches, which are not culled.
    for (glm::vec3 away : {glm::vec3(0, 0.5f, -20), glm::vec3(40, 0.5f, 0), glm::vec3(0, 30, 0)}) {
        // One behind the camera, one far to the right and one far above, each outside the view.
        // Without shadows they add nothing to the shadow count either.
        AddMesh(MakeCube(), Colored("Standard", {1, 1, 1, 1}), away)->castShadows = false;
    }
    // A long thin box whose centre is off to the side but which reaches into the view.
    MeshRenderer* reaching = AddMesh(MakeCube({30, 0.2f, 0.2f}), Colored("Standard", {1, 1, 1, 1}), {14, 0.5f, 1});
    reaching->castShadows = false;
    Render();
    // The three cubes add nothing and the long box adds one call.
    EXPECT_EQ(backend_->stats().drawCalls - backend_->stats().shadowDrawCalls, inView + 1);
}

// Many small pieces of one material are drawn together, and each lies, turns and shades as if drawn alone.
TEST_F(OffscreenRenderTest, PiecesOfOneMaterialAreDrawnTogetherAsIfAlone) {
    Camera* camera = BuildLitTable();
    MaterialPtr material = Colored("Standard", {0.9f, 0.6f, 0.2f, 1});
    const MeshPtr cell = MakeCube(glm::vec3(0.3f));
    std::vector<MeshRenderer*> pieces;
    for (int i = 0; i < 60; ++i) {
        const glm::vec3 at(-2.0f + 0.45f * static_cast<float>(i % 10), 0.15f,
                           -2.5f + 0.5f * static_cast<float>(i / 10));
        // Odd pieces share one mesh and even ones get a mesh each, so batching has to cope with
        // both. Ten columns and six rows, each piece turned 9 degrees further than the one before.
        MeshRenderer* piece = AddMesh(i % 2 ? cell : MakeCube(glm::vec3(0.25f)), material, at);
        piece->transform().localRotation = QuatFromEuler({0, 9.0f * static_cast<float>(i), 0});
        pieces.push_back(piece);
    }
    const Texture together = Render();
    const int batchedCalls = backend_->stats().drawCalls;
    // A separate but equal material for each piece keeps them from being batched without changing
    // how they look.
    for (MeshRenderer* piece : pieces) piece->materials = {std::make_shared<Material>(*material)};
    const Texture alone = Render();
    // Drawn alone, 60 pieces need 60 calls for the picture and 60 for the shadows. The margin of
    // 100 leaves room for the calls the batches themselves take.
    EXPECT_LT(batchedCalls + 100, backend_->stats().drawCalls) << "60 pieces, twice with shadows";
    int differing = 0;
    for (int y = 0; y < kScreen.y; ++y) {
        for (int x = 0; x < kScreen.x; ++x) {
            const glm::ivec4 d = glm::abs(glm::ivec4(together.GetPixel(x, y)) - glm::ivec4(alone.GetPixel(x, y)));
            // Counts a pixel only when a channel is off by more than 6 of 255, which forgives
            // rounding in the batched positions and normals.
            if (std::max({d.r, d.g, d.b}) > 6) ++differing;
        }
    }
    // 720 * 1280 / 1000 allows up to 920 such pixels, enough for stray edge pixels but not for a
    // misplaced piece.
    EXPECT_LT(differing, kScreen.x * kScreen.y / 1000) << "the same picture either way";

    // A piece whose mesh changed, and one put in another's place, are drawn as they now are.
    for (MeshRenderer* piece : pieces) piece->materials = {material};
    Render();
    // An even piece, so its mesh is its own and moving the vertices lifts nothing else.
    MeshRenderer* moved = pieces[4];  // in the front row, in view
    for (glm::vec3& p : moved->mesh->positions) p.y += 1.0f;
    moved->mesh->MarkChanged();
    // One piece leaves and another joins, so the number of pieces stays the same and a batch that
    // went by the count alone would miss the change.
    scene.Destroy(&pieces[2]->gameObject());
    AddMesh(MakeCube(glm::vec3(0.6f)), material, {0.0f, 2.0f, -1.0f});
    const Texture changed = Render();
    const glm::vec3 lifted = moved->transform().localPosition + glm::vec3(0, 1.0f, 0);
    EXPECT_GT(At(changed, *camera, lifted).r, At(changed, *camera, lifted).b + 60) << "the lifted piece";
    // The new cube is 0.6 wide and centred at z = -1, so its front face is at -1.3.
    EXPECT_GT(At(changed, *camera, {0.0f, 2.0f, -1.3f}).r, At(changed, *camera, {0.0f, 2.0f, -1.3f}).b + 60);
}

TEST_F(OffscreenRenderTest, TransparentSurfacesBlendFromBackToFront) {
    Camera* camera = AddCamera({0, 0, -5}, {0, 0, 0});
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = glm::vec4(1.0f);
    const glm::quat facingCamera = QuatFromEuler({-90, 0, 0});
    // Created near first, so drawing in creation order would put blue on top.
    for (auto [z, color] : {std::pair{-1.0f, glm::vec4(1, 0, 0, 0.5f)}, std::pair{1.0f, glm::vec4(0, 0, 1, 0.5f)}}) {
        MaterialPtr glass = Colored("Unlit", color);
        glass->MakeTransparent();
        // Draws both sides, so the facing of the planes has no part in the result.
        glass->cullMode = CullMode::Off;
        AddMesh(MakePlane({2, 2}), glass, {0, 0, z})->transform().localRotation = facingCamera;
    }
    const Texture frame = Render();
    const glm::ivec4 c = glm::ivec4(frame.GetPixel(kScreen.x / 2, kScreen.y / 2));
    // Half blue over white gives (0.5, 0.5, 1), and half red over that (0.75, 0.25, 0.5), or 191,
    // 64, 128. In the other order red and blue would change places.
    EXPECT_NEAR(c.r, 191, 4);  // 0.75: red over (blue over white)
    EXPECT_NEAR(c.g, 64, 4);
    EXPECT_NEAR(c.b, 128, 4);
}

TEST_F(OffscreenRenderTest, PanelWithTextOverTheScene) {
    const Camera* camera = BuildLitTable();
    (void)camera;
    FontPtr font = Font::Get("Comfortaa-Bold");
    ASSERT_NE(font, nullptr);
    const glm::vec4 panel(60, 60, 600, 300);
    const glm::vec4 textBox(100, 120, 520, 180);
    // The callback refers to local variables and runs inside the Render call below, while they
    // still exist.
    backend_->SetOverlay([&](DrawList2D& list, glm::ivec2 size) {
        EXPECT_EQ(size, kScreen);
        RoundedRectStyle style;
        style.color = {1, 1, 1, 1};
        style.radius = 40;
        list.RoundedRect(panel, style);
        TextStyle text;
        text.sizePx = 72;
        text.align = TextAlign::Center;
        text.verticalAlign = TextVerticalAlign::Middle;
        text.color = {0.1f, 0.1f, 0.3f, 1};
        list.Text(*font, "Coins 120", textBox, text);
    });
    const Texture frame = Render();

    // The panel reaches from y = 60 to 360 and the text box ends at 300, so this row is clear of
    // text.
    EXPECT_EQ(glm::ivec4(frame.GetPixel(80, 340)), glm::ivec4(255, 255, 255, 255)) << "panel inside, above the text";
    // One pixel in from the panel's corner, which a radius of 40 cuts away.
    EXPECT_NE(glm::ivec4(frame.GetPixel(61, 61)), glm::ivec4(255, 255, 255, 255)) << "rounded corner shows the scene";
    int ink = 0, paper = 0;
    for (int y = static_cast<int>(textBox.y); y < static_cast<int>(textBox.y + textBox.w); ++y) {
        for (int x = static_cast<int>(textBox.x); x < static_cast<int>(textBox.x + textBox.z); ++x) {
            const glm::ivec4 p(frame.GetPixel(x, y));
            // The text colour is about (26, 26, 77), dark with more blue than red. Soft edges that
            // blend into the white may count as neither ink nor paper.
            if (p.r < 80 && p.b > p.r) ++ink;
            if (p.r == 255 && p.g == 255) ++paper;
        }
    }
    // 520 * 180 = 93600 pixels, so at least 1872 must be ink and 31200 paper.
    const int area = static_cast<int>(textBox.z * textBox.w);
    EXPECT_GT(ink, area / 50) << "text is drawn";
    EXPECT_GT(paper, area / 3) << "the text does not cover the panel";
    EXPECT_GE(backend_->stats().canvasDrawCalls, 1);
}

TEST_F(OffscreenRenderTest, ClipsSoftMasksAndFillsLimitTheInterface) {
    Camera* camera = AddCamera({0, 0, -5}, {0, 0, 0});
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    const glm::vec4 red(1, 0, 0, 1);
    backend_->SetOverlay([&](DrawList2D& list, glm::ivec2) {
        list.PushClipRect({100, 100, 200, 200});
        list.Image({0, 0, 400, 400}, nullptr, red);  // clipped to 100..300
        // The clip has to end here, or it would also cut off the mask's image, which starts at x =
        // 400.
        list.PopClipRect();
        list.PushSoftMask({400, 100, 200, 200}, 50.0f);
        list.Image({400, 100, 200, 200}, nullptr, red);  // fades over 50 px inside the mask's edges
        list.PopSoftMask();
        list.FilledImage({100, 500, 200, 100}, nullptr, red, {FillMethod::Horizontal, FillOrigin::Left, 0.5f, true});
    });
    const Texture frame = Render();
    // In the soft mask the red grows evenly with the distance from the edge: 25 of 50 pixels gives
    // 128 and 5 of 50 gives 26. The half filled image runs from 100 to 300 and stops at 200,
    // between its two samples.
    const struct {
        glm::ivec2 at;
        int red;  // expected red channel, +-8
    } cases[] = {
        {{150, 150}, 255}, {{90, 150}, 0},    {{310, 150}, 0},   // clip
        {{500, 200}, 255}, {{425, 200}, 128}, {{405, 200}, 26},  // soft mask: 25 and 5 px in of 50
        {{150, 550}, 255}, {{250, 550}, 0},                      // half filled from the left
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(frame.GetPixel(c.at.x, c.at.y).r, c.red, 8) << c.at.x << "," << c.at.y;
    }
}

TEST_F(OffscreenRenderTest, RenderTextureCameraAndReadBack) {
    BuildLitTable();
    GameObject* iconObject = scene.CreateObject("icon camera");
    auto* icon = iconObject->AddComponent<Camera>();
    icon->clearFlags = CameraClear::SolidColor;
    icon->backgroundColor = {1, 0, 1, 1};
    // The camera sees no layer, so its texture holds nothing but the background colour.
    icon->cullingMask = 0;
    icon->targetTexture = std::make_shared<Texture>();
    icon->targetTexture->name = "icon";
    icon->targetTexture->Resize(64, 32);
    // One call draws the screen camera and also the camera that has a texture of its own.
    Render();
    // The drawn picture stays with the graphics device until ReadBack copies it into the texture's
    // pixels, so this must come before GetPixel.
    ASSERT_TRUE(backend_->ReadBack(*icon->targetTexture));
    EXPECT_EQ(icon->targetTexture->width, 64);
    EXPECT_EQ(glm::ivec4(icon->targetTexture->GetPixel(10, 20)), glm::ivec4(255, 0, 255, 255));

    Texture neverDrawn;
    neverDrawn.Resize(4, 4);
    // A texture the backend has never drawn into has nothing to copy, so the answer is false.
    EXPECT_FALSE(backend_->ReadBack(neverDrawn));
}

// A camera over the interface draws its 3D in front of the overlay, and the canvases set to it at their
// plane distances: nearer 3D hides a canvas behind it, a nearer canvas covers the 3D.
TEST_F(OffscreenRenderTest, ACameraOverTheInterfaceDrawsInFrontOfItWithItsCanvasesAtTheirDistances) {
    Camera* main = AddCamera({0, 0, -5}, {0, 0, 0});
    main->clearFlags = CameraClear::SolidColor;
    main->backgroundColor = {0, 0, 0, 1};
    main->cullingMask = 1u;
    Camera* over = AddCamera({0, 0, -10}, {0, 0, 0});
    // AddCamera tags each camera as the main one; this takes the tag back so that only one is
    // left.
    over->gameObject().tag = "Untagged";
    // Clearing only the depth keeps the interface and scene already drawn, so the cube goes on top
    // of them.
    over->clearFlags = CameraClear::DepthOnly;
    over->drawsOverInterface = true;
    over->depth = 5.0f;
    over->cullingMask = 1u << 5;
    // The cube's depth runs from 9 to 11 units in front of this camera at z = -10, between the
    // canvases at 5 and 20.
    MeshRenderer* cube = AddMesh(MakeCube(glm::vec3(2.0f)), Colored("Unlit", {1, 0, 0, 1}), {0, 0, 0});
    cube->gameObject().layer = 5;
    const glm::vec2 centre = glm::vec2(kScreen) * 0.5f;
    backend_->SetInterface([&](InterfaceLayers& layers, glm::ivec2 size) {
        layers.Overlay().Image({0, 0, glm::vec2(size)}, nullptr, {0, 1, 0, 1});
        // Reaches 20 pixels past the middle, so at the centre the overlay, this canvas and the
        // cube all lie on top of each other and the order decides the colour.
        layers.ForCamera(*over, 20.0f).Image({0, 0, centre.x + 20.0f, glm::vec2(size).y}, nullptr, {0, 0, 1, 1});
        // Starts 20 pixels up and right of the centre, leaving the centre sample free; the sample
        // at +40 falls inside it.
        layers.ForCamera(*over, 5.0f).Image({centre + 20.0f, 60.0f, 60.0f}, nullptr, {1, 1, 1, 1});
    });
    const Texture frame = Render();
    const auto at = [&](glm::vec2 p) {
        return glm::ivec4(frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)));
    };
    EXPECT_EQ(at(centre), glm::ivec4(255, 0, 0, 255)) << "the cube over the far canvas and the overlay";
    EXPECT_EQ(at({30.0f, centre.y}), glm::ivec4(0, 0, 255, 255)) << "the far canvas beside the cube, over the overlay";
    EXPECT_EQ(at({kScreen.x - 30.0f, centre.y}), glm::ivec4(0, 255, 0, 255)) << "the overlay where nothing covers it";
    EXPECT_EQ(at(centre + 40.0f), glm::ivec4(255, 255, 255, 255)) << "the near canvas over the cube";

    // Without its camera, a camera canvas is drawn as an overlay again, under everything over the interface.
    over->SetEnabled(false);
    // Green at the centre means the blue canvas now lies below the overlay, where it was above it
    // before.
    EXPECT_EQ(glm::ivec4(Render().GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y))),
              glm::ivec4(0, 255, 0, 255));
}

// A mirror shows the plain sky until the probe captures what stands around it: then the red wall behind
// the camera shows in the mirror's middle.
TEST_F(OffscreenRenderTest, MirrorsReflectTheProbesCapture) {
    Camera* camera = AddCamera({0, 0, -5}, {0, 0, 0});
    auto mirror = Colored("Standard", {1, 1, 1, 1});
    // Full metal and full gloss leave almost only the reflection, so the sphere's colour tells
    // what it mirrors.
    mirror->SetFloat("_Metallic", 1.0f);
    mirror->SetFloat("_Glossiness", 1.0f);
    AddMesh(MakeSphere(1.0f), mirror, {0, 0, 0});
    // At z = -9 the wall is behind the camera at -5, so red can only reach the picture by way of
    // the mirror.
    AddMesh(MakeCube({12, 12, 1}), Colored("Unlit", {1, 0, 0, 1}), {0, 0, -9});
    ReflectionProbe& probe = *scene.CreateObject("probe")->AddComponent<ReflectionProbe>();
    const glm::ivec4 before = At(Render(), *camera, {0, 0, -1});
    EXPECT_LT(before.r, before.b + 40) << "the sky before any capture";
    // Only asks for a capture. The next Render takes it and clears the pending state, so that same
    // frame already shows the wall.
    probe.RenderProbe();
    EXPECT_TRUE(probe.CapturePending());
    const glm::ivec4 after = At(Render(), *camera, {0, 0, -1});
    EXPECT_FALSE(probe.CapturePending());
    EXPECT_GT(after.r, after.g + 80) << "the wall in the mirror";
    EXPECT_GT(after.r, after.b + 80);
}

// Pictures of one camera beside the frame come a step a frame (its shadows, then each picture), each over its
// own background, and read back once drawn.
TEST_F(OffscreenRenderTest, CameraSnapshotsComeInStepsAndReadBackWhenDrawn) {
    BuildLitTable();
    GameObject* iconObject = scene.CreateObject("icon camera");
    iconObject->transform().localPosition = {0, 3, -6};
    iconObject->transform().LookAt({0, 0.5f, 0});
    auto* icon = iconObject->AddComponent<Camera>();
    icon->clearFlags = CameraClear::SolidColor;
    auto picture = [](const char* name) {
        auto texture = std::make_shared<Texture>();
        texture->name = name;
        texture->Resize(64, 64);
        return texture;
    };
    const TexturePtr targets[] = {picture("black"), picture("white")};
    const glm::vec4 backgrounds[] = {{0, 0, 0, 1}, {1, 1, 1, 1}};
    // Asked again and again, as frames would, while the rasteriser's threads draw.
    int asked = 0;
    SnapshotProgress progress = SnapshotProgress::Pending;
    // The count has a limit so that a picture that never finishes fails the assertion below
    // instead of hanging the run.
    for (; asked < 10000000 && progress == SnapshotProgress::Pending; ++asked) {
        progress = backend_->DrawCameraTargets(scene, *icon, targets, backgrounds);
        // Gives the processor to the threads that do the drawing, since this loop would otherwise
        // just spin.
        std::this_thread::yield();
    }
    ASSERT_EQ(progress, SnapshotProgress::Drawn);
    EXPECT_GE(asked, 3) << "the shadows, then a picture a frame";
    // The targets are passed in for the call; the camera's own target must not be left pointing at
    // one of them.
    EXPECT_EQ(icon->targetTexture, nullptr) << "the camera keeps its own target";
    for (int i = 0; i < 2; ++i) {
        // A busy machine's rasteriser may take a while: wait up to ten seconds.
        for (int tries = 0; tries < 10000 && !backend_->TryReadBack(*targets[i]); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Column 0 of the top row, where the view is above the table and only the background
        // shows.
        const glm::ivec4 corner(targets[i]->GetPixel(0, 63));
        EXPECT_EQ(corner, glm::ivec4(glm::vec4(backgrounds[i]) * 255.0f)) << "above the table: the background";
        const glm::ivec4 cube(targets[i]->GetPixel(32, 30));
        EXPECT_GT(cube.r, cube.g + 60) << "the red cube in the middle";
    }
}

// A view too large for one frame is drawn over more frames, and looks as it does drawn whole: each piece,
// batched, alone or transparent, once and in the same order.
TEST_F(OffscreenRenderTest, LargeSnapshotsComeInMoreStepsAndLookAsDrawnWhole) {
    const bool keptShadows = QualitySettings::shadows;
    // The setting is global, so the old value is kept above and put back once both pictures are
    // drawn.
    QualitySettings::shadows = false;  // the frame's and the snapshot's maps differ in size
    Camera* camera = AddCamera({0, 3, -6}, {0, 0.5f, 0});
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = {0.2f, 0.3f, 0.4f, 1.0f};
    auto picture = [] {
        auto texture = std::make_shared<Texture>();
        texture->Resize(128, 128);
        return texture;
    };
    // The same colour as the camera's own background, because the whole frame is cleared to that
    // and the pixels are compared exactly.
    const glm::vec4 backgrounds[] = {camera->backgroundColor};
    // Draws one picture to the end, waits for its pixels and returns how many calls the drawing
    // took. The count starts at 1 because the final call, which ends the loop, is not counted
    // inside it.
    auto snapshot = [&](const TexturePtr& target) {
        const TexturePtr targets[] = {target};
        int asked = 1;
        while (backend_->DrawCameraTargets(scene, *camera, targets, backgrounds) == SnapshotProgress::Pending) ++asked;
        for (int tries = 0; tries < 10000 && !backend_->TryReadBack(*target); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return asked;
    };
    AddMesh(MakeCube(), Colored("Standard", {0.9f, 0.1f, 0.1f, 1}), {0, 0.5f, 0});
    // One cube gives the number of steps a light scene needs; the heavy scene is measured against
    // it.
    const int smallSteps = snapshot(picture());

    // 40 cells of one material can be batched. The finely divided spheres below each have their
    // own material, and the two glass planes are transparent, so all three ways of drawing are
    // split over steps.
    const MaterialPtr cells = Colored("Standard", {0.9f, 0.6f, 0.2f, 1});
    for (int i = 0; i < 40; ++i)
        AddMesh(MakeCube(glm::vec3(0.2f)), cells,
                {-2.0f + 0.4f * static_cast<float>(i % 10), 0.1f, -1.5f + 0.4f * static_cast<float>(i / 10)});
    for (int i = 0; i < 4; ++i) {
        AddMesh(MakeSphere(0.45f, 128, 64), Colored("Standard", {0.2f, 0.3f * static_cast<float>(i), 0.9f, 1}),
                {-1.5f + static_cast<float>(i), 1.5f, 0.0f});
    }
    for (float z : {-1.0f, -0.5f}) {
        MaterialPtr glass = Colored("Unlit", {0.1f, 0.9f, 0.3f, 0.4f});
        glass->MakeTransparent();
        glass->cullMode = CullMode::Off;
        AddMesh(MakePlane({2, 2}), glass, {0, 1.0f, z})->transform().localRotation = QuatFromEuler({-90, 0, 0});
    }
    const TexturePtr inSteps = picture();
    EXPECT_GT(snapshot(inSteps), smallSteps) << "more than a frame's drawing";
    // Set only after the snapshot. The next Render then draws the same view into this texture
    // within one frame, for comparison.
    camera->targetTexture = picture();
    Render();
    QualitySettings::shadows = keptShadows;
    ASSERT_TRUE(backend_->ReadBack(*camera->targetTexture));
    // Compares every byte without tolerance: a piece left out, drawn twice or blended in another
    // order would show.
    EXPECT_EQ(inSteps->pixels, camera->targetTexture->pixels) << "the same picture as one frame's";
}

// A mesh changed in place while its pictures are drawn (a toy cut into pieces) is photographed as it now is,
// whole: the pictures never show one moment's meshes with another's.
TEST_F(OffscreenRenderTest, ASnapshotOfAMeshChangedMeanwhileShowsItAsItNowIs) {
    Camera* camera = BuildLitTable();
    camera->clearFlags = CameraClear::SolidColor;
    MeshRenderer* block =
        AddMesh(MakeCube(glm::vec3(0.5f)), Colored("Standard", {0.1f, 0.2f, 0.9f, 1}), {0, 0.25f, -2.5f});
    const glm::vec4 backgrounds[] = {{0, 0, 0, 1}};
    // Asks until drawn, changing the block after `changeAfter` asks.
    auto snapshot = [&](const TexturePtr& target, int changeAfter) {
        const TexturePtr targets[] = {target};
        int asked = 0;
        for (SnapshotProgress p = SnapshotProgress::Pending; p == SnapshotProgress::Pending; ++asked) {
            // Checked before the call, with the count starting at 0, so 3 means three calls are
            // done and the fourth sees the new vertices. A value of -1 never matches and leaves
            // the mesh alone.
            if (asked == changeAfter) {
                for (glm::vec3& v : block->mesh->positions) v.y += 1.0f;
                block->mesh->MarkChanged();
            }
            p = backend_->DrawCameraTargets(scene, *camera, targets, backgrounds);
        }
        for (int tries = 0; tries < 10000 && !backend_->TryReadBack(*target); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    auto picture = [] {
        auto texture = std::make_shared<Texture>();
        texture->Resize(96, 96);
        return texture;
    };
    // A first run without a change; its picture is not used.
    snapshot(picture(), -1);
    // Changed after three asks: past the room and the collect, before the pictures.
    const TexturePtr changedMeanwhile = picture();
    snapshot(changedMeanwhile, 3);
    const TexturePtr afterwards = picture();
    snapshot(afterwards, -1);
    // The second picture is taken of the lifted block at rest. Equal pixels mean the first holds
    // no trace of the old shape, neither in the block nor in its shadow.
    EXPECT_EQ(changedMeanwhile->pixels, afterwards->pixels);
}

// A screen frame that would look as the one before is left undrawn; a change anywhere it shows, or the
// window uncovered, draws again.
TEST_F(OffscreenRenderTest, UnchangedScreenFramesAreNotDrawnAgain) {
    Camera* camera = BuildLitTable();
    MeshRenderer* cube = scene.FindObjectOfType<MeshRenderer>();
    backend_->Render(scene);
    // The changes stay in place from one case to the next, so each is compared with the scene as
    // the case before left it.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"nothing", [] {}},
        {"a moved object", [&] { cube->transform().localPosition.x += 0.1f; }},
        {"a material's colour",
         [&] {
             cube->materials[0]->SetColor("_Color", {0, 0, 1, 1});
         }},
        {"the camera turned",
         [&] {
             camera->transform().LookAt({1, 0, 0});
         }},
        {"the sun", [&] { Light::Sun(scene)->intensity = 2.0f; }},
        {"the interface",
         [&] { backend_->SetOverlay([](DrawList2D& list, glm::ivec2) {
                   list.RoundedRect({10, 10, 50, 50}, {});
               }); }},
        {"an uncovered window", [&] { backend_->Invalidate(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings the screen up to date first, so only this case's change can cause the second
        // frame to be drawn.
        backend_->Render(scene);
        c.change();
        backend_->Render(scene);
        EXPECT_EQ(backend_->drewLastFrame(), std::string(c.what) != "nothing");
    }
}

TEST_F(OffscreenRenderTest, ScreenshotWritesTheFrameAsPng) {
    const Camera* camera = BuildLitTable();
    const std::string path = (std::filesystem::path(testing::TempDir()) / "bw-render-screenshot.png").string();
    // Draws the scene and writes the file in one call, so no Render is needed before it.
    ASSERT_TRUE(backend_->WriteScreenshot(scene, path));
    TexturePtr loaded = LoadPng(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(glm::ivec2(loaded->width, loaded->height), kScreen);
    // At counts rows from the bottom, so a file loaded upside down would put some other part of
    // the scene at this pixel.
    const glm::ivec4 cube = At(*loaded, *camera, {0, 0.5f, -0.5f});
    EXPECT_GT(cube.r, cube.g + 60) << "rows stay bottom-up through the PNG round trip";
}

}  // namespace
}  // namespace bw
