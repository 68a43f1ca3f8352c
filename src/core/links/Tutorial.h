#pragma once

namespace bw {

// The first-time tips, as the name box, the menus, the painter, the knife and the interface drive them.
// Every step is shown once; the flags say which have been seen.
class Tutorial {
public:
    bool TipsEnabled = false;
    bool WelcomeGallery_Shown = false, MakeNewToy_Shown = false, ChooseToy_Shown = false, HowToPaint_Shown = false,
         Gameplay_V_Shown = false, Gameplay_H_Shown = false, Gameplay_Switch_Shown = false,
         Gameplay_SlideKnife_Shown = false, Gameplay_EndGame_Shown = false;

    // The settings' tips switch: off marks every step seen, on shows them again from the beginning.
    virtual void SetTipsInSettings(bool enabled) = 0;
    virtual void Show_HowToPaint() = 0;
    virtual void Hide_PlayAfterPaint() = 0;
    virtual void Show_GamePlay_EndGame() = 0;

protected:
    ~Tutorial() = default;
};

}  // namespace bw
