/*
 * Turns resource paths and identifiers into the materials and knife objects that the themer shows.
 * An identifier is an item's position in the name lists, so Load strips a path to a bare name,
 * looks up its position and builds the material for that number. Knives go another way: Knife
 * returns a callable, and only when that runs is the model sized by FitKnife and its object
 * created. Nothing is cached here between calls.
 */
#include "content/scene/ThemeLibrary.h"

#include <cmath>
#include <string_view>

#include <glm/gtc/constants.hpp>

#include "content/models/ToyCatalogue.h"
#include "content/world/WorldLooks.h"
#include "core/StringConstants.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace bw::theme_library {
namespace {

struct AssetRequest {
    std::string name;
    bool lowQuality = false;
};

// "<folder><name>" or "<folder>_Low/<name>_Low"; false for any other path.
bool ParseAssetPath(std::string_view path, std::string_view folder, AssetRequest& request) {
    // From here on the request is written even if the parse then fails, so its fields mean
    // something only after a true result.
    if (!path.starts_with(folder)) return false;
    std::string_view rest = path.substr(folder.size());
    const std::string low = StringConstants::Low_Suffix_Str;
    const std::string lowFolder = low + "/";
    // With the table folder, "PlatformMaterials/_Low/Wood_Low" leaves "_Low/Wood_Low"; the folder
    // and then the suffix come off, giving "Wood" with lowQuality set. Folder and suffix must go
    // together: "_Low/Wood" is refused.
    request.lowQuality = rest.starts_with(lowFolder);
    if (request.lowQuality) {
        rest.remove_prefix(lowFolder.size());
        if (!rest.ends_with(low)) return false;
        rest.remove_suffix(low.size());
    }
    request.name = std::string(rest);
    return !request.name.empty();
}

// The first match wins, so two items sharing a name would both resolve to the lower identifier.
// Gives -1 for an unknown name.
int IndexOf(const std::vector<std::string>& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string AssetName(const AssetRequest& request) {
    return request.lowQuality ? request.name + StringConstants::Low_Suffix_Str : request.name;
}

// The sky's gradient and sun disc, and the light it casts in the properties the themer reads. The
// gradient costs the same at every quality, so the low form differs only by name.
MaterialPtr EnvironmentMaterial(int id) {
    const EnvironmentLook& look = Environment(id);
    MaterialPtr sky = MakeSkyMaterial(look.sky);
    sky->SetColor("_SunColor", glm::vec4(look.sunColor, 1.0f));
    sky->SetColor(TableAndLightingThemer::kSunLightColorProp, glm::vec4(look.sunColor, 1.0f));
    sky->SetFloat(TableAndLightingThemer::kSunLightIntensityProp, look.sunIntensity);
    // The three angles travel in a colour property, with the fourth component unused at zero.
    sky->SetColor(TableAndLightingThemer::kSunLightAnglesProp, glm::vec4(look.sunAngles, 0.0f));
    sky->SetFloat(TableAndLightingThemer::kAmbientIntensityProp, look.ambientIntensity);
    return sky;
}

}  // namespace

std::vector<std::string> TableMaterialNames() {
    std::vector<std::string> names;
    for (const TableModel& table : ToyCatalogue::Shared().Tables()) names.push_back(table.displayName);
    return names;
}

std::vector<std::string> EnvironmentMaterialNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kEnvironmentCount; ++i) names.push_back(Environment(i).name);
    return names;
}

// Counts to kTableCount, while the table names follow the catalogue's list; the two must agree for
// an index to mean the same table in both.
std::vector<float> TableReflections() {
    std::vector<float> reflections;
    for (int i = 0; i < kTableCount; ++i) reflections.push_back(TableReflection(i));
    return reflections;
}

std::vector<bool> TableFlags(bool (*flag)(int id)) {
    std::vector<bool> flags;
    for (int i = 0; i < kTableCount; ++i) flags.push_back(flag(i));
    return flags;
}

MaterialPtr Load(const std::string& path) {
    AssetRequest request;
    MaterialPtr material;
    if (ParseAssetPath(path, StringConstants::PlatformMaterial_Folder_Str, request)) {
        const int id = IndexOf(TableMaterialNames(), request.name);
        if (id >= 0) material = TableMaterial(id, request.lowQuality);
    } else if (ParseAssetPath(path, StringConstants::EnvironmentMaterial_Folder_Str, request)) {
        const int id = IndexOf(EnvironmentMaterialNames(), request.name);
        if (id >= 0) material = EnvironmentMaterial(id);
    }
    // Both branches leave the material null for an unknown name, so only a found one is renamed.
    // The quality suffix goes back on here because parsing removed it.
    if (material) material->name = AssetName(request);
    return material;
}

// Maps edgeStart to the heel, the lower +x corner of the box, and edgeEnd to the lower -x corner.
// With a box 4 wide and 3.15 high, an edge from (1, 1, 0) to (1, 9, 0) has length 8, so the scale
// is 0.5 and the position (2.5, -1.075, 0); the ends land at (2, -1.575, 0) and (-2, -1.575, 0).
// Length and angle use x and y only, so the edge should lie in a plane of constant z.
KnifeFit FitKnife(const KnifeModel& knife, const glm::vec3& bladeSize) {
    const glm::vec3 edge = knife.edgeEnd - knife.edgeStart;
    const float length = std::hypot(edge.x, edge.y);
    if (length <= 0.0f) {
        log::Warning("Knife " + knife.id + " has no cutting edge; shown unscaled");
        return {};
    }
    // Level the edge along +x, then turn the knife round: the tip to -x, the handle to +x.
    const glm::quat level = glm::angleAxis(-std::atan2(edge.y, edge.x), glm::vec3(0.0f, 0.0f, 1.0f));
    // A half turn about y keeps the model's upper side up; one about z would leave the blade
    // upside down.
    const glm::quat turn = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
    KnifeFit fit;
    fit.rotation = turn * level;
    fit.scale = bladeSize.x / length;
    const glm::vec3 heel{bladeSize.x * 0.5f, -bladeSize.y * 0.5f, 0.0f};
    // The start point is scaled and rotated before it is subtracted, since the model's own points
    // go through both before the position is added.
    fit.position = heel - fit.rotation * (fit.scale * knife.edgeStart);
    return fit;
}

// The captures are copies, so the callable can outlive this call and run repeatedly, each run
// adding another object under the given parent. The identifier is checked only at that moment,
// where at() throws if it is out of range.
TableAndLightingThemer::KnifeTemplate Knife(int id, bool lowQuality, const glm::vec3& bladeSize) {
    return [id, lowQuality, bladeSize](Transform& parent) -> GameObject& {
        const KnifeModel& knife = ToyCatalogue::Shared().Knives().at(static_cast<size_t>(id));
        GameObject& object = *parent.gameObject().scene().CreateObject(knife.id, &parent);
        const KnifeFit fit = FitKnife(knife, bladeSize);
        object.transform().localPosition = fit.position;
        object.transform().localRotation = fit.rotation;
        object.transform().localScale = glm::vec3(fit.scale);
        auto& renderer = *object.AddComponent<MeshRenderer>();
        // A knife with no low mesh falls back to its normal one.
        renderer.mesh = lowQuality && knife.lowMesh ? knife.lowMesh : knife.mesh;
        renderer.materials = {KnifeBladeMaterial(id), KnifeHandleMaterial(id)};
        return object;
    };
}

}  // namespace bw::theme_library
