// The settings box: sound, music, vibrations, tips, the cut guide line, and measuring the graphics again.
#include "content/pictures/Pictures.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "core/GameController.h"
#include "interface/UIController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/FPSSampler.h"
#include "presentation/SoundManager.h"

namespace bw {

using namespace ui_style;

// Builds the popup, puts its switches and the graphics row on the card, and adds the gallery's
// gear button that opens it. The gallery must therefore exist already, and so must `w.quality`,
// whose pointer is copied into a callback here.
void BuildSettingsPanel(SceneWiring& w) {
    UiKit& kit = w.kit;
    CanvasGroup& settings = kit.Popup(&w.safeArea, "SETTINGS", {900.0f, 1340.0f}, "Settings");
    // Published in the wiring so that builders running later can reach the panel.
    w.settings = &settings;
    Ref<CanvasGroup> panel = &settings;
    Transform* card = settings.transform().Find("Card");
    AddCloseButton(w, settings);
    SoundManager& snd = w.snd;
    // Rows step down by 140 units: index 0 lies at -190, index 4 at -750 and index 5, the graphics
    // row, at -890. A further row takes index 6.
    auto row = [](int index) { return Box::Row(1.0f, -190.0f - 140.0f * static_cast<float>(index), 120.0f, 80.0f); };
    // The switches are stored in the manager as well as calling it, so it can reach the controls
    // too. Callbacks capture a pointer to the manager, which has to outlive the panel.
    snd.Sfx_Toggle = &kit.Switch(card, "SoundToggle", row(0), "Sound effects",
                                 [sm = &snd](bool on) { sm->ToggleValueChangedSFX(on); });
    snd.Music_Toggle =
        &kit.Switch(card, "MusicToggle", row(1), "Music", [sm = &snd](bool on) { sm->ToggleValueChangedMusic(on); });
    snd.Vib_Toggle = &kit.Switch(card, "VibrationToggle", row(2), "Vibrations",
                                 [sm = &snd](bool on) { sm->ToggleValueChangedVibrations(on); });
    snd.Tips_Toggle =
        &kit.Switch(card, "TipsToggle", row(3), "Tips", [sm = &snd](bool on) { sm->ToggleValueChangedTips(on); });
    GameController& gc = w.gc;
    // This switch belongs to the game controller, not the sound manager, as the guide line is its
    // setting.
    gc.CuttingLine_Toggle =
        &kit.Switch(card, "CutGuideLineToggle", row(4), "Cut guide line",
                    [controller = &gc](bool on) { controller->ToggleValueChangedCutGuideLine(on); });
    RectTransform& graphics = kit.Node(card, "GraphicsRow", row(5));
    Text& caption =
        kit.Label(&graphics, "Label", Box{{0.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}},
                  "Graphics", kBodySize, kInk);
    caption.alignment = TextAnchor::MiddleLeft;
    kit.TextButton(&graphics, "MeasureGraphicsButton", Box::At({1.0f, 0.5f}, {0.0f, 0.0f}, {440.0f, 110.0f}),
                   "Measure again", kLilac, [ui = &w.ui, panel, quality = w.quality] {
                       // The panel is closed first, then the measurement is asked for.
                       ui->CloseNormalPanel(panel.Get());
                       quality->MeasureAgain();
                   });

    Transform* gallery = &w.gc.GALLERY->transform();
    kit.IconButton(gallery, "SettingsButton", Box::At({1.0f, 1.0f}, {-24.0f, -24.0f}, {120.0f, 120.0f}),
                   Pictures::Icon(IconId::Gear), kSky, [ui = &w.ui, panel] { ui->OpenNormalPanel(panel.Get()); });
}

}  // namespace bw
