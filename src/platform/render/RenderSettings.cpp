/*
 * Turns the scene's look settings into plain colours and back into a material. MakeSkyMaterial
 * writes the three gradient properties under the names that CurrentSky reads, so a renamed
 * property must change in both.
 */
#include "platform/render/RenderSettings.h"

namespace bw {

SkyColors RenderSettings::CurrentSky() {
    SkyColors sky;
    if (!skybox) return sky;
    sky.top = glm::vec3(skybox->GetColor("_SkyTopColor", glm::vec4(sky.top, 1.0f)));
    sky.horizon = glm::vec3(skybox->GetColor("_SkyHorizonColor", glm::vec4(sky.horizon, 1.0f)));
    sky.ground = glm::vec3(skybox->GetColor("_SkyGroundColor", glm::vec4(sky.ground, 1.0f)));
    return sky;
}

SkyColors RenderSettings::CurrentAmbient() {
    // Trilight never touches the sky material.
    SkyColors ambient = ambientMode == AmbientMode::Sky
                            ? CurrentSky()
                            : SkyColors{ambientSkyColor, ambientEquatorColor, ambientGroundColor};
    // Scales a local copy, so the stored settings stay as they are: intensity 0.5 turns a top of
    // (0.6, 0.65, 0.75) into (0.3, 0.325, 0.375).
    ambient.top *= ambientIntensity;
    ambient.horizon *= ambientIntensity;
    ambient.ground *= ambientIntensity;
    return ambient;
}

MaterialPtr MakeSkyMaterial(const SkyColors& colors, float sunSize) {
    auto sky = std::make_shared<Material>("Sky", "Sky");
    sky->SetColor("_SkyTopColor", glm::vec4(colors.top, 1.0f));
    sky->SetColor("_SkyHorizonColor", glm::vec4(colors.horizon, 1.0f));
    sky->SetColor("_SkyGroundColor", glm::vec4(colors.ground, 1.0f));
    sky->SetColor("_SunColor", glm::vec4(1.0f, 0.97f, 0.88f, 1.0f));
    sky->SetFloat("_SunSize", sunSize);
    sky->renderQueue = RenderQueue::kBackground;
    return sky;
}

}  // namespace bw
