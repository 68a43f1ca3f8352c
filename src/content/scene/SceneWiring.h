#pragma once
#include "content/scene/UiKit.h"

namespace bw {

class Button;
class CanvasGroup;
class GameController;
class RectTransform;
class SoundManager;
class UIController;

// What the parts of the game scene's builder share: the kit, the components they wire and the interface root.
struct SceneWiring {
    UiKit kit;
    GameController& gc;
    UIController& ui;
    SoundManager& snd;
    RectTransform& safeArea;
};

// The round close control at a popup's corner, named after the popup ("SETTINGSCloseButton").
Button& AddCloseButton(SceneWiring& w, CanvasGroup& popup);

void BuildTopBar(SceneWiring& w);
void BuildMenuPanels(SceneWiring& w);
void BuildLevelPanels(SceneWiring& w);
void BuildSettingsPanel(SceneWiring& w);
void BuildNameBox(SceneWiring& w);
// The table and the knife of the level, and the spawn manager's scene references to them.
void BuildTableAndKnife(SceneWiring& w);
// The counter trigger, the catcher and the soap-particle objects.
void BuildCuttingPhysics(SceneWiring& w);
// The in-level controls: joystick, move buttons, direction switch and the guide line.
void BuildCuttingControls(SceneWiring& w);
// Connects the level end's calls to the cutting code; after both are built.
void WireSeams(SceneWiring& w);
// After the menu panels: the gallery's grid and sell box, then the paint screen, then the toy menu.
void BuildGalleryGrid(SceneWiring& w);
void BuildPaintPanel(SceneWiring& w);
void BuildToyMenu(SceneWiring& w);

}  // namespace bw
