#pragma once
#include <vector>

#include "core/links/Link.h"
#include "core/links/Spawner.h"
#include "core/links/Tutorial.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Button;
class CanvasGroup;
class GameController;
class GameObject;
class SoundManager;
class UIController;

// The first-time tips: each a small panel with the mascot and one of its sounds, shown once and then
// remembered in its "Tut_*" preference. A new player meets them in this order: welcome in the gallery,
// make a new toy, choose a toy, how to paint, play after painting, the knife's moves for the level's
// material, sliding the knife, ending the level. The name box, the menus, the painter, the knife and the
// interface call the operations below; each show closes the step before it.
class TutorialManager : public Component, public Tutorial, public HasLinks {
public:
    static constexpr float kTapTextFadeSeconds = 0.7f;
    static constexpr float kChooseToyCloseDelaySeconds = 1.0f;

    // The mode being played chooses the level's steps.
    Link<Spawner> Spwn;
    Ref<UIController> UI;
    Ref<SoundManager> Snd;
    // Its testing flag NoInitialTutorials keeps every step away.
    Ref<GameController> GC;

    Ref<CanvasGroup> WelcomeToGalleryCG, CreateNewCG, ChooseToyCG, HowToPaintCG, PlayAfterPaintingCG, GamePlay_V_CG,
        GamePlay_H_CG, GamePlay_Switch_CG, GamePlay_SlideKnife_CG, GamePlay_EndGame_CG;
    // The two full-screen controls that close the welcome, and the control that closes the choose-toy step.
    Ref<Button> WelcomeToGalleryCloseBG_1_Button, WelcomeToGalleryCloseBG_2_Button, ChooseToyClose_BGButton;
    Ref<CanvasGroup> WelcomeToGalTapAnywhereTextObj;
    // Hidden while a step of the level is open.
    Ref<CanvasGroup> InGameOfferButtonsCG;
    // Between two steps, point on to the next control: after the choose-toy tip (keeping the toy menu's way
    // back covered until a toy is chosen), and after the first stroke of paint (pointing at Play).
    Ref<GameObject> ChooseToyBlocker, PlayAfterPaintBlocker;

    void SetTipsInSettings(bool enabled) override;
    void Show_WelcomeGallery() override;
    void Show_MakeNew() override;
    void Show_ChooseToy() override;
    void Hide_ChooseToy() override;
    void Show_HowToPaint() override;
    void Show_PlayAfterPaint() override;
    void Hide_PlayAfterPaint() override;
    void Show_GamePlay() override;
    void PickGameplayTutorial();
    void Show_GamePlay_V();
    void Show_GamePlay_H();
    void Show_GamePlay_Switch();
    void Show_GamePlay_SlideKnife();
    void Hide_GamePlay_V() override;
    void Hide_GamePlay_H() override;
    void Hide_GamePlay_Switch() override;
    void Hide_GamePlay_SlideKnife() override;
    void Show_GamePlay_EndGame() override;
    void Hide_GamePlay_EndGame() override;

    Routine WelcomeGalDelayedTapTextAndAllowClose();
    Routine DelayAllowCloseTutPart(Ref<Button> buttn);

    // The step's panel is open (and not closed since).
    bool IsShowing(const CanvasGroup* panel) const;

    void ListLinks(LinkCheck& check) const override;

protected:
    void Awake() override;

private:
    // The mascot speaks and the panel opens; a panel already open is left as it is.
    void OpenStep(CanvasGroup* panel);
    void CloseStep(CanvasGroup* panel);
    // Sets the flag and writes its key at once.
    static void MarkShown(bool& flag, const char* key, bool shown);
    // The same, leaving the preferences to be saved by the caller.
    static void SetShown(bool& flag, const char* key, bool shown);
    std::vector<CanvasGroup*> GameplaySteps() const;
    // A step of the level done: closed, remembered, and the next one opened.
    void FinishLevelStep(CanvasGroup* panel, bool& flag, const char* key);
    void CloseEveryStep();

    std::vector<Ref<CanvasGroup>> open_;
};

}  // namespace bw
