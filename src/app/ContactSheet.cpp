/*
 * Draws a labelled picture of each toy, knife, table and sky and writes them as one PNG grid. The
 * shots are gathered first as plain settings plus a function that dresses the subject, and then
 * drawn one by one in a single reused studio. For each shot the studio is set, the label changed,
 * the scene rendered to a tile off screen and the tile copied into the sheet. A failure to get a
 * context, draw a shot or write the file gives 1, success gives 0.
 */
#include <algorithm>

#include "app/ContactSheet.h"

#include <functional>
#include <vector>

#include "content/materials/ToyMaterials.h"
#include "content/models/ToyCatalogue.h"
#include "content/models/ToyStockColor.h"
#include "content/world/WorldLooks.h"
#include "core/GameModes.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Font.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenGlContext.h"
#include "platform/render/Png.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bw {
namespace {

// Pixels per side of a picture; with twelve columns the sheet is 3840 pixels wide.
constexpr int kTile = 320;
constexpr int kColumns = 12;
constexpr float kLabelSize = 22.0f;

// One picture of the sheet: what stands on the table, how far the camera is, the sky and the label.
struct Shot {
    std::string label;
    // Called by Studio::Set, after the subject's place, turn and materials have been reset but
    // with the mesh of the shot before still on it.
    std::function<void(MeshRenderer&)> dress;
    float distance = 12.0f;
    float targetY = 0.0f;
    int environment = 0;
    int table = 0;
    bool showTable = true;
};

// The little studio every shot is taken in: camera, sun, a table and the subject.
class Studio {
public:
    Studio() {
        cameraObject_ = scene_.CreateObject("Camera");
        Camera& camera = *cameraObject_->AddComponent<Camera>();
        camera.fieldOfView = 34.0f;
        sun_ = scene_.CreateObject("Sun")->AddComponent<Light>();
        table_ = scene_.CreateObject("Table")->AddComponent<MeshRenderer>();
        table_->castShadows = false;
        subject_ = scene_.CreateObject("Subject")->AddComponent<MeshRenderer>();
    }

    void Set(const Shot& shot) {
        ApplyEnvironment(shot.environment, sun_);
        const auto& tables = ToyCatalogue::Shared().Tables();
        // The table object stays and is switched on or off, as later shots may need it again. An
        // empty catalogue hides it whatever the shot asks for.
        table_->gameObject().SetActive(shot.showTable && !tables.empty());
        if (!tables.empty()) {
            const TableModel& table = tables[static_cast<size_t>(shot.table) % tables.size()];
            table_->mesh = table.mesh;
            table_->materials = {TableMaterial(shot.table, false)};
        }
        // The subject is shared by all shots, so the pose is put back before dressing: without
        // this, a toy would inherit the 30 degree turn of a knife drawn before it. Clearing the
        // materials matters because toys append theirs.
        subject_->transform().localPosition = {0.0f, 0.0f, 0.0f};
        subject_->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        subject_->materials.clear();
        shot.dress(*subject_);
        const glm::vec3 target(0.0f, shot.targetY, 0.0f);
        // The direction vector is about 1.17 long, so dividing by 1.18 puts the eye roughly the
        // asked distance from the target: 12 gives about 11.9.
        const glm::vec3 eye = target + glm::vec3(0.45f, 0.42f, -1.0f) * (shot.distance / 1.18f);
        cameraObject_->transform().localPosition = eye;
        cameraObject_->transform().LookAt(target);
    }

    Scene& scene() { return scene_; }
    MeshRenderer& table() { return *table_; }

private:
    Scene scene_;
    GameObject* cameraObject_ = nullptr;
    Light* sun_ = nullptr;
    MeshRenderer* table_ = nullptr;
    MeshRenderer* subject_ = nullptr;
};

// Camera distance per unit of a toy's longest side: the toy fills about half of its picture.
constexpr float kToyFraming = 2.6f;

void AddToyShots(std::vector<Shot>& shots) {
    const ToyCatalogue& models = ToyCatalogue::Shared();
    for (int m = 0; m < kGameModeCount; ++m) {
        const auto mode = static_cast<GameModes>(m);
        for (const ToyModel& toy : models.Toys(mode)) {
            Shot shot;
            shot.label = toy.displayName;
            shot.environment = m % kEnvironmentCount;
            shot.table = m;
            const glm::vec3 size = toy.mesh->ComputeBounds().Size();
            // The longest side sets the distance: a toy of 2 by 3 by 1 is seen from 2.6 * 3 = 7.8
            // units, and the camera aims at height 1.5.
            shot.distance = kToyFraming * std::max(size.y, std::max(size.x, size.z));
            // The toy is captured by reference and read when the shot is drawn, long after this
            // loop, so the catalogue must keep its models in place until then.
            shot.dress = [&toy, mode](MeshRenderer& r) {
                // The toy stands on the table: its base is at the table's top.
                r.transform().localPosition = {0.0f, -toy.camera.Platform_Y, 0.0f};
                r.mesh = toy.mesh;
                for (size_t i = 0; i < toy.slotNames.size(); ++i) {
                    // Appended in slot order to the list that Set emptied, so material i belongs
                    // to slot i.
                    r.materials.push_back(toy_materials::Stock(mode, toy.slotNames[i], ToyStockColor(toy.index, i)));
                }
            };
            // Aimed at the toy's middle, which stands half its height above the table.
            shot.targetY = 0.5f * size.y;
            shots.push_back(std::move(shot));
        }
    }
}

void AddWorldShots(std::vector<Shot>& shots) {
    const ToyCatalogue& models = ToyCatalogue::Shared();
    for (size_t k = 0; k < models.Knives().size(); ++k) {
        const KnifeModel& knife = models.Knives()[k];
        const int id = static_cast<int>(k);
        Shot shot;
        shot.label = knife.displayName;
        shot.distance = 9.5f;
        shot.targetY = 1.5f;
        shot.environment = 0;
        shot.table = 2;
        // The id is copied because it ends with this pass of the loop, while the knife belongs to
        // the catalogue and is referred to.
        shot.dress = [&knife, id](MeshRenderer& r) {
            r.transform().localPosition = {0.0f, 1.5f, 0.0f};
            r.transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
            r.mesh = knife.mesh;
            r.materials = {KnifeBladeMaterial(id), KnifeHandleMaterial(id)};
        };
        shots.push_back(std::move(shot));
    }
    for (int t = 0; t < static_cast<int>(models.Tables().size()); ++t) {
        Shot shot;
        shot.label = models.Tables()[static_cast<size_t>(t)].displayName;
        shot.table = t;
        shot.distance = 26.0f;
        // The mesh has to be taken off explicitly, since Set does not do it; otherwise the last
        // knife would stand on each table.
        shot.dress = [](MeshRenderer& r) { r.mesh = nullptr; };
        shots.push_back(std::move(shot));
    }
    for (int e = 0; e < kEnvironmentCount; ++e) {
        Shot shot;
        shot.label = Environment(e).name;
        shot.environment = e;
        shot.showTable = false;
        shot.distance = 6.0f;
        shot.targetY = 2.0f;
        // Fully metallic and almost smooth, the sphere works as a mirror for the sky. It is built
        // when its shot is drawn, not while the list is gathered.
        shot.dress = [](MeshRenderer& r) {
            r.mesh = MakeGeodesicSphere(1.2f, 4);
            auto chrome = std::make_shared<Material>("Standard", "Chrome");
            chrome->SetColor("_Color", {0.95f, 0.95f, 0.97f, 1.0f});
            chrome->SetFloat("_Metallic", 1.0f);
            chrome->SetFloat("_Glossiness", 0.95f);
            r.transform().localPosition = {0.0f, 2.0f, 0.0f};
            r.materials = {chrome};
        };
        shots.push_back(std::move(shot));
    }
}

void Blit(const Texture& tile, Texture& sheet, int column, int row) {
    const int rows = sheet.height / kTile;
    // In a sheet of three rows, row 0 starts at y = 640 and row 2 at y = 0. The sheet's height
    // must be a whole number of tiles, and the tile at least kTile pixels each way.
    const int y0 = (rows - 1 - row) * kTile;  // rows are bottom-up; the first shot goes top left
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) sheet.SetPixel(column * kTile + x, y0 + y, tile.GetPixel(x, y));
    }
}

}  // namespace

int WriteContactSheet(const std::string& path) {
    std::string why;
    // Declared before the backend, so the context is destroyed after it. No backend is created
    // without a context.
    auto context = OffscreenGlContext::Create(&why);
    std::unique_ptr<GlRenderBackend> backend = context ? GlRenderBackend::Create() : nullptr;
    if (!backend) {
        log::Error("Contact sheet: no off-screen GL ES 3 context (" + why + ")");
        return 1;
    }
    std::vector<Shot> shots;
    AddToyShots(shots);
    AddWorldShots(shots);
    // Rounds up, so a partly filled last row gets its space: 24 shots need 2 rows, 25 need 3.
    const int rows = (static_cast<int>(shots.size()) + kColumns - 1) / kColumns;
    Texture sheet;
    sheet.Resize(kColumns * kTile, rows * kTile);
    // This is global and is not put back here, so the screen size still reads as one tile after
    // the function returns.
    Application::screenSize = {kTile, kTile};
    Studio studio;
    const FontPtr font = Font::Get("Comfortaa-Bold");
    std::string label;
    // The overlay is set once and holds the label by reference, so changing the string in the loop
    // changes the caption. Without the font the pictures are drawn with no caption or plate.
    backend->SetOverlay([&](DrawList2D& list, glm::ivec2 size) {
        if (!font) return;
        list.RoundedRect({8.0f, 8.0f, static_cast<float>(size.x) - 16.0f, 40.0f},
                         RoundedRectStyle{{1.0f, 1.0f, 1.0f, 0.85f}, 20.0f});
        TextStyle style;
        style.sizePx = kLabelSize;
        style.align = TextAlign::Center;
        style.verticalAlign = TextVerticalAlign::Middle;
        style.color = {0.29f, 0.20f, 0.33f, 1.0f};
        list.Text(*font, label, {8.0f, 8.0f, static_cast<float>(size.x) - 16.0f, 40.0f}, style);
    });
    Texture tile;
    for (size_t i = 0; i < shots.size(); ++i) {
        studio.Set(shots[i]);
        // Must be set before the render call, because the overlay reads it while the picture is
        // drawn.
        label = shots[i].label;
        tile.Resize(kTile, kTile);
        if (!backend->RenderToTexture(studio.scene(), tile)) {
            log::Error("Contact sheet: shot " + label + " could not be drawn");
            // One failed shot ends the whole run, and no file is written.
            return 1;
        }
        // The index fills the grid row by row: shot 13 goes to column 1 of row 1.
        Blit(tile, sheet, static_cast<int>(i) % kColumns, static_cast<int>(i) / kColumns);
    }
    // Drawing is over, so the backend goes while its context still exists; the sheet is an
    // ordinary texture object that outlives it and is then written out.
    backend.reset();
    if (!WritePng(sheet, path)) return 1;
    log::Info("Contact sheet: " + std::to_string(shots.size()) + " pictures written to " + path);
    return 0;
}

}  // namespace bw
