#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
enum class CanvasScaleMode { MatchWidthOrHeight, Fit };

// The root of an interface tree (its object has a RectTransform). Maps the reference resolution to the
// screen (Application::screenSize). A disabled canvas draws nothing and gets no input; a nested canvas
// takes its scale and sorting order from the root canvas above it.
class Canvas : public Cloneable<Canvas> {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    // ScreenSpaceCamera: the camera that draws the canvas, in its own pass, planeDistance in front of it,
    // so that nearer 3D covers it. Without an enabled camera the canvas is drawn as an overlay.
    Ref<Component> worldCamera;
    float planeDistance = 100.0f;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    CanvasScaleMode scaleMode = CanvasScaleMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;  // 0 follows the width, 1 the height (log-space blend)
    int sortingOrder = 0;             // higher is drawn on top and gets pointer events first

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The screen's size in this canvas's units.
    glm::vec2 CanvasSize() const;
    glm::vec2 ScreenToCanvas(glm::vec2 screenPixels) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasUnits) const;

    // The top canvas of this one's chain (itself when no canvas is above it).
    const Canvas& RootCanvas() const;
    bool IsRootCanvas() const { return &RootCanvas() == this; }

    // Nearest canvas at or above the object, and the top one; null outside any canvas.
    static Canvas* Of(const GameObject& object);
    static Canvas* RootOf(const GameObject& object);
    // Every canvas above the object is enabled.
    static bool ChainDrawn(const GameObject& object);
    // Drawn, and no canvas above it has a disabled GraphicRaycaster.
    static bool ChainTakesInput(const GameObject& object);
    // The screen at the reference resolution's default scale, for rectangles outside any canvas.
    static glm::vec2 DefaultCanvasSize();
    static float DefaultScaleFactor();
};

}  // namespace bw
