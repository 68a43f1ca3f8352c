#pragma once
#include "content/scene/UiKit.h"

namespace bw {

class Button;
class CanvasGroup;
class FullQuality;
class GameController;
class KnifeControl;
class NoTips;
class PaintScreen;
class RectTransform;
class SoundManager;
class SpawnManager;
class ToyShelf;
class UIController;

// What the parts of the game scene's builder share: the kit, the components they wire and the interface root.
struct SceneWiring {
    UiKit kit;
    GameController& gc;
    UIController& ui;
    SoundManager& snd;
    // Where every screen lays out: the safe area's portrait column, above the banner.
    RectTransform& safeArea;
    // The column itself, for what stands over the screens: the banner and the sponsor break.
    RectTransform& column;
    // The tips and the graphics quality every part that shows or draws toys reaches.
    NoTips* tips = nullptr;
    FullQuality* quality = nullptr;
    // Filled as the parts are built, for the parts built after them.
    SpawnManager* spawner = nullptr;
    KnifeControl* knife = nullptr;
    ToyShelf* shelf = nullptr;
    PaintScreen* paintScreen = nullptr;
};

// The round close control at a popup's corner, named after the popup ("SETTINGSCloseButton").
Button& AddCloseButton(SceneWiring& w, CanvasGroup& popup);

void BuildTopBar(SceneWiring& w);
void BuildMenuPanels(SceneWiring& w);
void BuildLevelPanels(SceneWiring& w);
// Over the screens: the banner and the sponsor break; last, so nothing is built above them.
void BuildSponsorBreak(SceneWiring& w);
void BuildSettingsPanel(SceneWiring& w);
void BuildNameBox(SceneWiring& w);
// The table and the knife of the level, and the spawn manager's scene references to them.
void BuildTableAndKnife(SceneWiring& w);
// The counter trigger, the catcher and the soap-particle objects.
void BuildCuttingPhysics(SceneWiring& w);
// The in-level controls: joystick, move buttons, direction switch and the guide line.
void BuildCuttingControls(SceneWiring& w);
// Binds the typed links that run between parts built apart; after everything is built.
void BindLinks(SceneWiring& w);
// After the menu panels: the gallery's grid and sell box, then the paint screen, then the toy menu.
void BuildGalleryGrid(SceneWiring& w);
void BuildPaintPanel(SceneWiring& w);
void BuildToyMenu(SceneWiring& w);

}  // namespace bw
