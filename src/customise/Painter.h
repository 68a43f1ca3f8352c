#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "core/links/Link.h"
#include "core/links/Spawner.h"
#include "core/links/Tutorial.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Animator;
class Camera;
class GameController;
class MeshRenderer;
class PaintBrush;
class PaintScreen;
class RectTransform;
class ScrollRect;
class SoundManager;
class ToyMaterialProcessor;

// Paints the slot under a tap: a ray from the camera finds the triangle, its sub-mesh names the material
// slot, and the material processor turns it into the chosen surface and brush colour. One tap paints once.
class Painter : public Cloneable<Painter>, public HasLinks {
public:
    std::string NoPaint_Str = "NOPAINT";
    // The toy being painted, and the tips that wait for the first stroke.
    Link<Spawner> Spwn;
    Link<Tutorial> Tuts;
    Ref<PaintBrush> Brush;
    Ref<GameController> GC;
    Ref<PaintScreen> Palettes;  // the palette icons and their unlocks
    Ref<ToyMaterialProcessor> MatProc;
    Ref<SoundManager> Snd;
    Ref<Camera> RaycastCamera;
    unsigned Mask = 0xFFFFFFFFu;
    Ref<RectTransform> PaintSparkleRect;
    Ref<Animator> PaintSparkleFX;  // plays its "Sparkle" state at each paint
    Ref<ScrollRect> TopPaletteBtnsSV;
    Ref<ScrollRect> BottomColBtnsSV;

    // Aligns the two strips and selects the palette and colour in view (an unlocked palette only).
    void UpdateSelectPalette();
    // Paints what lies under screen position pos (pixels, origin bottom left).
    void CheckAndPaintMesh(glm::vec2 pos);
    void InitializePaint(MeshRenderer* rend, int mat_index, glm::vec4 col1, glm::vec4 col2, glm::vec2 Pos);
    void PlaySparkle(glm::vec2 Pos);
    void TouchInteractionMain();

    void ListLinks(LinkCheck& check) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool PointerOverInterface() const;
};

}  // namespace bw
