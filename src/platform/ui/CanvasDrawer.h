#pragma once
#include <glm/vec4.hpp>
#include <optional>

namespace bw {

class Canvas;
class DrawList2D;
class GameObject;
class Graphic;
class Scene;

// Turns the scene's interface into 2D drawing: every drawn root canvas from the lowest sorting order up,
// each in hierarchy order, so later siblings cover earlier ones as they do for taps.
class CanvasDrawer {
public:
    void Draw(const Scene& scene, DrawList2D& list);

private:
    struct SoftMaskRect {
        glm::vec4 rect;
        float softnessPx;
    };

    // `disabled`: inside a control that cannot be used now, drawn greyed.
    void DrawTree(const GameObject& object, DrawList2D& list, std::optional<SoftMaskRect> softMask, bool disabled);
    void DrawGraphic(const Graphic& graphic, DrawList2D& list, bool disabled);

    float scale_ = 1.0f;  // screen pixels per canvas unit of the canvas being drawn
};

}  // namespace bw
