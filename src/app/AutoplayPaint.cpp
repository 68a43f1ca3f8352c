// The bot's way from the gallery to a painted toy: the toy menu, the colour buttons, taps on the toy and
// its name.
#include <algorithm>
#include <optional>

#include "app/Autoplay.h"
#include "app/ScriptRunner.h"
#include "core/GameController.h"
#include "customise/DefaultToyButton.h"
#include "customise/ToyShelf.h"
#include "cutting/SpawnManager.h"
#include "cutting/ToyCurrentData.h"
#include "interface/UIController.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

namespace bw {
namespace {

constexpr float kPaintSeconds = 0.6f;               // a paint's colour fade
constexpr size_t kCandidateFaces = 8;               // faces of a slot tried before the slot counts as hidden
constexpr const char* kGridPrefix = "DefaultToys";  // the toy menu names a material's tab after its grid
constexpr const char* kTabPrefix = "ToyMode";

struct Face {
    float facing = 0.0f;  // area seen from the camera
    glm::vec3 centre{0.0f};
};

// The slot's faces turned towards the camera, the most visible first.
std::vector<Face> FacesTowards(const Mesh& mesh, const std::vector<uint32_t>& list, const Transform& at,
                               glm::vec3 eye) {
    std::vector<Face> faces;
    // The bound i + 2 drops an incomplete triple at the end of the list, and the check below skips
    // a triangle whose largest index lies past the mesh's positions.
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
        if (std::max({list[i], list[i + 1], list[i + 2]}) >= mesh.positions.size()) continue;
        const glm::vec3 a = at.TransformPoint(mesh.positions[list[i]]);
        const glm::vec3 b = at.TransformPoint(mesh.positions[list[i + 1]]);
        const glm::vec3 c = at.TransformPoint(mesh.positions[list[i + 2]]);
        const glm::vec3 centre = (a + b + c) / 3.0f;
        // The cross product is twice the triangle's area long, so this is twice the area times the
        // cosine of its tilt: a face of area 2 scores 4 when seen straight on and 2 when turned by
        // 60 degrees. The number serves for ranking and for its sign, which depends on the winding
        // of the triangle.
        const float facing = glm::dot(glm::cross(b - a, c - a), glm::normalize(eye - centre));
        if (facing > 0.0f) faces.push_back({facing, centre});
    }
    // The partial sort orders just the part that is kept. With fewer faces than kCandidateFaces
    // the minimum keeps its middle iterator within the vector, and an empty list stays empty.
    const size_t kept = std::min(kCandidateFaces, faces.size());
    std::partial_sort(faces.begin(), faces.begin() + static_cast<std::ptrdiff_t>(kept), faces.end(),
                      [](const Face& x, const Face& y) { return x.facing > y.facing; });
    faces.resize(kept);
    return faces;
}

// The screen point of the face's centre when a tap there reaches this toy part and no control covers it.
std::optional<glm::vec2> TapPoint(const Face& face, const Camera& camera, const GameObject& part) {
    const glm::vec3 screen = camera.WorldToScreenPoint(face.centre);
    const glm::vec2 point(screen);
    const glm::vec2 size(Application::screenSize);
    // Depth is tested as well as the edges, because a point behind the camera can still project to
    // pixels inside the screen. The far edges are exclusive: on a screen 800 wide, x = 800 is
    // already outside.
    if (screen.z <= 0.0f || point.x < 0.0f || point.y < 0.0f || point.x >= size.x || point.y >= size.y)
        return std::nullopt;
    const EventSystem* events = EventSystem::Current();
    // The interface comes before the toy, since a tap on a covered spot would go to the control
    // there. Without an event system nothing counts as covering.
    if (events != nullptr && events->RaycastTop(point) != nullptr) return std::nullopt;
    const Ray ray = camera.ScreenPointToRay(point);
    const std::optional<RaycastHit> hit = Physics::Raycast(ray.origin, ray.direction, camera.farClipPlane);
    // The hit must lie on this very object, compared by address. A visible face whose ray meets
    // another part gives no point, and the caller tries the slot's next face.
    if (!hit || hit->collider == nullptr || &hit->collider->gameObject() != &part) return std::nullopt;
    return point;
}

}  // namespace

std::vector<glm::vec2> AutoplayBot::SlotTapPoints(size_t most) {
    const SpawnManager* spawner = SpawnManager::Instance.Get();
    const GameController* gc = GameController::Instance.Get();
    if (spawner == nullptr || !spawner->CurrentToyToSaveIfSaving || gc == nullptr || !gc->GameMainCamera) return {};
    const Camera& camera = *gc->GameMainCamera;
    const glm::vec3 eye = camera.transform().position();
    std::vector<glm::vec2> points;
    for (const Ref<MeshRenderer>& renderer : spawner->CurrentToyToSaveIfSaving->Renderers) {
        if (!renderer || !renderer->mesh) continue;
        for (const std::vector<uint32_t>& slot : renderer->mesh->subMeshes) {
            // Tested before each slot, so a limit of 0 gives an empty list. A slot without a
            // reachable face adds nothing, which means that a point's index in the result is not
            // its slot's index.
            if (points.size() >= most) return points;
            for (const Face& face : FacesTowards(*renderer->mesh, slot, renderer->transform(), eye)) {
                if (const std::optional<glm::vec2> point = TapPoint(face, camera, renderer->gameObject())) {
                    points.push_back(*point);
                    break;
                }
            }
        }
    }
    return points;
}

std::vector<std::string> AutoplayBot::ColourButtonNames() {
    const SpawnManager* spawner = SpawnManager::Instance.Get();
    const ScrollRect* strip = spawner != nullptr && spawner->UI ? spawner->UI->BottomColBtnsSV.Get() : nullptr;
    if (strip == nullptr || !strip->content) return {};
    int page = 0;
    for (Transform* child : strip->content->Children()) {
        // Inactive children are skipped before page++ runs, so pages are counted among active
        // children alone. With children active, inactive, active and current page 1, the third
        // child is the one whose toggles are listed.
        if (!child->gameObject().activeSelf() || page++ != strip->currentPage()) continue;
        std::vector<std::string> names;
        for (const Toggle* toggle : child->gameObject().GetComponentsInChildren<Toggle>()) {
            names.push_back(toggle->gameObject().name);
        }
        return names;
    }
    return {};
}

DefaultToyButton* AutoplayBot::ToyForLevel(GameModes mode, int round) {
    const GameController* gc = GameController::Instance.Get();
    const ToyShelf* shelf = gc != nullptr ? gc->GetComponent<ToyShelf>() : nullptr;
    if (shelf == nullptr) return nullptr;
    std::vector<DefaultToyButton*> unlocked;
    for (const Ref<DefaultToyButton>& toy : shelf->DefaultToys) {
        if (toy && toy->ToyMode == mode && toy->IsUnlocked) unlocked.push_back(toy.Get());
    }
    if (unlocked.empty()) return nullptr;
    // With three unlocked toys, rounds 0, 1, 2, 3 give toys 0, 1, 2, 0. The list is built anew on
    // each call, so a toy unlocked between levels joins the turns and shifts them.
    return unlocked[static_cast<size_t>(round) % unlocked.size()];
}

std::string AutoplayBot::MaterialTabOf(const DefaultToyButton& toy) {
    const Transform* grid = toy.transform().parent();
    const std::string gridName = grid != nullptr ? grid->gameObject().name : std::string();
    // Cuts as many characters as the grid prefix has, without checking that they match it: a grid
    // called DefaultToysX gives ToyModeX. The minimum keeps substr from throwing on a shorter
    // name, and a toy without a parent gives the bare tab prefix.
    return kTabPrefix + gridName.substr(std::min(gridName.size(), std::string(kGridPrefix).size()));
}

Routine AutoplayBot::PickToy(const DefaultToyButton& toy, bool& picked) {
    // Cleared first, so each early return below reports failure to the caller without further
    // work.
    picked = false;
    // The order is that of the menu: the button that opens it, the tab of the toy's material, then
    // the toy itself. Each is waited for before its tap, as it may appear only after the one
    // before.
    for (const std::string& control : {std::string("NewToyButton"), MaterialTabOf(toy), toy.gameObject().name}) {
        std::string found;
        // WaitForTappable takes the names and the answer by reference, so both are locals that
        // stay alive in this coroutine while it is suspended.
        std::vector<std::string> wanted{control};
        co_await WaitForTappable(wanted, kTapSeconds, found);
        if (found.empty() || !TapNow(found)) co_return;
        co_await NextFrame();
    }
    std::string found;
    std::vector<std::string> wanted{"PlayAfterPaintBtn"};
    co_await WaitForTappable(wanted, kTapSeconds, found);
    picked = !found.empty();
    co_await WaitSeconds(kSettleSeconds);
}

Routine AutoplayBot::PaintAndName(int number) {
    const std::vector<std::string> colours = ColourButtonNames();
    // The points are worked out once, before the first tap, so the painting relies on the toy and
    // the camera holding still until the last slot is done.
    const std::vector<glm::vec2> spots = SlotTapPoints(kSlotsToPaint);
    if (spots.empty()) log::Warning("autoplay: no slot of the toy is in view to paint");
    for (size_t i = 0; i < spots.size(); ++i) {
        // A different colour for every slot and every level.
        if (!colours.empty()) TapNow(colours[(static_cast<size_t>(number) + i) % colours.size()]);
        co_await NextFrame();
        host_->PointerDown(spots[i]);
        // Press and release fall in separate frames, so the game gets a frame with the finger
        // down.
        co_await NextFrame();
        host_->PointerUp(spots[i]);
        co_await WaitSeconds(kPaintSeconds);
    }
    std::string found;
    std::vector<std::string> wanted{"UserNameForToyInput"};
    co_await WaitForTappable(wanted, kTapSeconds, found);
    // A missing name field ends the routine quietly: the toy keeps its paint and goes unnamed, and
    // the caller is not told.
    if (found.empty() || !TapNow(found)) co_return;
    host_->Type("Bot " + std::to_string(number));
    co_await NextFrame();  // typed text reaches the field with the next frame
}

}  // namespace bw
