#include "content/scene/WorldBuilder.h"

#include "core/GameController.h"
#include "interface/UIController.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace bw {
namespace {

// The view looks down at the table from the player's side; toys sit at the origin.
constexpr glm::vec3 kMainCameraPosition{0.0f, 3.2f, -5.6f};
constexpr glm::vec3 kLookAt{0.0f, 0.6f, 0.0f};
constexpr glm::vec4 kBackground{0.98f, 0.90f, 0.86f, 1.0f};
constexpr float kMainFieldOfView = 40.0f;
constexpr float kInterfaceCameraDepth = 10.0f;

Camera& BuildMainCamera(Scene& scene, Transform& parent) {
    GameObject& object = *scene.CreateObject("GameMainCamera", &parent);
    object.tag = "MainCamera";
    object.transform().localPosition = kMainCameraPosition;
    object.transform().LookAt(kLookAt);
    Camera& camera = *object.AddComponent<Camera>();
    camera.fieldOfView = kMainFieldOfView;
    camera.backgroundColor = kBackground;
    return camera;
}

// Draws the interface when the card game shows 3D cards in front of it; off otherwise.
Camera& BuildCanvasCamera(Scene& scene, Transform& parent) {
    GameObject& object = *scene.CreateObject("CanvasCamera", &parent);
    Camera& camera = *object.AddComponent<Camera>();
    camera.clearFlags = CameraClear::DepthOnly;
    camera.depth = kInterfaceCameraDepth;
    camera.SetEnabled(false);
    return camera;
}

void BuildSun(Scene& scene, Transform& parent) {
    GameObject& object = *scene.CreateObject("Sun", &parent);
    object.transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    object.AddComponent<Light>();
}

}  // namespace

void BuildWorld(Scene& scene, GameObject& worldRoot, GameController& gc, UIController& ui) {
    Transform& root = worldRoot.transform();
    gc.GameMainCamera = &BuildMainCamera(scene, root);
    gc.CanvasCam = &BuildCanvasCamera(scene, root);
    BuildSun(scene, root);
    ui.SpawnMgrTransform = &scene.CreateObject("SpawnManager", &root)->transform();
}

}  // namespace bw
