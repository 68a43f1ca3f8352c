/*
 * Describes a block and a ball for each game mode and gives the spawner lists of toy factories.
 * Describe joins a mesh with its mode's colours and cutting rules, and the catalogue keeps the
 * results for the whole run. InstallToySets accepts any function that returns descriptions, but
 * its factories hold references, so those descriptions and the sound bank must outlive them.
 */
#include "content/toys/StandInToys.h"

#include <array>
#include <string>

#include "core/StringConstants.h"
#include "cutting/GameModeRules.h"
#include "cutting/SpawnManager.h"
#include "platform/render/Primitives.h"

namespace bw {
namespace {

constexpr float kBallRadius = 1.6f;
constexpr glm::vec3 kBlockSize{2.6f, 2.4f, 2.6f};
// Far enough that the flat knife's rest point lies off the toy.
constexpr float kViewDistance = 22.0f;
constexpr float kViewPitch = 50.0f;

struct ModeLook {
    glm::vec4 body;
    glm::vec4 inside;
};

// Pastel bodies with a lighter inside for the cut faces.
constexpr std::array<ModeLook, kGameModeCount> kLooks = {{
    {{0.98f, 0.72f, 0.80f, 1.0f}, {1.0f, 0.88f, 0.92f, 1.0f}},  // soap
    {{0.96f, 0.80f, 0.55f, 1.0f}, {0.90f, 0.70f, 0.45f, 1.0f}},  // kinetic sand
    {{0.55f, 0.90f, 0.70f, 0.9f}, {0.70f, 0.98f, 0.82f, 1.0f}},  // slime
    {{0.70f, 0.85f, 1.00f, 0.6f}, {0.88f, 0.95f, 1.00f, 1.0f}},  // glass and ceramic
    {{0.72f, 0.62f, 0.98f, 1.0f}, {0.85f, 0.80f, 1.00f, 1.0f}},  // plastic
}};

MaterialPtr Slot(const std::string& name, const glm::vec4& color) {
    auto material = std::make_shared<Material>("Standard", name);
    material->SetColor(StringConstants::MatColorPropStr, color);
    // Of the body colours, slime (alpha 0.9) and glass (0.6) take this path.
    if (color.a < 1.0f) material->MakeTransparent();
    return material;
}

ToyDescription Describe(GameModes mode, const std::string& shape, MeshPtr mesh, float halfHeight) {
    // Rows are picked by the enum's value, so kLooks must stay in the order of GameModes.
    const ModeLook& look = kLooks[static_cast<size_t>(mode)];
    ToyDescription toy;
    toy.name = std::string(GameModeName(mode)) + shape;
    toy.mode = mode;
    toy.mesh = std::move(mesh);
    // Scaled by the camera's default DoubleSize, as nothing has changed the camera yet; other
    // modes leave largeMesh at its default.
    if (RulesFor(mode).largeMeshDoubleSize) toy.largeMesh = ScaledMesh(*toy.mesh, toy.camera.DoubleSize);
    toy.slots = {Slot(toy.name + "_Body", look.body)};
    toy.crossSectionColor = look.inside;
    // Half the height below zero: -1.2 for the block, -1.6 for the ball.
    toy.camera.Platform_Y = -halfHeight;
    toy.camera.Distance = kViewDistance;
    toy.camera.Starting_Y = kViewPitch;
    toy.camera.IsVerticalCutAllowed = mode != GameModes::Soap;
    toy.camera.IsHorizontalCutAllowed = true;
    toy.starPoints = {{0.0f, halfHeight * 0.5f, -halfHeight * 0.6f}, {halfHeight * 0.6f, 0.0f, 0.0f}};
    return toy;
}

std::vector<ToyDescription> Build(GameModes mode) {
    return {Describe(mode, "Block", MakeCube(kBlockSize), kBlockSize.y * 0.5f),
            Describe(mode, "Ball", MakeSphere(kBallRadius, 32, 16), kBallRadius)};
}

}  // namespace

const std::vector<ToyDescription>& StandInCatalogue(GameModes mode) {
    // Built once, on the first call, and kept until the program ends, so references to its entries
    // stay valid. The order must match the enum's values, which serve as the index.
    static const std::array<std::vector<ToyDescription>, kGameModeCount> catalogue = {
        Build(GameModes::Soap), Build(GameModes::KineticSand), Build(GameModes::Slime),
        Build(GameModes::GlassCeramic), Build(GameModes::Plastic)};
    const auto index = static_cast<size_t>(mode);
    // A mode outside the table falls back to the first entry, soap; a negative value turns into a
    // huge index and does the same.
    return catalogue[index < catalogue.size() ? index : 0];
}

void InstallToySets(SpawnManager& spawner, SoundBank& sounds,
                    const std::vector<ToyDescription>& (*descriptions)(GameModes mode)) {
    auto templates = [&](GameModes mode) {
        std::vector<ToyTemplate> set;
        for (const ToyDescription& toy : descriptions(mode)) {
            // Captures the description by reference, not by copy: the vector returned by
            // `descriptions` must not be destroyed or reallocated while a factory is in use.
            set.emplace_back([&toy, &sounds](Transform& parent) -> GameObject& { return MakeToy(toy, parent, sounds); });
        }
        return set;
    };
    // Keeps one entry per toy, in the same order as the templates, even where a toy's largeMesh
    // was not set.
    auto large = [&](GameModes mode) {
        std::vector<MeshPtr> meshes;
        for (const ToyDescription& toy : descriptions(mode)) meshes.push_back(toy.largeMesh);
        return meshes;
    };
    // The normal and _LQ lists receive the same templates, so both yield the same toys.
    spawner.soapPrefabs = spawner.soapPrefabs_LQ = templates(GameModes::Soap);
    spawner.ksPrefabs = spawner.ksPrefabs_LQ = templates(GameModes::KineticSand);
    spawner.slimePrefabs = spawner.slimePrefabs_LQ = templates(GameModes::Slime);
    spawner.glassCeramicPrefabs = spawner.glassCeramicPrefabs_LQ = templates(GameModes::GlassCeramic);
    spawner.plasticPrefabs = spawner.plasticPrefabs_LQ = templates(GameModes::Plastic);
    spawner.SlimeLargeMeshes = spawner.SlimeLQLargeMeshes = large(GameModes::Slime);
    spawner.PlasticLargeMeshes = spawner.PlasticLQLargeMeshes = large(GameModes::Plastic);
}

}  // namespace bw
