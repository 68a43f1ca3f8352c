/*
 * Works out how many screen pixels one canvas unit takes and answers questions about the canvases
 * above an object. The scale comes from the root canvas's settings, so nested canvases convert
 * with the same factor. The other queries walk the parent chain on each call and cache nothing, so
 * reparenting or a new screen size shows at once.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/scene/Transform.h"
#include "platform/ui/GraphicRaycaster.h"

namespace bw {
namespace {

float ScaleFor(glm::vec2 reference, CanvasScaleMode mode, float match) {
    const glm::vec2 screen(Application::screenSize);
    // A size of zero or less gives scale 1, which keeps the logarithms below finite and the
    // divisions by the scale defined.
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const glm::vec2 ratio = screen / reference;
    if (mode == CanvasScaleMode::Fit) return std::min(ratio.x, ratio.y);
    const float t = std::clamp(match, 0.0f, 1.0f);
    // Blending logarithms makes opposite ratios cancel: with ratios 2 and 0.5 and t 0.5, log2
    // gives 1 and -1, their middle is 0 and the scale is 1, where a plain average would give 1.25.
    return std::exp2(std::lerp(std::log2(ratio.x), std::log2(ratio.y), t));
}

template <class F>
bool AllCanvasesAbove(const GameObject& object, F&& test) {
    // Starts at the object itself, so its own canvas is tested too; with no canvas on the chain
    // the answer is true.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>(); c && !test(*c)) return false;
    }
    return true;
}

}  // namespace

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    return ScaleFor(root.referenceResolution, root.scaleMode, root.matchWidthOrHeight);
}

glm::vec2 Canvas::CanvasSize() const { return glm::vec2(Application::screenSize) / ScaleFactor(); }
glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPixels) const { return screenPixels / ScaleFactor(); }
glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasUnits) const { return canvasUnits * ScaleFactor(); }

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    }
    return *root;
}

Canvas* Canvas::Of(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* nearest = Of(object);
    return nearest ? const_cast<Canvas*>(&nearest->RootCanvas()) : nullptr;
}

bool Canvas::ChainDrawn(const GameObject& object) {
    return AllCanvasesAbove(object, [](const Canvas& c) { return c.enabled(); });
}

bool Canvas::ChainTakesInput(const GameObject& object) {
    return AllCanvasesAbove(object, [](const Canvas& c) {
        const auto* raycaster = c.gameObject().GetComponent<GraphicRaycaster>();
        // A canvas without a raycaster still takes input; only a disabled one blocks it.
        return c.enabled() && (!raycaster || raycaster->enabled());
    });
}

float Canvas::DefaultScaleFactor() {
    return ScaleFor(glm::vec2(1080.0f, 1920.0f), CanvasScaleMode::MatchWidthOrHeight, 0.5f);
}

glm::vec2 Canvas::DefaultCanvasSize() { return glm::vec2(Application::screenSize) / DefaultScaleFactor(); }

}  // namespace bw
