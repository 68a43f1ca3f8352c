#pragma once

namespace bw {

// The first-time tips, as the name box, the menus, the painter, the knife and the interface drive them.
// Every step is shown once; the flags say which have been seen. The tutorial manager implements it.
class Tutorial {
public:
    bool TipsEnabled = false;
    bool WelcomeGallery_Shown = false, MakeNewToy_Shown = false, ChooseToy_Shown = false, HowToPaint_Shown = false,
         Gameplay_V_Shown = false, Gameplay_H_Shown = false, Gameplay_Switch_Shown = false,
         Gameplay_SlideKnife_Shown = false, Gameplay_EndGame_Shown = false;

    // The settings' tips switch: off marks every step seen, on shows them again from the beginning.
    virtual void SetTipsInSettings(bool enabled) = 0;

    // The gallery and the toy menu: after the name, then the new-toy control, then a toy chosen.
    virtual void Show_WelcomeGallery() = 0;
    virtual void Show_MakeNew() = 0;
    virtual void Show_ChooseToy() = 0;
    virtual void Hide_ChooseToy() = 0;

    // Painting: a default toy chosen, a colour picked, the first stroke of paint.
    virtual void Show_HowToPaint() = 0;
    virtual void Show_PlayAfterPaint() = 0;
    virtual void Hide_PlayAfterPaint() = 0;

    // The level: its start, then the knife's moves as the player makes them.
    virtual void Show_GamePlay() = 0;
    virtual void Hide_GamePlay_V() = 0;
    virtual void Hide_GamePlay_H() = 0;
    virtual void Hide_GamePlay_Switch() = 0;
    virtual void Hide_GamePlay_SlideKnife() = 0;
    // The finish control appearing, and the player using it.
    virtual void Show_GamePlay_EndGame() = 0;
    virtual void Hide_GamePlay_EndGame() = 0;

protected:
    ~Tutorial() = default;
};

}  // namespace bw
