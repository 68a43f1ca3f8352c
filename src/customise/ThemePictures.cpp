/*
 * Builds a temporary studio below the level, with knives in the upper row of a grid and tables in
 * the lower, and photographs the whole grid through one orthographic camera. TakePictures fits the
 * models to their cells, draws the grid over black and then over white, and takes the studio down
 * before it acts on the outcome. The two shots become one picture with opacity, which is cut cell
 * by cell into the existing textures. The grid in world units and the grid in pixels have to
 * agree, as only the cell ties a model to its button.
 */
#include "customise/ThemePictures.h"

#include <algorithm>

#include "customise/Screenshot.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "presentation/TableAndLightingThemer.h"

namespace bw {
namespace {

// Far below the level, so that nothing of the studio can stand in a level's way.
constexpr glm::vec3 kStudioPlace{0.0f, -400.0f, 0.0f};
constexpr glm::vec3 kViewAngles{32.0f, -28.0f, 0.0f};
// A cell is 2 units and kCellPixels = 192 pixels wide, so one unit covers 96 pixels.
constexpr float kCellUnits = 2.0f;
constexpr float kKnifeTilt = 38.0f;  // degrees about the view, from level
constexpr float kKnifeTurn = 25.0f;  // degrees, so that the blade's flat catches the light
constexpr float kFill = 0.92f;       // of a cell, the model's widest extent as seen

// Setting a parent's layer leaves its children's alone, hence the walk through the whole tree.
void PutInLayer(GameObject& object, int layer) {
    object.layer = layer;
    for (Transform* child : object.transform().Children()) PutInLayer(child->gameObject(), layer);
}

// Scales and centres `object` in the cell around `centre` as the camera sees it: its box's corners spread
// over the view's right and up at most a cell's width.
void FitInCell(GameObject& object, const glm::vec3& centre, const Transform& view) {
    // Starts inside out, so that the first box replaces both ends.
    Bounds all{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (const MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const Bounds b = renderer->WorldBounds();
        all = {glm::min(all.min, b.min), glm::max(all.max, b.max)};
    }
    glm::vec2 lo(1e9f), hi(-1e9f);
    // The bits of the number choose the ends: corner 5 (binary 101) is max x, min y, max z.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p{corner & 1 ? all.max.x : all.min.x, corner & 2 ? all.max.y : all.min.y,
                          corner & 4 ? all.max.z : all.min.z};
        const glm::vec2 seen{glm::dot(p, view.right()), glm::dot(p, view.up())};
        lo = glm::min(lo, seen);
        hi = glm::max(hi, seen);
    }
    const float widest = std::max(hi.x - lo.x, hi.y - lo.y);
    // A box without extent in the view would divide by zero below.
    if (widest <= 0.0f) return;
    const float scale = kCellUnits * kFill / widest;
    Transform& t = object.transform();
    t.localScale *= scale;
    // Scaling works about the object's origin, so the box's centre moves too. With the origin at
    // 0, the box's centre at 3 and a widest extent of 4, the scale is 0.46; the origin goes to
    // centre - 1.38, which brings the box's centre onto the cell's.
    t.SetPosition(centre + (t.position() - all.Center()) * scale);
}

}  // namespace

bool ThemePictures::TakePictures() {
    // The first call settles the answer; a failed attempt is not repeated.
    if (tried_) return taken_;
    tried_ = true;
    if (!Themer) return false;
    TableAndLightingThemer& themer = *Themer;
    const int knives = std::min(static_cast<int>(KnifePictures.size()), static_cast<int>(themer.KnifePrefabs.size()));
    const int tables = std::min(static_cast<int>(TablePictures.size()), static_cast<int>(themer.PlatformModels.size()));
    // The shorter row leaves cells empty: 5 knives and 3 tables give 5 columns, a shot of 960 by
    // 384 pixels.
    const int columns = std::max(knives, tables);
    if (columns == 0) return false;

    Scene& studioScene = scene();
    GameObject& studio = *studioScene.CreateObject("ThemeStudio");
    studio.transform().localPosition = kStudioPlace;
    GameObject& eye = *studioScene.CreateObject("StudioCamera", &studio.transform());
    eye.transform().SetLocalEulerAngles(kViewAngles);
    Camera& camera = *eye.AddComponent<Camera>();
    camera.orthographic = true;
    // Half the view's height, so the two rows of 2 units fill it exactly; the shot's proportions
    // then make the view 2 units wide per column.
    camera.orthographicSize = kCellUnits;
    camera.cullingMask = 1u << StudioLayer;
    camera.clearFlags = CameraClear::SolidColor;
    auto shot = std::make_shared<Texture>();
    shot->name = "ThemeStudio";
    shot->renderTexture = true;
    shot->Resize(columns * kCellPixels, 2 * kCellPixels);
    camera.targetTexture = shot;
    const Transform& view = eye.transform();
    const glm::vec3 lens = view.position() + view.forward() * 20.0f;
    auto cell = [&](int column, int row) {
        // With 3 columns the centres lie at x = -2, 0 and 2; row 0 lies at y = 1 and row 1 at y =
        // -1.
        const float x = (static_cast<float>(column) + 0.5f - 0.5f * static_cast<float>(columns)) * kCellUnits;
        const float y = (0.5f - static_cast<float>(row)) * kCellUnits;
        return lens + view.right() * x + view.up() * y;
    };
    for (int i = 0; i < knives; ++i) {
        // Laid across the cell's diagonal, a long thin knife fills more of its picture.
        GameObject& holder = *studioScene.CreateObject("Knife" + std::to_string(i), &studio.transform());
        // Read from the right: the turn about the knife's own upright axis, then the camera's
        // rotation, then the tilt in the picture plane. It is set before FitInCell, which measures
        // the turned model.
        holder.transform().SetRotation(glm::angleAxis(glm::radians(kKnifeTilt), view.forward()) * view.rotation() *
                                       glm::angleAxis(glm::radians(kKnifeTurn), glm::vec3(0.0f, 1.0f, 0.0f)));
        themer.KnifePrefabs[static_cast<size_t>(i)](holder.transform());
        FitInCell(holder, cell(i, 0), view);
    }
    for (int i = 0; i < tables; ++i) {
        GameObject& table = *studioScene.CreateObject("Table" + std::to_string(i), &studio.transform());
        auto& renderer = *table.AddComponent<MeshRenderer>();
        renderer.mesh = themer.PlatformModels[static_cast<size_t>(i)];
        const MaterialPtr material =
            themer.LoadMaterial ? themer.LoadMaterial(themer.PlatformMaterialPath(i)) : nullptr;
        if (material) renderer.materials = {material};
        FitInCell(table, cell(i, 1), view);
    }
    for (MeshRenderer* renderer : studio.GetComponentsInChildren<MeshRenderer>()) {
        renderer->castShadows = false;
        renderer->receiveShadows = false;
    }
    // Done once the models are in place, since the camera draws this layer alone.
    PutInLayer(studio, StudioLayer);

    Texture black;
    camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    bool drawn = Capture->RenderCameraTarget(*shot);
    // The white shot is drawn into the same texture, so the black one is copied out first.
    black = *shot;
    camera.backgroundColor = {1.0f, 1.0f, 1.0f, 1.0f};
    drawn = drawn && Capture->RenderCameraTarget(*shot);
    studioScene.Destroy(&studio);
    if (!drawn) {
        log::Info("Selection pictures: nothing can be drawn here; the buttons keep their cards");
        return false;
    }
    const Texture picture = Screenshot::TransparentFromShots(black, *shot);
    auto cut = [&](Texture& into, int column, int row) {
        into.Resize(kCellPixels, kCellPixels);
        // Rows run bottom-up: the knives' row is the upper one.
        const int y0 = (1 - row) * kCellPixels;
        for (int y = 0; y < kCellPixels; ++y) {
            for (int x = 0; x < kCellPixels; ++x)
                into.SetPixel(x, y, picture.GetPixel(column * kCellPixels + x, y0 + y));
        }
        into.MarkChanged();
    };
    for (int i = 0; i < knives; ++i) cut(*KnifePictures[static_cast<size_t>(i)], i, 0);
    for (int i = 0; i < tables; ++i) cut(*TablePictures[static_cast<size_t>(i)], i, 1);
    taken_ = true;
    return true;
}

// Only Capture is needed: TakePictures uses it unchecked, but returns false without a Themer.
void ThemePictures::ListLinks(LinkCheck& check) const { check.Need(Capture, "ThemePictures", "Capture"); }

}  // namespace bw
