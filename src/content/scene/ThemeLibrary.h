#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "content/models/ToyModel.h"
#include "platform/render/Material.h"
#include "presentation/TableAndLightingThemer.h"

namespace bw {

// The themer's resources: table and sky materials under their resource paths, and the knife models
// fitted to the knife's cutting box.
namespace theme_library {

// Material names by identifier, as the resource paths spell them ("Wood", "Sunny Day").
std::vector<std::string> TableMaterialNames();
std::vector<std::string> EnvironmentMaterialNames();
// Per table: mirror strength, ripples, bent mirror, blurred mirror.
std::vector<float> TableReflections();
std::vector<bool> TableFlags(bool (*flag)(int id));

// "PlatformMaterials/<name>", "PlatformMaterials/_Low/<name>_Low" and the same under
// "EnvironmentMaterials/": a new material named after the path's last part; null for any other path.
MaterialPtr Load(const std::string& path);

// Where a knife model sits in its knife's frame: its cutting edge along the lower edge of a blade box of
// `bladeSize` centred on the origin, the tip at -x, the handle beyond +x.
struct KnifeFit {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float scale = 1.0f;
};
KnifeFit FitKnife(const KnifeModel& knife, const glm::vec3& bladeSize);

// Builds knife `id` (its normal or low mesh, blade and handle materials) fitted to `bladeSize`.
TableAndLightingThemer::KnifeTemplate Knife(int id, bool lowQuality, const glm::vec3& bladeSize);

}  // namespace theme_library
}  // namespace bw
