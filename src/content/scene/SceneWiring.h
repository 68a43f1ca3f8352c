#pragma once
#include <string>
#include <vector>

#include "content/scene/UiKit.h"

namespace bw {

class BackShortcut;
class Button;
class CanvasGroup;
class FPSSampler;
class GameController;
class Image;
class KnifeControl;
class GameObject;
class PaintScreen;
class RateGame;
class PauseMenu;
class RectTransform;
class SoundManager;
class SpawnManager;
class TableAndLightingThemer;
class Text;
class ToyCardHandOver;
class ToyShelf;
class TutorialManager;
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
    TutorialManager* tips = nullptr;
    FPSSampler* quality = nullptr;
    // The controller's object, where the scene-wide components sit.
    GameObject* root = nullptr;
    // Escape's and the pad's way back, which every close and back control joins.
    BackShortcut* back = nullptr;
    // The toy cards, which arrive while the game runs: what shows one takes it from here.
    ToyCardHandOver* toyCards = nullptr;
    // Filled as the parts are built, for the parts built after them.
    SpawnManager* spawner = nullptr;
    KnifeControl* knife = nullptr;
    TableAndLightingThemer* themer = nullptr;
    ToyShelf* shelf = nullptr;
    PaintScreen* paintScreen = nullptr;
    CanvasGroup* settings = nullptr;
    CanvasGroup* inGameOffers = nullptr;
    RateGame* rating = nullptr;
    PauseMenu* pause = nullptr;
};

// The round close control at a popup's corner, named after the popup ("SETTINGSCloseButton"); Escape
// presses it too.
Button& AddCloseButton(SceneWiring& w, CanvasGroup& popup);
// Escape presses this control when nothing built later is open over it.
void AddBackControl(SceneWiring& w, Button& control);

// The box a locked item opens: a line of text, a picture, the price on the buy button
// ("Buy<item>WithCoinsButton") and "Unlock<item>VideoButton"; both grant `reward` through the advertising
// manager. The price label is the buy button's text.
struct UnlockBox {
    CanvasGroup& box;
    Text& cost;
    Image& picture;
};
UnlockBox BuildUnlockBox(SceneWiring& w, const std::string& panelName, const std::string& item,
                         const std::string& title, const std::string& text, SpritePtr picture, int reward);

void BuildTopBar(SceneWiring& w);
void BuildMenuPanels(SceneWiring& w);
void BuildLevelPanels(SceneWiring& w);
// Over the screens: the banner and the sponsor break; only the optimising screen is built above them.
void BuildSponsorBreak(SceneWiring& w);
void BuildSettingsPanel(SceneWiring& w);
void BuildNameBox(SceneWiring& w);
// The level's close control and the pause panel it opens; above the menus, below the name box.
void BuildPausePanel(SceneWiring& w);
// The screen that covers the game while the first start measures how fast the machine draws; last, above
// everything.
void BuildOptimisingScreen(SceneWiring& w);
// The table and the knife of the level, and the spawn manager's scene references to them.
void BuildTableAndKnife(SceneWiring& w);
// The counter trigger, the catcher and the soap-particle objects.
void BuildCuttingPhysics(SceneWiring& w);
// The in-level controls: joystick, move buttons, direction switch and the guide line.
void BuildCuttingControls(SceneWiring& w);
// The level's confetti and sparkles, and the in-level offer buttons' group.
void BuildLevelEffects(SceneWiring& w);
// After the settings: the rating prompt, then the share form's controls, the contact and privacy controls
// and the notice that confirms them.
void BuildRatingPrompt(SceneWiring& w);
void BuildSharingAndContact(SceneWiring& w);
// Last of the interface, on top of the screens it explains: the tips, each pointing at its control.
void BuildTutorial(SceneWiring& w);
// The developer's frame-rate read-out.
void BuildFrameRateDisplay(SceneWiring& w);
// Binds the typed links that run between parts built apart; after everything is built.
void BindLinks(SceneWiring& w);
// After the menu panels: the gallery's grid and sell box, then the paint screen, then the toy menu.
void BuildGalleryGrid(SceneWiring& w);
// The rewards in front of the interface: the coin and star flights and the present. After the top bar,
// whose counters they fly to.
void BuildRewardStage(SceneWiring& w);
// The star box and the chest it opens. After the top bar.
void BuildStarChest(SceneWiring& w);
// The selection of tables, knives and skies, its locked-item boxes and the buttons that open it. After
// the table and knife, the gallery and the settings.
void BuildThemesPanel(SceneWiring& w);
void BuildPaintPanel(SceneWiring& w);
// The daily games: the fortune wheel's panel and the card game's view and panel, opened by the gallery's
// wheel and cards buttons. After the menu panels, the level panels (the sponsor breaks that pay for
// them) and the reward stage.
void BuildFortuneWheel(SceneWiring& w);
void BuildCardGame(SceneWiring& w);
void BuildToyMenu(SceneWiring& w);

}  // namespace bw
