// Readying a spawned toy for cutting and the star check.
#include "core/GameController.h"
#include "core/StringConstants.h"
#include "cutting/GameModeRules.h"
#include "cutting/JoystickCamera.h"
#include "cutting/KnifeControl.h"
#include "cutting/ObjectCameraSetup.h"
#include "cutting/ObjectSlicerSample.h"
#include "cutting/ProjectorLineAnimator.h"
#include "cutting/SoapCutter.h"
#include "cutting/SpawnManager.h"
#include "cutting/ToyCurrentData.h"
#include "interface/UIController.h"
#include "levelend/SummaryAndScoring.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/BillboardRenderer.h"
#include "platform/render/Mesh.h"  // before the piece header, which uses MeshPtr
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/softbody/SoftbodyCollider.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Toggle.h"
#include "presentation/SoundManager.h"
#include "rewards/CollectableStar.h"

namespace bw {
namespace {

// Seconds between a CheckStar call and the visibility ray.
constexpr float kStarCheckDelay = 0.25f;
constexpr float kKnifeStartHeight = 1.0f;
// Share taken off each colour channel of the soap's cut face to get its powder colour.
constexpr float kPowderDarkening = 0.2f;
constexpr int kPlatformPhaseFirst = 6;

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Runs over several frames: waits for the toy's data, switches the knife on, then goes through
// ReadyLogistics, ReadyControls and ReadyCutting before it notes the level's starting totals.
// objSetup is taken by value because the routine outlives the call that started it.
Routine SpawnManager::GetToyReadyForPlay(GameModes mode, Ref<ObjectCameraSetup> objSetup, bool LoadingUserToy) {
    // Named before it is awaited: GCC 12 frees captures made inside a co_await twice.
    auto loaded = [this] { return UserToyDataLoadComplete; };
    co_await WaitUntil{loaded};
    // Has to follow the wait: the cut faces are refreshed from paint that a saved toy has only
    // once its data is loaded.
    if (LoadingUserToy) UpdateAllCrossSectionMaterials();
    if (GalleryCloseButton && !GalleryCloseButton->activeSelf()) GalleryCloseButton->SetActive(true);
    co_await NextFrame();

    if (Knife) {
        Knife->gameObject().SetActive(true);
        Knife->SetEnabled(true);
        Knife->DisableEnableAudioSources_NO_SOUND_BUG_FIX();
    }
    ReadyLogistics();
    if (!objSetup) co_return;
    ReadyControls(*objSetup, mode);
    co_await NextFrame();

    // The setup is tested again because it may have been destroyed during the frame wait; without
    // it the toy counts as having no upright cut.
    const bool vertical = objSetup && objSetup->IsVerticalCutAllowed;
    SetActive(MvBtnSetAnim ? Ref<GameObject>(&MvBtnSetAnim->gameObject()) : nullptr, vertical);
    // The switch is offered only where the toy can be cut both ways: a soap toy has no upright cut.
    CanSwitchDirection = vertical && objSetup->IsHorizontalCutAllowed;
    if (SwitchDirToggle) SwitchDirToggle->gameObject().SetActive(CanSwitchDirection);
    if (vertical) {
        SetActive(MoveBackButton, mode != GameModes::Soap);
        SetActive(MoveFrontButton, mode != GameModes::Soap);
    }
    if (UI) UI->FadeOutAllControls(false);
    Tuts->Show_GamePlay();
    // Awaited, so ReadyCutting comes after the last sand piece is freed. Eight pieces put it off
    // by about eight frames.
    if (mode == GameModes::KineticSand) co_await FreeSandPieces();
    if (Snd) Snd->PlayRandomizedOneShot(Snd->StartGameClips, nullptr, 1.0f);
    ReadyCutting(mode);

    // The running totals are noted before the level timer starts, so that what this level adds can
    // be told from what the player already had.
    GameController::SCORE_AT_LEVEL_START = GameController::CURRENTSCORE;
    GameController::EXP_AT_LEVEL_START = GameController::EXP;
    GameController::COINS_AT_LEVEL_START = GameController::COINS;
    if (SummMgr) SummMgr->StartLevelTimer();
    if (PlatformSBCollider) {
        PlatformSBCollider->phase = kPlatformPhaseFirst;
        PlatformSBCollider->phase = kSoftBodyPlatformPhase;
    }
}

// One flag drives the toggle, slide direction, scale and angles, so these must stay in step. Where
// both cuts are allowed, the knife starts upright.
void SpawnManager::ReadyControls(const ObjectCameraSetup& objSetup, GameModes /*mode*/) {
    const bool vertical = objSetup.IsVerticalCutAllowed;
    // Set without notifying, so that showing the starting direction does not count as the player
    // flipping the switch.
    if (SwitchDirToggle) SwitchDirToggle->SetIsOnWithoutNotify(vertical);
    if (!Knife) return;
    KnifeControl& knife = *Knife;
    knife.VerticalSlideDirection = vertical;
    // The knife appears at its rest pose rather than gliding there through the toy.
    knife.Place(knife.RestPoint());
    knife.TutorialSwitchTrigger = false;
    knife.StartRoutine(knife.SwitchTutorialTriggerEnableDelayed());
    knife.SwitchKnifeDirection(vertical);
    knife.transform().localScale = glm::vec3(vertical ? knife.scale_V : knife.scale_H);
    knife.transform().SetLocalEulerAngles(vertical ? knife.initialAngles_V : knife.initialAngles_H);
}

Routine SpawnManager::FreeSandPieces() {
    // Loops over a copy, since the member list may change during the frame waits and that would
    // break the iteration.
    const std::vector<Ref<ObjectSlicerSample>> pieces = ObjectSlicerScriptList;
    for (const Ref<ObjectSlicerSample>& piece : pieces) {
        co_await NextFrame();
        // Tested after the wait, as the piece may have been destroyed in the meantime.
        if (!piece) continue;
        // The collider becomes convex before the body is handed to the physics, so the body does
        // not start moving with its old shape.
        if (auto* collider = piece->GetComponent<MeshCollider>()) collider->convex = true;
        if (auto* body = piece->GetComponent<Rigidbody>()) body->isKinematic = false;
    }
}

void SpawnManager::ReadyCutting(GameModes mode) {
    Collider* counter = SoapParticleCounterQuad.Get();
    if (mode != GameModes::Soap) {
        // A setting that was never stored reads as 1, so the guide line is on by default.
        const bool line = Preferences::GetInt(StringConstants::CuttingGuideLineSettingsStr, 1) == 1;
        if (Proj) Proj->SetEnabled(line);
        if (ProjAnim) ProjAnim->SetEnabled(line);
        if (Knife) Knife->CanCut(kKnifeStartHeight);
        if (counter != nullptr) counter->SetEnabled(false);
        return;
    }
    if (Proj) Proj->SetEnabled(false);
    if (ProjAnim) ProjAnim->SetEnabled(false);
    if (counter != nullptr) counter->SetEnabled(true);
    SoapCutter* soap = SoapCutter::Instance.Get();
    if (soap == nullptr) return;
    if (Knife && Knife->SoapPowderPS && soap->crossSectionMat) {
        const glm::vec4 base = soap->crossSectionMat->GetColor(StringConstants::MatColorPropStr);
        // Each channel keeps 80 percent and alpha is unchanged: (0.5, 0.4, 1.0, 1.0) becomes (0.4,
        // 0.32, 0.8, 1.0).
        const glm::vec4 powder{glm::vec3(base) * (1.0f - kPowderDarkening), base.a};
        if (auto* particles = Knife->SoapPowderPS->GetComponent<BillboardRenderer>()) {
            particles->billboards.clear();
            if (particles->material) {
                particles->material->SetColor(StringConstants::MatColorPropStr, powder);
                particles->material->SetColor(StringConstants::EmissionColor, powder);
            }
        }
    }
    // Also reached when the powder could not be tinted; it needs only the SoapCutter instance.
    soap->GetSlice(0);
}

// Stopping the pending check first restarts the delay: calls at 0 s and 0.1 s give a single ray,
// at about 0.35 s.
void SpawnManager::CheckStar() {
    if (!Star) return;
    CheckStar_CR.Stop();
    CheckStar_CR = StartRoutine(StarCheckAfterDelay());
}

Routine SpawnManager::StarCheckAfterDelay() {
    co_await WaitSeconds(kStarCheckDelay);
    // The star may have gone during the delay, so CheckStar's test is repeated.
    if (Star) Star->CastRayToCheckVisibility();
}

void SpawnManager::UpdateAllCrossSectionMaterials() {
    for (const Ref<ObjectSlicerSample>& piece : ObjectSlicerScriptList) {
        if (piece) piece->UpdateCSMaterialAfterPaint();
    }
}

}  // namespace bw
