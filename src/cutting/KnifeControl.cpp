/*
 * Moves the knife with the first touch and sends it back to its rest point on release. While
 * cutting is allowed, Update passes the touch to BeginDrag, ContinueDrag and RestorePosition in
 * turn. A horizontal knife follows the finger at once, but a vertical one must first be armed by a
 * quick downward swipe. Position and rotation are animated by separate routines, SmoothMoveCR and
 * RestoreVRotationCR, which a drag stops so that they do not pull against the finger.
 */
#include "cutting/KnifeControl.h"

#include "core/GameController.h"
#include "cutting/CuttingPlane.h"
#include "cutting/JoystickCamera.h"
#include "cutting/SoapCutter.h"
#include "cutting/SpawnManager.h"
#include "interface/UIController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace bw {
void KnifeControl::Start() {
    // Gives TrackVelocity a real starting point, so its first measurement is not a jump from a
    // default position.
    pos_for_finding_velocity = transform().position();
    box = GetComponent<BoxCollider>();
    if (additionnalCollider) additionnalCollider->SetActive(false);
    CurrentSidewaysPosition_V = initialPosition_V;
    // Derived once from the rest angles; whoever changes those later must update these too, as the
    // camera does with the yaw.
    returningAngles_H = initialAngles_H + glm::vec3(100.0f, 0.0f, 0.0f);
    cuttingAngle_V = initialAngles_V + glm::vec3(0.0f, 0.0f, -10.0f);
    transform().SetLocalEulerAngles(VerticalSlideDirection ? initialAngles_V : initialAngles_H);
    transform().localScale = glm::vec3(VerticalSlideDirection ? scale_V : scale_H);
    // The spawn manager activates the knife when a level is readied.
    gameObject().SetActive(false);
}

void KnifeControl::Update() {
    if (KnifeInsideToy) TrackVelocity();
    if (canCut && GameController::gameState == GameState::GAME) {
        // Scraping comes before the touch is handled, so it uses the pose the blade had before
        // this frame's drag.
        if (SpwnMgr && SpwnMgr->CurrentMode == GameModes::Soap && !goingBack) ScrapeSoap();
        HandleTouches();
    }
    // Stands outside the cutting condition, so a pending check can finish after cutting has been
    // switched off.
    CheckSoapStage();
}

void KnifeControl::TrackVelocity() {
    const glm::vec3 position = transform().position();
    // With a zero time step the last velocity is kept, which avoids a division by zero.
    if (Time::deltaTime > 0.0f) velocity = (position - pos_for_finding_velocity) / Time::deltaTime;
    pos_for_finding_velocity = position;
    KnifeSpeed = glm::clamp(glm::length(velocity), 0.0f, kMaxKnifeSpeed);
    // A fraction from 0 to 1 despite its name, used directly as the volume.
    SpeedPercent = glm::clamp(KnifeSpeed / kFullVolumeSpeed, 0.0f, 1.0f);
    SpeedBasedAudioVolume = SpeedPercent;
}

void KnifeControl::CheckSoapStage() {
    if (!CheckSoapStageOnReset) return;
    // Measured from where the release glides to: each soap layer lowers that point, and the stored rest
    // position only follows on the next camera update, which a player who never turns the view never makes.
    const glm::vec3 offset = transform().position() - RestPoint();
    // Compares squared lengths, so the limit is a squared distance too. Until the knife is near
    // enough, the request stays pending and is tried again next frame.
    if (glm::dot(offset, offset) >= kSoapRestDistanceSqr) return;
    if (GC) GC->CurrentStageSoapParticlesCut = 0;
    if (SoapCutter* soap = SoapCutter::Instance.Get(); soap && soap->finalPartsParent && soap->hitParticlesParent) {
        // Each SetParent takes the first child out of this list, so index 0 is the next one; a
        // rising index would skip every other child.
        Transform& remaining = *soap->finalPartsParent;
        while (remaining.childCount() > 0) remaining.GetChild(0)->SetParent(soap->hitParticlesParent.Get());
        soap->CheckForNextStage();
    }
    CheckSoapStageOnReset = false;
}

// Only the first touch counts, and none does while the block flag is set.
void KnifeControl::HandleTouches() {
    if (BtnPrsBlockPntrRelseCode || Input::touchCount() == 0) return;
    const Touch& touch = Input::touches().front();
    const EventSystem* events = EventSystem::Current();
    const bool overInterface = events != nullptr && events->IsPointerOverUI(touch.fingerId);
    if (!overInterface) {
        if (touch.phase == TouchPhase::Began) {
            BeginDrag(touch.position);
        } else if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
            ContinueDrag(touch.position);
        }
    }
    // Outside the interface test, so a drag that ends over a button still sends the knife home.
    if (touch.phase == TouchPhase::Ended) RestorePosition();
}

// Moves the origin to the screen centre: on a 1080 by 1920 screen, (640, 960) becomes (100, 0).
glm::vec3 KnifeControl::CenteredTouch(glm::vec2 touchPosition) const {
    const glm::ivec2 half = Application::screenSize / 2;
    return {touchPosition.x - static_cast<float>(half.x), touchPosition.y - static_cast<float>(half.y), 0.0f};
}

void KnifeControl::BeginDrag(glm::vec2 touchPosition) {
    if (Tut->TipsEnabled && Tut->Gameplay_SlideKnife_Shown) Tut->Hide_GamePlay_SlideKnife();
    if (UI) UI->FadeOutAllControls(true);
    if (VerticalSlideDirection) {
        if (additionnalCollider) additionnalCollider->SetActive(false);
        // Both points start at the touch-down position; ContinueDrag moves only
        // fingerDown_Vertical, so the difference is the whole swipe.
        fingerDown_Vertical = fingerUp_Vertical = touchPosition;
        fingerDownTime_Vertical = Time::unscaledTime;
    }
    slidePressedPos = slideReleasedPos = CenteredTouch(touchPosition);
    SmoothMoveCR.Stop();
}

void KnifeControl::ContinueDrag(glm::vec2 touchPosition) {
    const glm::vec3 centred = CenteredTouch(touchPosition);
    if (!VerticalSlideDirection) {
        // During HorizontalDrag slidePressedPos still holds the previous position. Advancing it
        // only afterwards gives each call just the newest movement.
        slideReleasedPos = centred;
        HorizontalDrag();
        slidePressedPos = centred;
        SmoothMoveCR.Stop();
        return;
    }
    // Until armed, the knife stays put and slidePressedPos is not advanced, so the first
    // VerticalDrag afterwards sees the movement since touch-down.
    if (!Allow_Swipe_Vertical_DOWN) {
        fingerDown_Vertical = touchPosition;
        fingerUpTime_Vertical = Time::unscaledTime;
        CurrentSwipeDirection_Vertical = SwipeCheck_Vertical();
        if (CurrentSwipeDirection_Vertical == SwipeDirection_VerticalMode::Down) Allow_Swipe_Vertical_DOWN = true;
        return;
    }
    // Tests the height reached by earlier frames, before this frame's drag. It can hold for many
    // frames in a row, and SliceStart is called in each.
    if (transform().localPosition.y < Vertical_Cut_Trigger_Height && Slicer) Slicer->SliceStart();
    slideReleasedPos = centred;
    VerticalDrag();
    slidePressedPos = centred;
    SmoothMoveCR.Stop();
    // Asked again after the calls above, so that if one of them disarms the knife, the tilt stops
    // too.
    if (Allow_Swipe_Vertical_DOWN) {
        RestoreVRotationCR.Stop();
        TurnTowards(cuttingAngle_V, 2.0f * Time::deltaTime / rotationScalingFactor);
    }
}

// A swipe slower than the time limit gives None, and since the start time is set only at
// touch-down, the player must lift the finger to try again.
KnifeControl::SwipeDirection_VerticalMode KnifeControl::SwipeCheck_Vertical() {
    if (fingerUpTime_Vertical - fingerDownTime_Vertical > timeThreshold_Vertical)
        return SwipeDirection_VerticalMode::None;
    // Measured from the touch-down point (fingerUp_Vertical keeps it) and in the layout's reference pixels, so
    // that the same gesture arms the knife at any frame rate and on any screen.
    const glm::vec2 d = (fingerDown_Vertical - fingerUp_Vertical) / Canvas::DefaultScaleFactor();
    SwipeDirection_VerticalMode result = SwipeDirection_VerticalMode::None;
    if (std::abs(d.x) > swipeThreshold_Vertical) {
        result = d.x > 0.0f ? SwipeDirection_VerticalMode::Right : SwipeDirection_VerticalMode::Left;
    }
    // Tested second so that vertical wins on a diagonal: with a threshold of 50, (-80, -90) is
    // Down, not Left.
    if (std::abs(d.y) > swipeThreshold_Vertical) {
        result = d.y > 0.0f ? SwipeDirection_VerticalMode::Up : SwipeDirection_VerticalMode::Down;
    }
    return result;
}

// The horizontal point is worked out from the current view, and the stored one serves only when
// there is no orbit camera.
glm::vec3 KnifeControl::RestPoint() const {
    if (VerticalSlideDirection) return CurrentSidewaysPosition_V;
    JoystickCamera* cam = SpawnManager::OrbitCamera();
    return cam != nullptr ? cam->GetAngledPos_H() : initialPosition_H;
}

void KnifeControl::RestorePosition() {
    CutObjNames.clear();
    if (UI) UI->FadeOutAllControls(false);
    GlideTo(RestPoint(), kGlideSeconds);
    if (VerticalSlideDirection) {
        // Disarms the knife, so the next vertical cut needs a new swipe.
        Allow_Swipe_Vertical_DOWN = false;
        TurnTo(initialAngles_V, kRotateSeconds);
    }
}

// Keeps the release of a pressed button from being taken as the end of a drag. SmoothMove lifts
// the block when a glide runs to its end; stopping a glide early does not.
void KnifeControl::BlockPointerReleaseCode() { BtnPrsBlockPntrRelseCode = true; }

void KnifeControl::GlideTo(glm::vec3 target, float seconds) {
    SmoothMoveCR.Stop();
    if (!VerticalSlideDirection) target.y = targetY_HorizontalMode;
    SmoothMoveCR = StartRoutine(SmoothMove(target, seconds));
}

Routine KnifeControl::SmoothMove(glm::vec3 target, float seconds) {
    const glm::vec3 start = transform().position();
    // The last step usually passes 1 and is clamped onto the target: with 0.15 s frames and 0.5 s,
    // t is 0.3, 0.6, 0.9 and 1.2. `seconds` must not be zero.
    for (float t = 0.0f; t <= 1.0f;) {
        t += Time::deltaTime / seconds;
        transform().SetPosition(start + (target - start) * glm::clamp(SmoothStep01(t), 0.0f, 1.0f));
        co_await NextFrame();
    }
    BtnPrsBlockPntrRelseCode = false;
}

// Starts from the present rotation, so interrupting another turn causes no jump.
void KnifeControl::TurnTo(glm::vec3 angles, float seconds) {
    RestoreVRotationCR.Stop();
    RestoreVRotationCR = StartRoutine(RotateOver(transform().localRotation, QuatFromEuler(angles), seconds));
}

Routine KnifeControl::RotateOver(glm::quat from, glm::quat to, float seconds) {
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += Time::deltaTime) {
        transform().localRotation = glm::slerp(from, to, elapsed / seconds);
        co_await NextFrame();
    }
}

// Covers a share of the remaining angle on each call, so the turn slows as it nears its goal: at
// 0.25, 40 degrees shrink to 30, then 22.5.
void KnifeControl::TurnTowards(glm::vec3 angles, float factor) {
    transform().localRotation =
        glm::slerp(transform().localRotation, QuatFromEuler(angles), glm::clamp(factor, 0.0f, 1.0f));
}

// A horizontal knife jumps to height y at once; a vertical one ignores y.
void KnifeControl::CanCut(float y) {
    if (!VerticalSlideDirection) {
        targetY_HorizontalMode = y;
        glm::vec3 p = transform().position();
        p.y = y;
        transform().SetPosition(p);
    }
    canCut = true;
}

void KnifeControl::CantCut() {
    canCut = false;
    transform().SetPosition(VerticalSlideDirection ? initialPosition_V : initialPosition_H);
}

// Moves nothing itself; the new height takes effect when the rest point is next computed or a
// glide starts.
void KnifeControl::SetTargetElevation(float y) {
    if (!VerticalSlideDirection) targetY_HorizontalMode = y;
}

void KnifeControl::Place(glm::vec3 pos) { transform().SetPosition(pos); }

// An index outside the list, such as -1, hides all the knives.
void KnifeControl::SetKnife(int knifeIndex) {
    for (size_t i = 0; i < knifeRenderers.size(); ++i) {
        if (knifeRenderers[i]) knifeRenderers[i]->SetActive(static_cast<int>(i) == knifeIndex);
    }
}

// Every source present ends up enabled, even one that was disabled before.
void KnifeControl::DisableEnableAudioSources_NO_SOUND_BUG_FIX() {
    for (const Ref<AudioSource>& source : {KnifeAudioSrc_PlatformHit, KnifeAudioSrc_Slice, KnifeAudioSrc_Enter}) {
        if (!source) continue;
        source->SetEnabled(false);
        source->SetEnabled(true);
    }
}

// If the routine is stopped within the 0.6 s, the flag keeps its old value.
Routine KnifeControl::SwitchTutorialTriggerEnableDelayed() {
    constexpr float kTutorialTriggerDelay = 0.6f;
    co_await WaitSeconds(kTutorialTriggerDelay);
    TutorialSwitchTrigger = true;
}

}  // namespace bw
