/*
 * Moves the game between menu, level and level end, with gameState deciding which moves are
 * allowed. SetGame or SetGameFromGallery enters a level. It ends either through
 * BeginLevelCompleteProcess, whose delayed routine opens the repeat offer or the summary, or
 * through LeaveLevelToGallery, which skips both. The two ways out copy the static EXP into
 * StatData_Current before saving, because the record does not follow the static by itself.
 * Returning to the gallery also starts a delayed switch-off of the 3D camera.
 */
#include "core/GameController.h"

#include <algorithm>

#include "core/GameModes.h"
#include "core/MyUtils.h"
#include "core/StringConstants.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace bw {
namespace {

constexpr float kLevelCompleteDelaySeconds = 2.0f;
constexpr float kCameraSwitchSeconds = 0.5f;
// The shape the menus are laid out for (the interface keeps them in a column of it).
constexpr float kPortraitWidthToHeight = 9.0f / 16.0f;
// Also the default for a missing setting, so the guide line starts switched on. It has to match
// the 1 that ToggleValueChangedCutGuideLine stores; a different stored number reads as off.
constexpr int kGuideLineOn = 1;

}  // namespace

void GameController::Awake() {
    // A 120 Hz display gets 60 frames per second, a 24 Hz one gets 30.
    Application::targetFrameRate = std::clamp(Application::displayRefreshRate, kMinFrameRate, kMaxFrameRate);
    Instance = this;
    GetStatData();
    if (CuttingLine_Toggle) {
        const int stored = Preferences::GetInt(StringConstants::CuttingGuideLineSettingsStr, kGuideLineOn);
        CuttingLine_Toggle->SetIsOn(stored == kGuideLineOn);
    }
}

void GameController::Start() {
    UI->OpenNormalPanel(GALLERY.Get());
    // gameState is static and outlives the scene, so a newly loaded scene has to put it back to
    // MENU itself.
    gameState = GameState::MENU;
    PaintPalettes->SetPaletteSoftMasks(false);
}

void GameController::OnDestroy() {
    // Another controller may have published itself by now; only the one still published may clear
    // Instance.
    if (Instance == this) Instance.Reset();
}

void GameController::ToggleValueChangedCutGuideLine(bool enabled) {
    Preferences::SetInt(StringConstants::CuttingGuideLineSettingsStr, enabled ? 1 : 0);
    if (GuideLineProjector) GuideLineProjector->SetActive(enabled);
    Preferences::Save();
}

void GameController::SetGame() {
    MyUtils::HideAllCGs(canvases, GAME.Get());
    gameState = GameState::GAME;
    ActivateKnife();
}

void GameController::SetGameFromGallery() {
    MyUtils::HideAllCGsExcept(canvases, GAME.Get(), GALLERY.Get());
    gameState = GameState::GAME;
    ActivateKnife();
}

void GameController::ActivateKnife() {
    if (Knife) Knife->gameObject().SetActive(true);
}

void GameController::BeginLevelCompleteProcess() {
    // SetLevelComplete takes the state out of GAME, so a repeated call stops here and the level is
    // counted once. SetLevelComplete has no such test of its own.
    if (gameState != GameState::GAME) return;
    UI->CloseNormalPanel(GAME.Get());
    SetLevelComplete();
    if (levelCompleteSound) levelCompleteSound->Play();
    if (confettiBurstParticles) confettiBurstParticles->Play();
}

void GameController::SetLevelComplete() {
    if (StatData_Current) {
        // Counted and saved before the delay, so closing the game during the wait does not lose
        // the level. The first two daily tasks read this number.
        ++StatData_Current->DAILY_NO_OF_CHALLENGES;
        SaveStatData();
    }
    gameState = GameState::LEVELCOMPLETE;
    if (levelCompleteParticles) levelCompleteParticles->Play();
    StartRoutine(LevelCompleteCoroutine());
}

Routine GameController::LevelCompleteCoroutine() {
    co_await WaitSeconds(kLevelCompleteDelaySeconds);
    // SetLevelComplete can also be entered directly, without BeginLevelCompleteProcess having
    // closed GAME.
    UI->CloseNormalPanel(GAME.Get());
    UI->FadeOutAllControls(true);
    // The first completion offers a repeat and sets the flag; with it set, the next one goes
    // straight to the summary.
    if (StageRepeated) {
        ShowGameSummary();
    } else {
        StageRepeated = true;
        UI->OpenNormalPanel(LEVELREPEAT.Get());
        UI->SetPanelChildAnimators(LEVELREPEAT.Get(), true);
        if (LevelRepeatAnimator) {
            // Switching off and on and rebinding clear what the last showing left behind, so the
            // opening animation plays from its start again.
            LevelRepeatAnimator->SetEnabled(false);
            LevelRepeatAnimator->SetEnabled(true);
            LevelRepeatAnimator->Rebind();
            LevelRepeatAnimator->Play(StringConstants::OpenAnimStr);
        }
        const GameModes mode = SpawnMgr->CurrentMode;
        // A soap level hands over no toy picture, so the dialogue has to accept null.
        LevelRepeatScreen->StartLevelCompleteDialogue(mode, mode == GameModes::Soap ? nullptr : UI->CurrentToyIconTex);
    }
    if (StatData_Current) {
        StatData_Current->EXP = EXP;
        // Runs after the panels are opened, so ShowGameSummary still sees the previous best. With
        // a best of 100, a score of 120 replaces it and a score of 100 changes nothing. Without
        // records BESTSCORE is not raised either.
        if (CURRENTSCORE > BESTSCORE) {
            BESTSCORE = CURRENTSCORE;
            UpdateBestScoreText();
            StatData_Current->BESTSCORE = BESTSCORE;
        }
        SaveStatData();
    }
    UpdateLevelText();
    co_await NextFrame();
}

void GameController::ShowGameSummary() {
    // Stopped first, so that the offer's countdown cannot run on behind the summary.
    LevelRepeatScreen->StopCountdown();
    UI->SetPanelChildAnimators(LEVELREPEAT.Get(), false);
    UI->CloseNormalPanel(LEVELREPEAT.Get());
    UI->OpenNormalPanel(SUMMARYBOX.Get());
    UI->SetPanelChildAnimators(SUMMARYBOX.Get(), true);
    Snd->PlayOneShot(Snd->GameSummary);
    SummaryMgr->SetRandomGameEndBoxUI();
}

void GameController::ShowGalleryAfterGameEndingFinal() {
    RatingMgr->CheckRateBoxAfterGameEnd();
    // No toy may be left in the scene, hence the test.
    if (GameObject* played = SpawnMgr->CurrentToy()) scene().Destroy(played);
    if (LevelRepeatAnimator) LevelRepeatAnimator->Play(StringConstants::IdleAnimStr);
    SummaryMgr->StopCountingSound();
    UI->OpenNormalPanel(GALLERY.Get());
    CheckDailyData();
    MainCamDelayedDisable();
    gameState = GameState::MENU;
}

void GameController::LeaveLevelToGallery() {
    // Also refuses during the wait after a completed level, when the state is LEVELCOMPLETE.
    // Otherwise the pending routine would open its panel over the gallery.
    if (gameState != GameState::GAME) return;
    if (StatData_Current) {
        StatData_Current->EXP = EXP;
        SaveStatData();
    }
    UI->CloseNormalPanel(GAME.Get());
    UI->FadeOutAllControls(true);
    SpawnMgr->ClearLevel();
    UI->OpenNormalPanel(GALLERY.Get());
    MainCamDelayedDisable();
    gameState = GameState::MENU;
}

void GameController::MainCamDelayedDisable() {
    // Stopping the earlier wait makes a repeated call restart the half second. The kept handle is
    // what StopDelayedDisabledCR cancels, so that a camera needed again is not switched off late.
    MainCamDelayedDisable_CR.Stop();
    MainCamDelayedDisable_CR = StartRoutine(MainCamDelayedDisableCR());
}

Routine GameController::MainCamDelayedDisableCR() {
    co_await WaitSeconds(kCameraSwitchSeconds);
    // The shape is tested after the wait, so a window resized in the meantime is judged by its new
    // size.
    if (GameMainCamera && MenusCoverTheScreen()) GameMainCamera->SetEnabled(false);
}

bool GameController::MenusCoverTheScreen() {
    const glm::vec2 screen(Application::screenSize);
    // At 1080 x 1920 the limit is 1080, so the menus cover the screen; at 1920 x 1080 it is 607.5
    // and they do not. Multiplying avoids dividing by a zero height.
    return screen.x <= screen.y * kPortraitWidthToHeight;
}

void GameController::StopDelayedDisabledCR() { MainCamDelayedDisable_CR.Stop(); }

void GameController::SetCardGameRenderMode(bool SetCardsView) {
    // An overlay canvas needs no camera, so CanvasCam is on only for the card view.
    if (CanvasCam) CanvasCam->SetEnabled(SetCardsView);
    if (GCCanvas) {
        GCCanvas->renderMode =
            SetCardsView ? CanvasRenderMode::ScreenSpaceCamera : CanvasRenderMode::ScreenSpaceOverlay;
    }
}

// Links such as UI and Snd are called without a null test, so a new link used that way belongs in
// this list. Optional references such as Knife and CanvasCam are tested where they are used
// instead.
void GameController::ListLinks(LinkCheck& check) const {
    check.Need(Snd, "GameController", "Snd");
    check.Need(UI, "GameController", "UI");
    check.Need(SpawnMgr, "GameController", "SpawnMgr");
    check.Need(RestingKnife, "GameController", "RestingKnife");
    check.Need(LevelRepeatScreen, "GameController", "LevelRepeatScreen");
    check.Need(SummaryMgr, "GameController", "SummaryMgr");
    check.Need(PaintPalettes, "GameController", "PaintPalettes");
    check.Need(Toys, "GameController", "Toys");
    check.Need(Tuts, "GameController", "Tuts");
    check.Need(RatingMgr, "GameController", "RatingMgr");
    check.Need(Themer, "GameController", "Themer");
    check.Need(StarMgr, "GameController", "StarMgr");
    check.Need(FortuneWheel, "GameController", "FortuneWheel");
    check.Need(ToyPictures, "GameController", "ToyPictures");
    check.Need(controlledCoins, "GameController", "controlledCoins");
    check.Need(starParticles, "GameController", "starParticles");
}

}  // namespace bw
