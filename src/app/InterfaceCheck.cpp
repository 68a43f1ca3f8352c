#include "app/InterfaceCheck.h"

#include <algorithm>
#include <optional>

#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace bw {
namespace {

// Screen pixels of slack: edges that touch are not an overlap.
constexpr float kSlack = 1.0f;

struct TapTarget {
    const GameObject* object;
    Rect rect;  // screen pixels, its visible part
};

bool Inside(const GameObject& object, const GameObject* other) {
    for (const Transform* t = other ? &other->transform() : nullptr; t; t = t->parent()) {
        if (&t->gameObject() == &object) return true;
    }
    return false;
}

std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    const glm::vec2 lo = glm::max(a.min(), b.min());
    const glm::vec2 hi = glm::min(a.max(), b.max());
    if (hi.x - lo.x <= kSlack || hi.y - lo.y <= kSlack) return std::nullopt;
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The part of the object's rectangle that the clipping masks above it leave visible.
std::optional<Rect> VisiblePart(const RectTransform& rect) {
    std::optional<Rect> visible = rect.WorldRect();
    for (const Transform* t = rect.parent(); t && visible; t = t->parent()) {
        const auto* mask = t->gameObject().GetComponent<RectMask2D>();
        const auto* clip = dynamic_cast<const RectTransform*>(t);
        if (mask && mask->enabled() && clip) visible = Intersection(*visible, clip->WorldRect());
    }
    return visible;
}

std::string Named(const GameObject& object) {
    std::string name = "\"";
    name.append(object.name).append("\"");
    if (const Transform* parent = object.transform().parent())
        name.append(" in \"").append(parent->gameObject().name).append("\"");
    return name;
}

// Points spread over a rectangle, inset from its edges.
std::vector<glm::vec2> SamplePoints(const Rect& r) {
    std::vector<glm::vec2> points;
    for (float u : {0.2f, 0.5f, 0.8f}) {
        for (float v : {0.2f, 0.5f, 0.8f}) points.push_back(r.min() + r.size() * glm::vec2(u, v));
    }
    return points;
}

// A backdrop that takes a tap anywhere (to close its box) fills its box's whole rectangle, and more, on
// purpose.
bool IsBackdrop(const RectTransform& rect) {
    const auto* parent = dynamic_cast<const RectTransform*>(rect.parent());
    if (parent == nullptr) return false;
    const Rect own = rect.WorldRect();
    const Rect box = parent->WorldRect();
    return own.x <= box.x + kSlack && own.y <= box.y + kSlack && own.x + own.width >= box.x + box.width - kSlack &&
           own.y + own.height >= box.y + box.height - kSlack;
}

// Controls visible and interactable now that a tap reaches somewhere: one behind a panel or a popup's
// backdrop does not count, one that another control or the banner covers only in part does; a backdrop
// that takes taps is no control of the layout either.
std::vector<TapTarget> TapTargets(const Scene& scene, const EventSystem& events) {
    std::vector<TapTarget> targets;
    for (const Selectable* control : scene.FindObjectsOfType<Selectable>()) {
        const GameObject& object = control->gameObject();
        const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
        if (!rect || !control->IsInteractable() || CanvasGroup::GroupAlpha(object) <= 0.01f ||
            !CanvasGroup::GroupBlocksRaycasts(object)) {
            continue;
        }
        const std::optional<Rect> visible = VisiblePart(*rect);
        if (!visible || IsBackdrop(*rect)) continue;
        const std::vector<glm::vec2> points = SamplePoints(*visible);
        if (std::any_of(points.begin(), points.end(),
                        [&](glm::vec2 p) { return Inside(object, events.RaycastTop(p)); })) {
            targets.push_back({&object, *visible});
        }
    }
    return targets;
}

// The banner while it shows.
const GameObject* ShownBanner(const Scene& scene) {
    const GameObject* banner = scene.Find("SponsorBanner", false);
    return banner && CanvasGroup::GroupAlpha(*banner) > 0.01f ? banner : nullptr;
}

}  // namespace

std::vector<std::string> CheckInterfaceLayout(const Scene& scene) {
    std::vector<std::string> problems;
    const EventSystem* events = EventSystem::Current();
    if (!events) return {"no event system"};
    const GameObject* shownBanner = ShownBanner(scene);
    const std::vector<TapTarget> targets = TapTargets(scene, *events);
    const Rect screen{0.0f, 0.0f, static_cast<float>(Application::screenSize.x),
                      static_cast<float>(Application::screenSize.y)};
    std::optional<Rect> banner;
    if (shownBanner) banner = static_cast<const RectTransform&>(shownBanner->transform()).WorldRect();
    for (size_t i = 0; i < targets.size(); ++i) {
        const TapTarget& a = targets[i];
        const std::optional<Rect> onScreen = Intersection(a.rect, screen);
        if (!onScreen || onScreen->width < a.rect.width - kSlack || onScreen->height < a.rect.height - kSlack) {
            problems.push_back(Named(*a.object) + " is partly off the screen");
        }
        if (banner && Intersection(a.rect, *banner)) problems.push_back(Named(*a.object) + " is under the banner");
        for (size_t j = i + 1; j < targets.size(); ++j) {
            const TapTarget& b = targets[j];
            if (Inside(*a.object, b.object) || Inside(*b.object, a.object)) continue;
            if (Intersection(a.rect, b.rect)) problems.push_back(Named(*a.object) + " overlaps " + Named(*b.object));
        }
    }
    return problems;
}

}  // namespace bw
