#pragma once
#include <memory>

namespace bw {

class CanvasGroup;
struct Texture;

// The panel operations the controller uses: every screen is a canvas group with an animator, shown and
// hidden only through these. The interface controller is the one implementation.
class Panels {
public:
    // The level may be ended from the interface: the finish control shows only while this holds.
    bool AllowLevelFinish = false;
    // The picture of the toy now being played; the replay offer shows it.
    std::shared_ptr<Texture> CurrentToyIconTex;

    // Resets the panel's animator to its opening state and shows the panel.
    virtual void OpenNormalPanel(CanvasGroup* Panel) = 0;
    // Plays the close animation and hides the panel a moment later.
    virtual void CloseNormalPanel(CanvasGroup* Panel) = 0;
    // Leaves the panel visible but faint, ignoring input.
    virtual void SemiTransDisablePanel(CanvasGroup* Panel) = 0;
    // Fades the in-level controls out (true) or back in.
    virtual void FadeOutAllControls(bool fadeout) = 0;
    // Sets AllowLevelFinish. A level that may now be finished shows its finish control at once while the
    // in-level controls are shown; while the knife is dragged it comes back with them.
    virtual void SetAllowLevelFinish(bool allowed) = 0;
    // Switches the animators of a panel's children, which play only while the panel is shown.
    virtual void SetPanelChildAnimators(CanvasGroup* Panel, bool enabled) = 0;

protected:
    ~Panels() = default;
};

}  // namespace bw
