#pragma once
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

namespace bw {

class Canvas;
class Camera;
class DrawList2D;
class InterfaceLayers;
class GameObject;
class Graphic;
class Scene;

// Turns the scene's interface into 2D drawing: every drawn root canvas from the lowest sorting order up,
// each in hierarchy order, so later siblings cover earlier ones as they do for taps.
class CanvasDrawer {
public:
    // Overlay canvases into the overlay; a canvas set to draw through an enabled camera into a list of
    // that camera's at the canvas's plane distance.
    void Draw(const Scene& scene, InterfaceLayers& layers);
    // Every canvas into one list, as an overlay.
    void Draw(const Scene& scene, DrawList2D& list);
    // The camera that draws the canvas in its own pass, or null for an overlay canvas.
    static const Camera* DrawingCamera(const Canvas& canvas);

private:
    std::vector<Canvas*> RootCanvases(const Scene& scene) const;
    void DrawCanvas(const Canvas& canvas, DrawList2D& list);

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
