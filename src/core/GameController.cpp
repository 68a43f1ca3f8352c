#include "core/GameController.h"

#include <algorithm>

#include "core/GameModes.h"
#include "core/MyUtils.h"
#include "core/StringConstants.h"
#include "interface/UIController.h"
#include "interface/components/SetChildSoftMasks.h"
#include "levelend/LevelRepeat.h"
#include "levelend/PanelChildAnimators.h"
#include "levelend/SummaryAndScoring.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "presentation/SoundManager.h"

namespace bw {
namespace {

constexpr float kLevelCompleteDelaySeconds = 2.0f;
constexpr float kCameraSwitchSeconds = 0.5f;
constexpr int kGuideLineOn = 1;

}  // namespace

void GameController::Awake() {
    Application::targetFrameRate = std::clamp(Application::displayRefreshRate, kMinFrameRate, kMaxFrameRate);
    Instance = this;
    GetStatData();
    if (CuttingLine_Toggle) {
        const int stored = Preferences::GetInt(StringConstants::CuttingGuideLineSettingsStr, kGuideLineOn);
        CuttingLine_Toggle->SetIsOn(stored == kGuideLineOn);
    }
}

void GameController::Start() {
    if (UI) UI->OpenNormalPanel(GALLERY.Get());
    gameState = GameState::MENU;
    if (ColPaletteSoftMasks) ColPaletteSoftMasks->SetSoftMasks(false);
}

void GameController::OnDestroy() {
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
}

void GameController::SetGameFromGallery() {
    MyUtils::HideAllCGsExcept(canvases, GAME.Get(), GALLERY.Get());
    gameState = GameState::GAME;
}

void GameController::BeginLevelCompleteProcess() {
    if (gameState != GameState::GAME) return;
    if (UI) UI->CloseNormalPanel(GAME.Get());
    SetLevelComplete();
    if (levelCompleteSound) levelCompleteSound->Play();
}

void GameController::SetLevelComplete() {
    if (StatData_Current) {
        ++StatData_Current->DAILY_NO_OF_CHALLENGES;
        SaveStatData();
    }
    gameState = GameState::LEVELCOMPLETE;
    StartRoutine(LevelCompleteCoroutine());
}

Routine GameController::LevelCompleteCoroutine() {
    co_await WaitSeconds(kLevelCompleteDelaySeconds);
    if (UI) {
        UI->CloseNormalPanel(GAME.Get());
        UI->FadeOutAllControls(true);
    }
    if (StageRepeated) {
        ShowGameSummary();
    } else {
        StageRepeated = true;
        if (UI) UI->OpenNormalPanel(LEVELREPEAT.Get());
        SetPanelChildAnimators(LEVELREPEAT.Get(), true);
        if (LevelRepeatAnimator) {
            LevelRepeatAnimator->SetEnabled(false);
            LevelRepeatAnimator->SetEnabled(true);
            LevelRepeatAnimator->Rebind();
            LevelRepeatAnimator->Play(StringConstants::OpenAnimStr);
        }
        if (LevelRepeatScreen) {
            const int mode = LevelRepeatScreen->CurrentMode();
            const bool soap = mode == static_cast<int>(GameModes::Soap);
            TexturePtr icon = soap || !UI ? nullptr : UI->CurrentToyIconTex;
            LevelRepeatScreen->StartLevelCompleteDialogue(mode, std::move(icon));
        }
    }
    if (StatData_Current) {
        StatData_Current->EXP = EXP;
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
    if (LevelRepeatScreen) LevelRepeatScreen->TimerTextCR.Stop();
    SetPanelChildAnimators(LEVELREPEAT.Get(), false);
    if (UI) {
        UI->CloseNormalPanel(LEVELREPEAT.Get());
        UI->OpenNormalPanel(SUMMARYBOX.Get());
    }
    SetPanelChildAnimators(SUMMARYBOX.Get(), true);
    if (Snd) Snd->PlayOneShot(Snd->GameSummary);
    if (SummaryMgr) SummaryMgr->SetRandomGameEndBoxUI();
}

void GameController::ShowGalleryAfterGameEndingFinal() {
    if (UI && UI->SpawnMgrTransform && UI->SpawnMgrTransform->childCount() > 0) {
        scene().Destroy(&UI->SpawnMgrTransform->GetChild(0)->gameObject());
    }
    if (LevelRepeatAnimator) LevelRepeatAnimator->Play(StringConstants::IdleAnimStr);
    if (SummaryMgr && SummaryMgr->CountingSoundSource) SummaryMgr->CountingSoundSource->Stop();
    if (UI) UI->OpenNormalPanel(GALLERY.Get());
    MainCamDelayedDisable();
    gameState = GameState::MENU;
}

void GameController::MainCamDelayedDisable() {
    MainCamDelayedDisable_CR.Stop();
    MainCamDelayedDisable_CR = StartRoutine(MainCamDelayedDisableCR());
}

Routine GameController::MainCamDelayedDisableCR() {
    co_await WaitSeconds(kCameraSwitchSeconds);
    if (GameMainCamera) GameMainCamera->SetEnabled(false);
}

void GameController::StopDelayedDisabledCR() { MainCamDelayedDisable_CR.Stop(); }

void GameController::MainCamShortEnable() {
    MainCamShortEnableDisable_CR.Stop();
    MainCamShortEnableDisable_CR = StartRoutine(MainCamShortEnableCR());
}

Routine GameController::MainCamShortEnableCR() {
    if (CamTransitionBlocker) CamTransitionBlocker->SetEnabled(true);
    co_await WaitSeconds(kCameraSwitchSeconds);
    if (CamTransitionBlocker) CamTransitionBlocker->SetEnabled(false);
}

void GameController::SetCardGameRenderMode(bool SetCardsView) {
    if (CanvasCam) CanvasCam->SetEnabled(SetCardsView);
    if (GCCanvas) {
        GCCanvas->renderMode =
            SetCardsView ? CanvasRenderMode::ScreenSpaceCamera : CanvasRenderMode::ScreenSpaceOverlay;
    }
}

}  // namespace bw
