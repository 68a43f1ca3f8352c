/*
 * Checks the camera's mapping between world and screen, its pixel viewport, the choice of the main
 * camera and the layer mask. The tests share one camera above and behind the origin that looks at
 * it, with a fixed portrait screen, so expected pixels can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace bw {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen size is global and the viewport and screen points depend on it, so it is set
        // for each test.
        Application::screenSize = {720, 1280};
        object = scene.CreateObject("cam");
        camera = object->AddComponent<Camera>();
        object->transform().localPosition = {0, 2, -10};
        // Comes after the position, because the direction to the origin depends on where the
        // camera stands.
        object->transform().LookAt({0, 0, 0});
    }
    Scene scene;
    GameObject* object = nullptr;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenPointsAndRaysAgree) {
    for (bool ortho : {false, true}) {
        camera->orthographic = ortho;
        for (const glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(1.5f, -0.5f, 2.0f), glm::vec3(-2, 1, -3)}) {
            const glm::vec3 screen = camera->WorldToScreenPoint(world);
            // Drops the depth, so the ray has only the pixel to go by. The point must then lie in
            // front of the ray's origin and within a thousandth of its line.
            const Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
            const glm::vec3 toPoint = world - ray.origin;
            const float along = glm::dot(toPoint, ray.direction);
            EXPECT_GT(along, 0.0f);
            EXPECT_LT(glm::length(toPoint - ray.direction * along), 1e-3f) << "ortho " << ortho;
        }
    }
}

TEST_F(CameraTest, TheLookedAtPointIsTheScreenCentreInFront) {
    const glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 360.0f, 0.01f);
    EXPECT_NEAR(centre.y, 640.0f, 0.01f);
    // The distance is sqrt(4 + 100), about 10.2.
    EXPECT_NEAR(centre.z, glm::length(glm::vec3(0, 2, -10)), 1e-3f);  // view depth, positive in front
    // Up in the world is up on the screen, right is right (+X seen from -Z).
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 0}).y, centre.y);
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 0}).x, centre.x);
}

TEST_F(CameraTest, ViewportFollowsTheTarget) {
    camera->rect = {0.5f, 0.0f, 0.5f, 0.5f};
    // The rect is in fractions of the target: half of 720 x 1280 gives 360 x 640, and half of the
    // 100 x 50 texture gives 50 x 25.
    EXPECT_EQ(camera->PixelViewport(), glm::ivec4(360, 0, 360, 640));
    camera->targetTexture = std::make_shared<Texture>();
    camera->targetTexture->Resize(100, 50);
    EXPECT_EQ(camera->PixelViewport(), glm::ivec4(50, 0, 50, 25));
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    GameObject* other = scene.CreateObject("main");
    auto* main = other->AddComponent<Camera>();
    // With no tag on either, the first camera created is chosen. The tag then wins, but only while
    // its camera is enabled; with none enabled the result is null.
    EXPECT_EQ(Camera::Main(scene), camera);
    other->tag = "MainCamera";
    EXPECT_EQ(Camera::Main(scene), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
}

TEST_F(CameraTest, CullingMaskByLayer) {
    camera->cullingMask = (1u << 0) | (1u << 5);
    EXPECT_TRUE(camera->SeesLayer(0));
    EXPECT_TRUE(camera->SeesLayer(5));
    EXPECT_FALSE(camera->SeesLayer(4));
    // Layers outside 0 to 31 have no bit in the mask, and shifting a 32-bit value by such an
    // amount is undefined, so they must simply give false.
    EXPECT_FALSE(camera->SeesLayer(-1));
    EXPECT_FALSE(camera->SeesLayer(32));
}

}  // namespace
}  // namespace bw
