/*
 * Small factories for the objects that the reward scenes are put together from: materials, models,
 * particle systems and camera canvases. Apart from the material, a piece is created in the given
 * scene under the given parent and returned by reference, so the scene keeps the object and the
 * caller goes on setting it up. Models and effects take their layer from the caller; the canvas
 * function sets none.
 */
#include "content/scene/RewardParts.h"

#include "content/scene/UiStyle.h"
#include "core/StringConstants.h"
#include "platform/render/BillboardRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

namespace bw::reward_parts {

MaterialPtr Surface(const char* name, glm::vec4 color, float metallic, float gloss) {
    auto material = std::make_shared<Material>("Standard", name);
    material->SetColor(StringConstants::MatColorPropStr, color);
    material->SetFloat("_Metallic", metallic);
    material->SetFloat("_Glossiness", gloss);
    return material;
}

GameObject& Model(Scene& scene, Transform* parent, const std::string& name, MeshPtr mesh,
                  std::vector<MaterialPtr> materials, int layer) {
    GameObject& object = *scene.CreateObject(name, parent);
    // The layer is set on this object alone; children added later need their own.
    object.layer = layer;
    auto& renderer = *object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = std::move(materials);
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    return object;
}

ParticleSystem& Effect(Scene& scene, Transform* parent, const std::string& name, int layer, TexturePtr texture) {
    GameObject& object = *scene.CreateObject(name, parent);
    object.layer = layer;
    object.AddComponent<BillboardRenderer>()->material = MakeParticleMaterial(std::move(texture));
    // The caller gets the component, not the object, and sets bursts, sizes and colours on it.
    return *object.AddComponent<ParticleSystem>();
}

RectTransform& CameraCanvas(Scene& scene, Transform* parent, const std::string& name, Camera* camera,
                            float planeDistance) {
    // Created with a RectTransform in place of the plain Transform; the cast at the end relies on
    // this.
    GameObject& object = *scene.CreateObjectWith<RectTransform>(name, parent);
    Canvas& canvas = *object.AddComponent<Canvas>();
    canvas.referenceResolution = {ui_style::kReferenceWidth, ui_style::kReferenceHeight};
    // Scaled as the game's canvas is, so that a gift stays over its chest in any window.
    canvas.scaleMode = CanvasScaleMode::Fit;
    canvas.renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas.worldCamera = camera;
    canvas.planeDistance = planeDistance;
    // The raycaster is present but switched off, which is what lets taps through.
    object.AddComponent<GraphicRaycaster>()->SetEnabled(false);
    return *static_cast<RectTransform*>(&object.transform());
}

}  // namespace bw::reward_parts
