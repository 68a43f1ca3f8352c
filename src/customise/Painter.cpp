/*
 * Turns a tap into one painted material slot and keeps the two palette strips in step. Each frame,
 * Update lets a touch that is not over the interface through to CheckAndPaintMesh, which goes from
 * ray to triangle to sub-mesh to slot and hands the slot to InitializePaint. That marks the toy as
 * modified, starts the material change and plays the sound and sparkle. UpdateSelectPalette runs
 * whenever the painter is enabled and takes colour and palette from the page in view, so it
 * decides what the next tap paints with.
 */
#include "customise/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "core/StringConstants.h"
#include "customise/PaintBrush.h"
#include "customise/PaintScreen.h"
#include "customise/PaletteMainIcon.h"
#include "customise/ToyMaterialProcessor.h"
#include "interface/components/ToggleGroupExtension.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "presentation/SoundManager.h"

namespace bw {
namespace {

constexpr float kUnlimitedRay = 1e6f;

// The sub-mesh holding the triangle with these three corners in this order; the first one wins.
std::optional<size_t> OwningSubMesh(const Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    for (size_t s = 0; s < mesh.subMeshes.size(); ++s) {
        const std::vector<uint32_t>& list = mesh.subMeshes[s];
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            if (list[i] == a && list[i + 1] == b && list[i + 2] == c) return s;
        }
    }
    return std::nullopt;
}

// Entries 3k, 3k + 1 and 3k + 2 of the triangle list of every sub-mesh in order.
std::optional<std::array<uint32_t, 3>> TriangleCorners(const Mesh& mesh, int k) {
    if (k < 0) return std::nullopt;
    size_t first = static_cast<size_t>(k) * 3;
    for (const std::vector<uint32_t>& list : mesh.subMeshes) {
        if (first + 2 < list.size()) return std::array<uint32_t, 3>{list[first], list[first + 1], list[first + 2]};
        // Makes the offset relative to the next list; the min keeps the unsigned value from
        // wrapping below zero. With lists of 6 and 9 entries, k = 3 starts at 9, becomes 3 here
        // and takes entries 3 to 5 of the second list.
        first -= std::min(first, list.size());
    }
    return std::nullopt;
}

// Where the ray crosses the triangle a b c (either face), as a distance along the ray.
std::optional<float> CrossingDistance(const Ray& ray, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    constexpr float kParallel = 1e-9f;
    const glm::vec3 ab = b - a;
    const glm::vec3 ac = c - a;
    const glm::vec3 p = glm::cross(ray.direction, ac);
    const float det = glm::dot(ab, p);
    // Near zero, the ray runs along the triangle's plane or the triangle has no area, and the
    // divisions below would give meaningless numbers.
    if (std::abs(det) < kParallel) return std::nullopt;
    const glm::vec3 t = ray.origin - a;
    // u and v are the weights of b and c at the crossing point, which is inside when neither is
    // negative and their sum is at most 1. With u = 0.5 and v = 0.6 the sum of 1.1 rejects it.
    const float u = glm::dot(t, p) / det;
    if (u < 0.0f || u > 1.0f) return std::nullopt;
    const glm::vec3 q = glm::cross(t, ab);
    const float v = glm::dot(ray.direction, q) / det;
    if (v < 0.0f || u + v > 1.0f) return std::nullopt;
    const float distance = glm::dot(ac, q) / det;
    // A negative distance is a crossing behind the ray's origin.
    if (distance < 0.0f) return std::nullopt;
    return distance;
}

// The nearest triangle of the mesh under the ray, counted over every sub-mesh in order. Convex colliders
// report no triangle, so the painter looks for it on the mesh itself.
std::optional<int> NearestTriangle(const Mesh& mesh, const Transform& at, const Ray& worldRay) {
    const glm::mat4 toLocal = at.WorldToLocalMatrix();
    // The 1 lets the object's translation move the origin, and the 0 keeps it off the direction.
    // The direction is not normalised again, so a distance found in local space is the same number
    // along the world ray.
    const Ray ray{glm::vec3(toLocal * glm::vec4(worldRay.origin, 1.0f)),
                  glm::vec3(toLocal * glm::vec4(worldRay.direction, 0.0f))};
    std::optional<int> nearest;
    float best = std::numeric_limits<float>::max();
    int k = 0;
    for (const std::vector<uint32_t>& list : mesh.subMeshes) {
        for (size_t i = 0; i + 2 < list.size(); i += 3, ++k) {
            // A triangle with a corner outside the vertex list is skipped but still counted,
            // because k goes up in the loop header. This keeps the number in step with the way
            // TriangleCorners counts.
            if (std::max({list[i], list[i + 1], list[i + 2]}) >= mesh.positions.size()) continue;
            const std::optional<float> d = CrossingDistance(ray, mesh.positions[list[i]], mesh.positions[list[i + 1]],
                                                            mesh.positions[list[i + 2]]);
            if (d && *d < best) {
                best = *d;
                nearest = k;
            }
        }
    }
    return nearest;
}

// The child page of a strip's content, counting active children only as the strip does.
Transform* Page(const ScrollRect& strip, int n) {
    if (!strip.content || n < 0) return nullptr;
    int seen = 0;
    for (Transform* child : strip.content->Children()) {
        if (!child->gameObject().activeSelf()) continue;
        // With children A, B (inactive) and C, page 1 is C.
        if (seen++ == n) return child;
    }
    return nullptr;
}

}  // namespace

void Painter::OnEnable() { UpdateSelectPalette(); }

void Painter::Update() {
    if (PointerOverInterface()) return;
    TouchInteractionMain();
}

bool Painter::PointerOverInterface() const {
    const EventSystem* events = EventSystem::Current();
    // Without an event system no touch counts as over the interface, so the tap goes on to the
    // toy.
    if (!events || Input::touchCount() == 0) return false;
    return events->IsPointerOverUI(Input::touches().front().fingerId);
}

void Painter::TouchInteractionMain() {
    if (Input::touchCount() == 0) return;
    const Touch& first = Input::touches().front();
    // A finger that stays down or moves is in another phase by then, so dragging across the toy
    // paints nothing more.
    if (first.phase == TouchPhase::Began) CheckAndPaintMesh(first.position);
}

void Painter::CheckAndPaintMesh(glm::vec2 pos) {
    if (!RaycastCamera) return;
    const Ray ray = RaycastCamera->ScreenPointToRay(pos);
    const std::optional<RaycastHit> hit = Physics::Raycast(ray.origin, ray.direction, kUnlimitedRay, Mask);
    if (!hit) return;
    const auto* collider = dynamic_cast<const MeshCollider*>(hit->collider);
    MeshRenderer* renderer = collider ? collider->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer || !collider->sharedMesh) return;
    const Mesh& mesh = *collider->sharedMesh;
    // A negative index means the hit names no triangle. If the search on the mesh finds none
    // either, -1 goes on to TriangleCorners, which answers with nothing and ends the tap.
    const int triangle =
        hit->triangleIndex >= 0 ? hit->triangleIndex : NearestTriangle(mesh, collider->transform(), ray).value_or(-1);
    const auto corners = TriangleCorners(mesh, triangle);
    if (!corners) return;
    const std::optional<size_t> slot = OwningSubMesh(mesh, (*corners)[0], (*corners)[1], (*corners)[2]);
    // The sub-mesh number is also the index into the renderer's materials, so a mesh with more
    // sub-meshes than materials must be stopped here.
    if (!slot || *slot >= renderer->materials.size() || !renderer->materials[*slot]) return;
    const Material& material = *renderer->materials[*slot];
    // The marker may stand anywhere in the name, and case counts: with the default text,
    // "Wheel_NOPAINT" is left alone and "Wheel_nopaint" is painted.
    if (material.name.find(NoPaint_Str) != std::string::npos) return;
    // The colour the change starts from; a material without the colour property starts from white.
    const glm::vec4 from = material.HasProperty(StringConstants::MatColorPropStr)
                               ? material.GetColor(StringConstants::MatColorPropStr)
                               : glm::vec4(1.0f);
    InitializePaint(renderer, static_cast<int>(*slot), from, Brush->ChosenPaintCol, pos);
}

void Painter::InitializePaint(MeshRenderer* rend, int mat_index, glm::vec4 col1, glm::vec4 col2, glm::vec2 Pos) {
    if (!Tuts->HowToPaint_Shown) Tuts->Hide_PlayAfterPaint();
    Spwn->SaveIfModified = true;
    Spwn->AskForToyName();
    Snd->PlayOneShot(Snd->Paint);
    // The special index is the one PaintBrush::SetSpecialMatIndex stores in the processor, and it
    // is passed whatever surface type is chosen.
    if (MatProc) MatProc->StartPaintingMaterial(rend, mat_index, col1, col2, false, MatProc->CurrentSpMatIndex);
    PlaySparkle(Pos);
}

void Painter::PlaySparkle(glm::vec2 Pos) {
    if (PaintSparkleFX) PaintSparkleFX->Play("Sparkle");
    if (!PaintSparkleRect) return;
    const Canvas* canvas = Canvas::RootOf(PaintSparkleRect->gameObject());
    const auto* parent = dynamic_cast<const RectTransform*>(PaintSparkleRect->parent());
    // Without a canvas or a parent rectangle the animation still plays, at the place the sparkle
    // last had.
    if (!canvas || !parent) return;
    // The sparkle is anchored at its parent's lower-left corner, so its position is canvas units from there.
    PaintSparkleRect->anchoredPosition = canvas->ScreenToCanvas(Pos) - parent->CanvasRect().min();
}

void Painter::UpdateSelectPalette() {
    if (!BottomColBtnsSV || !TopPaletteBtnsSV) return;
    const int n = BottomColBtnsSV->currentPage();
    // The colour strip leads and the icon strip follows. This happens before the lock test, so the
    // strips line up for a locked palette too, while brush and material stay as they were.
    TopPaletteBtnsSV->SnapTo(n);
    Transform* iconPage = Page(*TopPaletteBtnsSV, n);
    PaletteMainIcon* icon = iconPage ? iconPage->gameObject().GetComponentInChildren<PaletteMainIcon>() : nullptr;
    if (!icon || !icon->Unlocked) return;
    Transform* colourPage = Page(*BottomColBtnsSV, n);
    const ToggleGroup* group = colourPage ? colourPage->gameObject().GetComponentInChildren<ToggleGroup>() : nullptr;
    const Toggle* chosen = ToggleGroupExtension::GetActive(group);
    // The toggle's first child carries the image whose colour the brush takes. With no toggle
    // chosen the brush keeps its colour, but the palette below is still selected.
    const Transform* swatch = chosen ? chosen->transform().GetChild(0) : nullptr;
    if (const Image* image = swatch ? swatch->GetComponent<Image>() : nullptr) Brush->SetColorOfBrush(*image);
    if (!Palettes || icon->PaletteID < 0 || static_cast<size_t>(icon->PaletteID) >= Palettes->Palettes.size()) return;
    // Clicked also plays the selection sound, and it tests the listed icon's own Unlocked flag: if
    // that flag were false, the call would take the locked path instead.
    if (PaletteMainIcon* listed = Palettes->Palettes[static_cast<size_t>(icon->PaletteID)].Get()) listed->Clicked();
}

void Painter::ListLinks(LinkCheck& check) const {
    check.Need(Spwn, "Painter", "Spwn");
    check.Need(Tuts, "Painter", "Tuts");
}

}  // namespace bw
