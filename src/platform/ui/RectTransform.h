#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Transform.h"
#include "platform/ui/Rect.h"

namespace bw {

enum class RectAxis { Horizontal, Vertical };

// The rectangle of an interface object, laid out inside its parent's rectangle. Anchors and pivot are
// fractions (0..1) of the parent; anchoredPosition and sizeDelta are canvas units (the canvas reference
// resolution, 1080 x 1920). A root canvas covers the whole screen. localScale (x, y) scales the rectangle
// about its pivot, its children with it; rotation is for drawing only and ignored by layout and hits.
class RectTransform : public Cloneable<RectTransform, Transform> {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // Screen pixels, origin bottom left, through the parent chain, its scales and the root canvas's scale.
    Rect WorldRect() const;
    // The same rectangle in canvas units of the root canvas.
    Rect CanvasRect() const;
    // Own size in canvas units, before any scale.
    glm::vec2 RectSize() const;
    // The product of the x, y scales of this object and its interface parents.
    glm::vec2 WorldScale() const;

    // Keeps the anchors and sets sizeDelta so the rectangle gets this size (canvas units).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent exactly.
    void Stretch();

private:
    // Maps this object's pivot-centred space to canvas units: canvas = origin + scale * local.
    struct Placement {
        glm::vec2 origin{0.0f};
        glm::vec2 scale{1.0f};
        Rect local;  // own rectangle in its pivot-centred space
    };
    Placement Resolve() const;
    const RectTransform* ParentRect() const;
};

}  // namespace bw
