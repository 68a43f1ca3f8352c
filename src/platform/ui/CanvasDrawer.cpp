/*
 * Walks each root canvas's object tree depth first and issues draw-list calls for the graphics it
 * meets. Draw picks the target list, DrawCanvas stores the canvas scale in scale_, and DrawTree
 * then recurses, handing the soft mask and the disabled state down as arguments. Rotations and
 * clip rectangles are pushed on the list around the children and popped in reverse order.
 * DrawGraphic settles colour, rectangle and scale and passes them to the helper for the graphic's
 * kind.
 */
#include "platform/ui/CanvasDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Font.h"
#include "platform/render/InterfaceLayers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SoftMask.h"
#include "platform/ui/SoftMaskable.h"
#include "platform/ui/Text.h"

namespace bw {
namespace {

constexpr float kInvisibleAlpha = 1.0f / 512.0f;
constexpr float kNoTurnDegrees = 0.01f;
// A control that cannot be used fades towards grey, its label and icon with it.
constexpr float kDisabledGrey = 0.45f;
constexpr float kDisabledAlpha = 0.7f;

// Opaque red (1, 0, 0, 1) has grey 0.333 and comes out as about (0.70, 0.15, 0.15) with alpha 0.7.
glm::vec4 Disabled(glm::vec4 color) {
    const float grey = (color.r + color.g + color.b) / 3.0f;
    return {glm::mix(glm::vec3(color), glm::vec3(grey), kDisabledGrey), color.a * kDisabledAlpha};
}

// Looks at the control's own flag, not at canvas groups, so a group with interactable off does not
// grey its controls here. A Selectable that is itself switched off does not grey anything either.
bool IsDisabledControl(const GameObject& object) {
    const Selectable* control = object.GetComponent<Selectable>();
    return control != nullptr && control->enabled() && !control->interactable;
}

glm::vec4 ToVec4(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

template <class T>
bool HasEnabled(const GameObject& object) {
    const T* c = object.GetComponent<T>();
    return c != nullptr && c->enabled();
}

// Shrinks the rectangle to the sprite's aspect, centred, as preserveAspect asks.
glm::vec4 FitAspect(glm::vec4 rect, const Sprite& sprite) {
    // An empty sprite or rectangle has no usable aspect, so the rectangle is kept and nothing is
    // divided by zero.
    if (sprite.rect.z <= 0.0f || sprite.rect.w <= 0.0f || rect.z <= 0.0f || rect.w <= 0.0f) return rect;
    const float aspect = sprite.rect.z / sprite.rect.w;
    // A rectangle wider than the sprite keeps its height: a square sprite in 200 x 100 becomes 100
    // x 100, moved right by 50. Otherwise the width is kept and the height shrinks.
    if (rect.z / rect.w > aspect) {
        const float w = rect.w * aspect;
        return {rect.x + (rect.z - w) * 0.5f, rect.y, w, rect.w};
    }
    const float h = rect.z / aspect;
    return {rect.x, rect.y + (rect.w - h) * 0.5f, rect.z, h};
}

// Origin 1 picks the second side of the fill method and any other value falls back to the first,
// so an out-of-range number still gives a valid origin.
FillOrigin OriginOf(const Image& image) {
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            return image.fillOrigin == 1 ? FillOrigin::Right : FillOrigin::Left;
        case FillMethod::Vertical:
            return image.fillOrigin == 1 ? FillOrigin::Top : FillOrigin::Bottom;
        case FillMethod::Radial360:
            return image.fillOrigin == 1 ? FillOrigin::Right : FillOrigin::Top;
    }
    return FillOrigin::Left;
}

// An element's own turn about z, in degrees; the layout ignores turns.
float TurnOf(const Transform& transform) {
    const glm::quat q = transform.localRotation;
    // Unturned elements, compared exactly, skip the trigonometry.
    if (q == glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) return 0.0f;
    // For a pure z turn, z is the sine and w the cosine of half the angle: z = w = 0.707 gives 2 x
    // 45 = 90 degrees. Turns about x and y are not read.
    return glm::degrees(2.0f * std::atan2(q.z, q.w));
}

void DrawImage(const Image& image, glm::vec4 rect, glm::vec4 color, float scale, DrawList2D& list) {
    const ImageFill fill{image.fillMethod, OriginOf(image), image.fillAmount(), image.fillClockwise};
    // Without a sprite the rectangle is filled with plain colour; Sliced then draws like Simple,
    // as there are no borders to keep.
    if (!image.sprite) {
        if (image.type == ImageType::Filled) {
            list.FilledImage(rect, nullptr, color, fill);
        } else {
            list.Image(rect, nullptr, color);
        }
        return;
    }
    const Sprite& sprite = *image.sprite;
    const glm::vec4 uv = DrawList2D::SpriteUv(sprite);
    switch (image.type) {
        case ImageType::Simple:
            // preserveAspect has an effect in this case alone; sliced and filled images use the
            // whole rectangle.
            list.Image(image.preserveAspect ? FitAspect(rect, sprite) : rect, sprite.texture, color, uv);
            return;
        case ImageType::Sliced:
            // Sprites are painted at the reference resolution, so borders follow the canvas scale.
            list.SlicedImage(rect, sprite, color, scale);
            return;
        case ImageType::Filled:
            list.FilledImage(rect, sprite.texture, color, fill, uv);
            return;
    }
}

TextStyle StyleOf(const Text& text, glm::vec4 color, float scale) {
    TextStyle style;
    style.sizePx = static_cast<float>(text.fontSize) * scale;
    style.wrap = text.wrap;
    style.color = color;
    const int anchor = static_cast<int>(text.alignment);
    constexpr TextAlign kAlign[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    constexpr TextVerticalAlign kVertical[] = {TextVerticalAlign::Top, TextVerticalAlign::Middle,
                                               TextVerticalAlign::Bottom};
    // The alignment must be numbered row by row from the top left, 0 to 8, as it indexes both
    // tables unchecked: 5 gives 5 % 3 = 2, Right, and 5 / 3 = 1, Middle.
    style.align = kAlign[anchor % 3];
    style.verticalAlign = kVertical[anchor / 3];
    return style;
}

void DrawText(const Text& text, glm::vec4 rect, glm::vec4 color, float scale, DrawList2D& list) {
    if (text.text.empty()) return;
    const FontPtr font = Font::Get(text.bold ? "Comfortaa-Bold" : "Comfortaa-Regular");
    if (font) list.Text(*font, text.text, rect, StyleOf(text, color, scale));
}

}  // namespace

std::vector<Canvas*> CanvasDrawer::RootCanvases(const Scene& scene) const {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : scene.FindObjectsOfType<Canvas>()) {
        if (canvas->IsRootCanvas() && canvas->IsActiveAndEnabled()) canvases.push_back(canvas);
    }
    // The stable sort keeps canvases of equal order in the sequence the scene returned them, so
    // they do not swap places between frames while that sequence holds.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void CanvasDrawer::DrawCanvas(const Canvas& canvas, DrawList2D& list) {
    // Must be set before the walk, since soft-mask widths and text and border sizes below are
    // multiplied by it.
    scale_ = canvas.ScaleFactor();
    DrawTree(canvas.gameObject(), list, std::nullopt, false);
}

const Camera* CanvasDrawer::DrawingCamera(const Canvas& canvas) {
    if (canvas.renderMode != CanvasRenderMode::ScreenSpaceCamera) return nullptr;
    // worldCamera can hold any component, so the cast also turns an empty reference or a component
    // of another type into null, which means overlay.
    const auto* camera = dynamic_cast<const Camera*>(canvas.worldCamera.Get());
    return camera != nullptr && camera->IsActiveAndEnabled() ? camera : nullptr;
}

void CanvasDrawer::Draw(const Scene& scene, InterfaceLayers& layers) {
    for (const Canvas* canvas : RootCanvases(scene)) {
        const Camera* camera = DrawingCamera(*canvas);
        DrawCanvas(*canvas, camera ? layers.ForCamera(*camera, canvas->planeDistance) : layers.Overlay());
    }
}

void CanvasDrawer::Draw(const Scene& scene, DrawList2D& list) {
    for (const Canvas* canvas : RootCanvases(scene)) DrawCanvas(*canvas, list);
}

void CanvasDrawer::DrawTree(const GameObject& object, DrawList2D& list, std::optional<SoftMaskRect> softMask,
                            bool disabled) {
    // Returning here drops the whole subtree, and it happens before any push, so the list's stacks
    // stay balanced. The nested-canvas test below relies on the same.
    if (!object.activeInHierarchy()) return;
    disabled = disabled || IsDisabledControl(object);
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) return;
    const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
    const bool clips = rect && (HasEnabled<Mask>(object) || HasEnabled<RectMask2D>(object));
    const Mask* mask = object.GetComponent<Mask>();
    // A mask with its graphic hidden still clips its children; just its own picture is left out.
    const bool drawOwn = !(mask && mask->enabled() && !mask->showMaskGraphic);
    // A turn about z draws the element and its children turned about its pivot.
    const float turn = rect ? TurnOf(object.transform()) : 0.0f;
    const bool turned = std::abs(turn) > kNoTurnDegrees;
    // Pushed before the element's graphic and clip rectangle and popped last, so both are issued
    // inside the turn. Rectangles themselves are passed unturned.
    if (turned) {
        const Rect r = rect->WorldRect();
        list.PushRotation({r.x + r.width * rect->pivot.x, r.y + r.height * rect->pivot.y}, turn);
    }

    if (const Graphic* graphic = object.GetComponent<Graphic>(); graphic && drawOwn && graphic->enabled()) {
        // The soft mask here comes from an ancestor, as the object's own is taken up only after
        // its graphic is drawn. Graphics without SoftMaskable ignore it but still pass it down to
        // their children.
        const bool soft = softMask && object.GetComponent<SoftMaskable>() != nullptr;
        if (soft) list.PushSoftMask(softMask->rect, softMask->softnessPx);
        DrawGraphic(*graphic, list, disabled);
        if (soft) list.PopSoftMask();
    }
    if (const SoftMask* sm = object.GetComponent<SoftMask>(); rect && sm && sm->enabled()) {
        // Replaces an outer soft mask for the children instead of combining with it. The argument
        // is a copy, so siblings keep the outer one.
        softMask = SoftMaskRect{ToVec4(rect->WorldRect()), sm->softness * scale_};
    }
    // Pushed after the element's own graphic, so its rectangle clips the children and not itself.
    if (clips) list.PushClipRect(ToVec4(rect->WorldRect()));
    for (const Transform* child : object.transform().Children())
        DrawTree(child->gameObject(), list, softMask, disabled);
    if (clips) list.PopClipRect();
    if (turned) list.PopRotation();
}

void CanvasDrawer::DrawGraphic(const Graphic& graphic, DrawList2D& list, bool disabled) {
    const RectTransform* rectTransform = graphic.rectTransform();
    if (rectTransform == nullptr) return;
    const glm::vec4 color = disabled ? Disabled(graphic.EffectiveColor()) : graphic.EffectiveColor();
    if (color.a < kInvisibleAlpha) return;
    const glm::vec4 rect = ToVec4(rectTransform->WorldRect());
    // Pop-in scales shrink text and borders with the rectangle.
    const float scale = scale_ * rectTransform->WorldScale().y;
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        DrawImage(*image, rect, color, scale, list);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        DrawText(*text, rect, color, scale, list);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        const Rect& uv = raw->uvRect;
        // The list wants two corners, not a corner and a size: x 0.25 with width 0.5 becomes 0.25
        // to 0.75.
        list.Image(rect, raw->texture, color, {uv.x, uv.y, uv.x + uv.width, uv.y + uv.height});
    }
}

}  // namespace bw
