#include "content/scene/WorldBuilder.h"

#include "content/scene/SceneLayers.h"
#include "core/GameController.h"
#include "interface/UIController.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LowerResCameraRTX.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "presentation/FPSSampler.h"

namespace bw {
namespace {

// The view looks down at the table from the player's side; toys sit at the origin.
constexpr glm::vec3 kMainCameraPosition{0.0f, 3.2f, -5.6f};
constexpr glm::vec3 kLookAt{0.0f, 0.6f, 0.0f};
constexpr glm::vec4 kBackground{0.98f, 0.90f, 0.86f, 1.0f};
constexpr float kMainFieldOfView = 40.0f;
constexpr float kInterfaceCameraDepth = 10.0f;
constexpr float kEffectsCameraDepth = 11.0f;
// The cameras over the interface look at the plane z = 0 from this far, where flights and presents play.
constexpr glm::vec3 kOverInterfaceEye{0.0f, 0.0f, -10.0f};
constexpr float kOverInterfaceFieldOfView = 45.0f;
// The probe sits over the middle of the table, where a toy's reflections come from.
constexpr glm::vec3 kProbePosition{0.0f, 1.2f, 0.0f};
constexpr uint32_t kProbeLayers = LayerBit(0) | LayerBit(kTableLayer);

Camera& BuildMainCamera(Scene& scene, Transform& parent) {
    GameObject& object = *scene.CreateObject("GameMainCamera", &parent);
    object.tag = "MainCamera";
    object.transform().localPosition = kMainCameraPosition;
    object.transform().LookAt(kLookAt);
    Camera& camera = *object.AddComponent<Camera>();
    camera.fieldOfView = kMainFieldOfView;
    camera.backgroundColor = kBackground;
    camera.cullingMask &= ~(LayerBit(kEffectsLayer) | LayerBit(kCardViewLayer) | LayerBit(kStudioLayer));
    return camera;
}

Camera& BuildOverInterfaceCamera(Scene& scene, Transform& parent, const char* name, int layer, float depth) {
    GameObject& object = *scene.CreateObject(name, &parent);
    object.transform().localPosition = kOverInterfaceEye;
    object.transform().LookAt(glm::vec3(0.0f));
    Camera& camera = *object.AddComponent<Camera>();
    camera.clearFlags = CameraClear::DepthOnly;
    camera.depth = depth;
    camera.fieldOfView = kOverInterfaceFieldOfView;
    camera.cullingMask = LayerBit(layer);
    camera.drawsOverInterface = true;
    return camera;
}

// Draws the interface and what stands in front of it while the card view is on; off otherwise.
Camera& BuildCanvasCamera(Scene& scene, Transform& parent) {
    Camera& camera = BuildOverInterfaceCamera(scene, parent, "CanvasCamera", kCardViewLayer, kInterfaceCameraDepth);
    camera.SetEnabled(false);
    return camera;
}

// Always on: coins and stars fly and presents open over whatever the interface shows.
Camera& BuildEffectsCamera(Scene& scene, Transform& parent) {
    return BuildOverInterfaceCamera(scene, parent, "EffectsCamera", kEffectsLayer, kEffectsCameraDepth);
}

ReflectionProbe& BuildProbe(Scene& scene, Transform& parent) {
    GameObject& object = *scene.CreateObject("ReflectionProbe", &parent);
    object.transform().localPosition = kProbePosition;
    ReflectionProbe& probe = *object.AddComponent<ReflectionProbe>();
    probe.cullingMask = kProbeLayers;
    return probe;
}

Light& BuildSun(Scene& scene, Transform& parent) {
    GameObject& object = *scene.CreateObject("Sun", &parent);
    object.transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    return *object.AddComponent<Light>();
}

}  // namespace

void BuildWorld(Scene& scene, GameObject& worldRoot, GameController& gc, UIController& ui, FPSSampler& quality) {
    Transform& root = worldRoot.transform();
    Camera& main = BuildMainCamera(scene, root);
    gc.GameMainCamera = &main;
    quality.MainCam = &main;
    quality.LowerRes = main.gameObject().AddComponent<LowerResCameraRTX>();
    gc.CanvasCam = &BuildCanvasCamera(scene, root);
    gc.EffectsCam = &BuildEffectsCamera(scene, root);
    BuildProbe(scene, root);
    quality.Lighting = &BuildSun(scene, root);
    ui.SpawnMgrTransform = &scene.CreateObject("SpawnManager", &root)->transform();
}

}  // namespace bw
