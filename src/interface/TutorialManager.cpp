/*
 * Runs the first-time tips as a chain of panels, each step's flag held in memory and in the
 * preferences. Awake loads the flags; most Show_ calls test them, close the step before and open
 * their panel through OpenStep, which records it in open_ until CloseStep takes it out. In the
 * menus a step is marked seen by a later call than the one that shows it. A level's steps chain
 * themselves: finishing one marks it, and PickGameplayTutorial chooses the next.
 */
#include "interface/TutorialManager.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/MyUtils.h"
#include "core/StringConstants.h"
#include "interface/UIController.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/SoundManager.h"

namespace bw {
namespace {

using SC = StringConstants;

// A key never written reads as 0, so a new player has seen nothing; only the value 1 counts as
// seen.
bool Stored(const char* key) { return Preferences::GetInt(key, 0) == 1; }

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void TutorialManager::Awake() {
    if (GC && GC->NoInitialTutorials) return;
    // Unlike the step flags this defaults to 1: without a stored choice the tips are on.
    TipsEnabled = Preferences::GetInt(SC::TipStr, 1) == 1;
    WelcomeGallery_Shown = Stored(SC::WelcomeGallery_Pref_Shown_Str);
    MakeNewToy_Shown = Stored(SC::MakeNewToy_Pref_Shown_Str);
    ChooseToy_Shown = Stored(SC::ChooseToy_Pref_Shown_Str);
    HowToPaint_Shown = Stored(SC::HowToPaint_Pref_Shown_Str);
    Gameplay_V_Shown = Stored(SC::GamePlay_V_Pref_Shown_Str);
    Gameplay_H_Shown = Stored(SC::GamePlay_H_Pref_Shown_Str);
    Gameplay_Switch_Shown = Stored(SC::GamePlay_Switch_Pref_Shown_Str);
    Gameplay_SlideKnife_Shown = Stored(SC::GamePlay_SlideKnife_Pref_Shown_Str);
    Gameplay_EndGame_Shown = Stored(SC::GamePlay_EndGame_Pref_Shown_Str);
}

void TutorialManager::MarkShown(bool& flag, const char* key, bool shown) {
    SetShown(flag, key, shown);
    Preferences::Save();
    log::Info(std::string("tutorial: ") + key + " = " + (shown ? "1" : "0"));
}

void TutorialManager::SetShown(bool& flag, const char* key, bool shown) {
    flag = shown;
    Preferences::SetInt(key, shown ? 1 : 0);
}

bool TutorialManager::IsShowing(const CanvasGroup* panel) const {
    return panel != nullptr &&
           std::any_of(open_.begin(), open_.end(), [panel](const Ref<CanvasGroup>& p) { return p.Get() == panel; });
}

void TutorialManager::OpenStep(CanvasGroup* panel) {
    if (panel == nullptr || IsShowing(panel)) return;
    Snd->PlayRandomizedOneShot(Snd->MascotNormalSounds, nullptr, 1.0f);
    UI->OpenNormalPanel(panel);
    UI->SetPanelChildAnimators(panel, true);
    open_.emplace_back(panel);
}

void TutorialManager::CloseStep(CanvasGroup* panel) {
    if (!IsShowing(panel)) return;
    // The panel leaves the list before its closing animation starts, so IsShowing is false at once
    // and a second CloseStep does nothing. Entries whose panel no longer exists are dropped in the
    // same pass.
    std::erase_if(open_, [panel](const Ref<CanvasGroup>& p) { return !p || p.Get() == panel; });
    UI->SetPanelChildAnimators(panel, false);
    UI->CloseNormalPanel(panel);
}

// The steps that belong to a level. One added to PickGameplayTutorial belongs here too, or
// Show_GamePlay would leave it open from one level to the next. An unset panel may stay in the
// list, since CloseStep ignores null.
std::vector<CanvasGroup*> TutorialManager::GameplaySteps() const {
    return {GamePlay_V_CG.Get(), GamePlay_H_CG.Get(), GamePlay_Switch_CG.Get(), GamePlay_SlideKnife_CG.Get(),
            GamePlay_EndGame_CG.Get()};
}

void TutorialManager::CloseEveryStep() {
    // A copy, because CloseStep erases from open_ and would invalidate the iteration.
    const std::vector<Ref<CanvasGroup>> open = open_;
    for (const Ref<CanvasGroup>& panel : open) CloseStep(panel.Get());
    SetActive(ChooseToyBlocker, false);
    SetActive(PlayAfterPaintBlocker, false);
}

// Off marks every step seen and closes what is open; on clears them all, and in the menus the welcome
// greets the player again at once.
void TutorialManager::SetTipsInSettings(bool enabled) {
    TipsEnabled = enabled;
    const bool shown = !enabled;
    SetShown(WelcomeGallery_Shown, SC::WelcomeGallery_Pref_Shown_Str, shown);
    SetShown(MakeNewToy_Shown, SC::MakeNewToy_Pref_Shown_Str, shown);
    SetShown(ChooseToy_Shown, SC::ChooseToy_Pref_Shown_Str, shown);
    SetShown(HowToPaint_Shown, SC::HowToPaint_Pref_Shown_Str, shown);
    SetShown(Gameplay_V_Shown, SC::GamePlay_V_Pref_Shown_Str, shown);
    SetShown(Gameplay_H_Shown, SC::GamePlay_H_Pref_Shown_Str, shown);
    SetShown(Gameplay_Switch_Shown, SC::GamePlay_Switch_Pref_Shown_Str, shown);
    SetShown(Gameplay_SlideKnife_Shown, SC::GamePlay_SlideKnife_Pref_Shown_Str, shown);
    SetShown(Gameplay_EndGame_Shown, SC::GamePlay_EndGame_Pref_Shown_Str, shown);
    // SetShown only sets the values; one save writes the nine of them together.
    Preferences::Save();
    log::Info(enabled ? "tutorial: tips on, every step shows again" : "tutorial: tips off, every step counts as seen");
    if (!enabled) {
        CloseEveryStep();
        // PickGameplayTutorial hides the offers while a level's step is open; closing the steps
        // directly skips its branch that brings them back.
        MyUtils::EnableCG(InGameOfferButtonsCG.Get());
    } else if (GameController::gameState == GameState::MENU && GameController::StatData_Current &&
               GameController::StatData_Current->SET_NAME) {
        Show_WelcomeGallery();
    }
}

void TutorialManager::Show_WelcomeGallery() {
    if (WelcomeGallery_Shown || !TipsEnabled) return;
    for (const Ref<Button>& close : {WelcomeToGalleryCloseBG_1_Button, WelcomeToGalleryCloseBG_2_Button}) {
        if (close) close->interactable = false;
    }
    if (WelcomeToGalTapAnywhereTextObj) WelcomeToGalTapAnywhereTextObj->SetAlpha(0.0f);
    OpenStep(WelcomeToGalleryCG.Get());
    StartRoutine(WelcomeGalDelayedTapTextAndAllowClose());
}

Routine TutorialManager::WelcomeGalDelayedTapTextAndAllowClose() {
    for (const Ref<Button>& close : {WelcomeToGalleryCloseBG_1_Button, WelcomeToGalleryCloseBG_2_Button}) {
        if (close) close->interactable = true;
    }
    Ref<CanvasGroup> text = WelcomeToGalTapAnywhereTextObj;
    // t grows before it is used: after 0.35 s the ratio is 0.35 / 0.7 = 0.5, and the last pass can
    // hand SmoothStep01 a ratio slightly above 1.
    for (float t = 0.0f; t < kTapTextFadeSeconds;) {
        t += Time::deltaTime;
        if (text) text->SetAlpha(Lerp01(0.0f, 1.0f, SmoothStep01(t / kTapTextFadeSeconds)));
        co_await NextFrame();
    }
}

void TutorialManager::Show_MakeNew() {
    if (MakeNewToy_Shown || !TipsEnabled) return;
    CloseStep(WelcomeToGalleryCG.Get());
    OpenStep(CreateNewCG.Get());
    // The welcome counts as seen only once the next step replaces it, so a player who quits while
    // it is open meets it again.
    MarkShown(WelcomeGallery_Shown, SC::WelcomeGallery_Pref_Shown_Str, true);
}

void TutorialManager::Show_ChooseToy() {
    if (ChooseToy_Shown || !TipsEnabled) return;
    // Locks the closing control for kChooseToyCloseDelaySeconds, so that it cannot dismiss the tip
    // the moment it opens.
    StartRoutine(DelayAllowCloseTutPart(ChooseToyClose_BGButton));
    CloseStep(CreateNewCG.Get());
    OpenStep(ChooseToyCG.Get());
    MarkShown(MakeNewToy_Shown, SC::MakeNewToy_Pref_Shown_Str, true);
}

Routine TutorialManager::DelayAllowCloseTutPart(Ref<Button> buttn) {
    if (buttn) buttn->interactable = false;
    co_await WaitSeconds(kChooseToyCloseDelaySeconds);
    if (buttn) buttn->interactable = true;
}

// Only while the step is open: a toy chosen later must not raise the blocker again.
void TutorialManager::Hide_ChooseToy() {
    if (!IsShowing(ChooseToyCG.Get())) return;
    SetActive(ChooseToyBlocker, true);
    CloseStep(ChooseToyCG.Get());
    MarkShown(ChooseToy_Shown, SC::ChooseToy_Pref_Shown_Str, true);
}

void TutorialManager::Show_HowToPaint() {
    // Comes before the test because the blocker must go down even when the painting steps are
    // already seen or tips are off.
    SetActive(ChooseToyBlocker, false);
    if (HowToPaint_Shown || !TipsEnabled) return;
    // Back on the paint screen with another toy: the painting steps start again from the first.
    CloseStep(PlayAfterPaintingCG.Get());
    OpenStep(HowToPaintCG.Get());
}

void TutorialManager::Show_PlayAfterPaint() {
    // HowToPaint_Shown stands for both painting steps and is set in Hide_PlayAfterPaint; repeated
    // calls before then find the panel open and change nothing.
    if (HowToPaint_Shown || !TipsEnabled) return;
    CloseStep(HowToPaintCG.Get());
    OpenStep(PlayAfterPaintingCG.Get());
}

void TutorialManager::Hide_PlayAfterPaint() {
    CloseStep(PlayAfterPaintingCG.Get());
    // A player who paints before picking a colour skips the play-after-painting step.
    CloseStep(HowToPaintCG.Get());
    MarkShown(HowToPaint_Shown, SC::HowToPaint_Pref_Shown_Str, true);
    SetActive(PlayAfterPaintBlocker, true);
}

void TutorialManager::Show_GamePlay() {
    SetActive(PlayAfterPaintBlocker, false);
    // A step left open by the last level (played without doing what it asked) is not this level's.
    for (CanvasGroup* step : GameplaySteps()) CloseStep(step);
    if (TipsEnabled) {
        PickGameplayTutorial();
    } else {
        MyUtils::EnableCG(InGameOfferButtonsCG.Get());
    }
}

// Opens the first unseen step for the current mode and hides the offers meanwhile; it runs at the
// level's start and again after each finished step. With nothing seen and a slime toy that can
// switch direction, successive calls give V, Switch, H and SlideKnife, and the next brings the
// offers back. Without CanSwitchDirection it is V, then SlideKnife.
void TutorialManager::PickGameplayTutorial() {
    MyUtils::DisableCG(InGameOfferButtonsCG.Get());
    switch (Spwn->CurrentMode) {
        case GameModes::Slime:
        case GameModes::GlassCeramic:
        case GameModes::Plastic:
            if (!Gameplay_V_Shown) return Show_GamePlay_V();
            // A toy cut only upright has no switch to point at, and no flat knife to move.
            if (!Spwn->CanSwitchDirection) break;
            if (!Gameplay_Switch_Shown) return Show_GamePlay_Switch();
            if (!Gameplay_H_Shown) return Show_GamePlay_H();
            break;
        case GameModes::KineticSand:
            if (!Gameplay_V_Shown) return Show_GamePlay_V();
            break;
        case GameModes::Soap:
            break;
        default:
            return;
    }
    if (Gameplay_SlideKnife_Shown) {
        MyUtils::EnableCG(InGameOfferButtonsCG.Get());
    } else {
        Show_GamePlay_SlideKnife();
    }
}

void TutorialManager::Show_GamePlay_V() { OpenStep(GamePlay_V_CG.Get()); }
void TutorialManager::Show_GamePlay_H() { OpenStep(GamePlay_H_CG.Get()); }
void TutorialManager::Show_GamePlay_Switch() { OpenStep(GamePlay_Switch_CG.Get()); }

void TutorialManager::Show_GamePlay_SlideKnife() {
    OpenStep(GamePlay_SlideKnife_CG.Get());
    // Marked on opening, unlike V, H and Switch. Hide_GamePlay_SlideKnife therefore only closes
    // the panel, and its pick finds the flag already set.
    MarkShown(Gameplay_SlideKnife_Shown, SC::GamePlay_SlideKnife_Pref_Shown_Str, true);
}

void TutorialManager::FinishLevelStep(CanvasGroup* panel, bool& flag, const char* key) {
    CloseStep(panel);
    // The flag must be set before the pick, which would otherwise choose the same step again. This
    // also holds when the panel was not open: the step counts as done and the next one opens.
    MarkShown(flag, key, true);
    PickGameplayTutorial();
}

void TutorialManager::Hide_GamePlay_V() {
    FinishLevelStep(GamePlay_V_CG.Get(), Gameplay_V_Shown, SC::GamePlay_V_Pref_Shown_Str);
}

void TutorialManager::Hide_GamePlay_H() {
    FinishLevelStep(GamePlay_H_CG.Get(), Gameplay_H_Shown, SC::GamePlay_H_Pref_Shown_Str);
}

void TutorialManager::Hide_GamePlay_Switch() {
    FinishLevelStep(GamePlay_Switch_CG.Get(), Gameplay_Switch_Shown, SC::GamePlay_Switch_Pref_Shown_Str);
}

void TutorialManager::Hide_GamePlay_SlideKnife() {
    CloseStep(GamePlay_SlideKnife_CG.Get());
    PickGameplayTutorial();
}

// Has no test of the flag or of TipsEnabled; UIController::ShowEndGameTipOnce makes both before it
// calls.
void TutorialManager::Show_GamePlay_EndGame() { OpenStep(GamePlay_EndGame_CG.Get()); }

void TutorialManager::Hide_GamePlay_EndGame() {
    if (Gameplay_EndGame_Shown || !TipsEnabled) return;
    CloseStep(GamePlay_EndGame_CG.Get());
    MarkShown(Gameplay_EndGame_Shown, SC::GamePlay_EndGame_Pref_Shown_Str, true);
}

// PickGameplayTutorial dereferences Spwn without a test, so the link is required.
void TutorialManager::ListLinks(LinkCheck& check) const { check.Need(Spwn, "TutorialManager", "Spwn"); }

}  // namespace bw
