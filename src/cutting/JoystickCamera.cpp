/*
 * Keeps the main camera on an orbit around this component's object and turns the knife along with
 * it. Joystick input changes currentX and currentY; Update_CameraActual turns them into a camera
 * pose, copies that pose to the snapshot camera on request, and ends by re-aiming the knife.
 * GetReferences supplies the camera and the knife, and without a camera transform an update moves
 * nothing. Painting uses the same orbit, lowered by PaintingZoomYCoeff and reached by a short
 * glide.
 */
#include "cutting/JoystickCamera.h"

#include "core/GameController.h"
#include "cutting/KnifeControl.h"
#include "cutting/ScreenPoints.h"
#include "cutting/SpawnManager.h"
#include "cutting/VirtualJoystick.h"
#include "interface/UIController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace bw {

// Without a spawner only GC is refreshed, and the other references keep their old values.
void JoystickCamera::GetReferences() {
    GC = GameController::Instance;
    SpawnManager* spawner = SpawnManager::Instance.Get();
    if (!GC || !spawner) return;
    Joystick = spawner->Joystick;
    Knife = spawner->Knife;
    UI = spawner->UI;
    Cam = GC->GameMainCamera;
    CamTransform = Cam ? &Cam->transform() : nullptr;
}

void JoystickCamera::UpdateCameraShort() {
    for (int i = 0; i < 3; ++i) Update_CameraActual(true);
}

void JoystickCamera::UpdateCameraHold() {
    // Two loops running together would add the joystick input twice a frame.
    UpdateCR.Stop();
    UpdateCR = StartRoutine(HoldLoop());
}

Routine JoystickCamera::HoldLoop() {
    do {
        Update_CameraActual(false);
        co_await NextFrame();
    } while (IsJoystickHeld);
}

// Folding starts only beyond a full turn: with limits 25 and 85, 400 becomes 40 and stays, while
// 350 is not read as -10 and is clamped to 85.
float JoystickCamera::ClampAngle(float angle, float min, float max) {
    while (angle < -360.0f) angle += 360.0f;
    while (angle > 360.0f) angle -= 360.0f;
    return glm::clamp(angle, min, max);
}

// A positive pitch lifts the camera: at 55 degrees and distance 12.75 it stands about 10.4 above
// the target and 7.3 away horizontally.
glm::vec3 JoystickCamera::OrbitPosition(glm::vec3 target, float pitch, float yaw, float distance) {
    return target + QuatFromEuler({pitch, yaw, 0.0f}) * glm::vec3(0.0f, 0.0f, -distance);
}

void JoystickCamera::Update_CameraActual(bool Initializing) {
    if (!Initializing && Joystick) {
        currentX += Joystick->Horizontal() * sensitivityX * 2.0f;
        currentY += Joystick->Vertical() * sensitivityY * 2.0f;
    }
    // The clamped value is stored back, so pushing against a limit builds up no excess that must
    // be undone first.
    currentY = ClampAngle(currentY, Y_ANGLE_MIN, Y_ANGLE_MAX);
    if (Knife) Knife->SelectedPlaneNumber = 0;
    if (!CamTransform) return;
    const glm::vec3 target = transform().position();
    CamTransform->SetPosition(OrbitPosition(target, currentY, currentX, distance));
    CamTransform->LookAt(target);
    // A request for one copy. It is served before the painting shift, so the snapshot camera gets
    // the plain orbit pose.
    if (UpdateSSCamera) {
        UpdateSSCamera = false;
        if (SpawnManager::Instance && SpawnManager::Instance->SSCamTransform) {
            Transform& snapshot = *SpawnManager::Instance->SSCamTransform;
            snapshot.SetPosition(CamTransform->position());
            snapshot.LookAt(target);
        }
    }
    // Follows LookAt, so the view is shifted without being aimed again. The position is set afresh
    // on each update, so the shift does not add up.
    if (InPaintingMode) CamTransform->Translate({0.0f, -PaintingZoomYCoeff, 0.0f});
    ReAimKnife();
}

// Uses CamTransform unchecked; Update_CameraActual has already returned if it is null.
void JoystickCamera::ReAimKnife() {
    if (!Knife) return;
    KnifeControl& knife = *Knife;
    Transform& blade = knife.transform();
    const glm::vec3 angles = blade.localEulerAngles();
    const float yaw = CamTransform->localEulerAngles().y + kKnifeYawOffset;
    const float roll = knife.VerticalSlideDirection ? angles.z : 0.0f;
    blade.SetLocalEulerAngles({angles.x, yaw, roll});
    // The rest angles of both directions follow the view, so a later change of direction starts
    // from the current yaw.
    knife.initialAngles_V.y = yaw;
    knife.initialAngles_H.y = yaw;
    if (knife.VerticalSlideDirection) {
        knife.cuttingAngle_V.y = yaw;
        blade.SetPosition(knife.initialPosition_V);
        knife.CurrentSidewaysPosition_V = knife.initialPosition_V;
    } else {
        knife.returningAngles_H.y = yaw;
        knife.initialPosition_H = GetAngledPos_H();
        blade.SetPosition(knife.initialPosition_H);
    }
    // Asked last, so that the answer belongs to the blade's new pose.
    knife.Sliced_This_Plane = knife.IsAlreadyCutAtAngle();
}

glm::vec3 JoystickCamera::GetAngledPos_H() {
    if (!Cam && GC) {
        Cam = GC->GameMainCamera;
        CamTransform = Cam ? &Cam->transform() : nullptr;
    }
    const float height = Knife ? Knife->targetY_HorizontalMode : 0.0f;
    if (!Cam) return {0.0f, height, 0.0f};
    // Where the view's ray through ViewportPos meets the knife's height: the knife rests where it is seen
    // there, whole, rather than straight below a point that may lie near the camera.
    const glm::ivec4 vp = Cam->PixelViewport();
    // Converts viewport fractions to pixels: in a 1000 by 2000 viewport at the origin, (0.42,
    // 0.31) gives (420, 620).
    const glm::vec2 pixel = glm::vec2(vp.x, vp.y) + glm::vec2(ViewportPos) * glm::vec2(vp.z, vp.w);
    const Ray ray = Cam->ScreenPointToRay(pixel);
    // A level or rising ray is refused, as the division would give a far or meaningless point.
    // From height 10 with direction y -0.5, a knife height of 1 gives t = 18.
    if (ray.direction.y < -1e-4f) {
        const float t = (height - ray.origin.y) / ray.direction.y;
        if (t > 0.0f) {
            const glm::vec3 point = ray.origin + ray.direction * t;
            return {point.x, height, point.z};
        }
    }
    const glm::vec3 point = ViewportToWorldPoint(*Cam, ViewportPos);
    return {point.x, height, point.z};
}

// The glide is relative to the camera's present position, so call this only when the mode really
// changes.
void JoystickCamera::PaintingMode(bool EnablePaintCam) {
    InPaintingMode = EnablePaintCam;
    PaintingCamMoveCR.Stop();
    if (!CamTransform) return;
    const glm::vec3 from = CamTransform->position();
    const glm::vec3 shift{0.0f, EnablePaintCam ? -PaintingZoomYCoeff : PaintingZoomYCoeff, 0.0f};
    PaintingCamMoveCR = StartRoutine(PaintingCamMove(from, from + shift));
}

Routine JoystickCamera::PaintingCamMove(glm::vec3 from, glm::vec3 to) {
    constexpr float kRatePerSecond = 4.0f;
    // The glide takes a quarter of a second: with 0.02 s frames t grows by 0.08, which makes 13
    // steps.
    for (float t = 0.0f; t < 1.0f;) {
        t += Time::deltaTime * kRatePerSecond;
        if (CamTransform) CamTransform->SetPosition(glm::mix(from, to, SmoothStep01(t)));
        co_await NextFrame();
    }
    // The joystick accepts input only once the glide is over, and only if painting was not left
    // meanwhile.
    if (InPaintingMode && UI && UI->JoystickCG) {
        UI->JoystickCG->blocksRaycasts = true;
        UI->JoystickCG->interactable = true;
    }
}

}  // namespace bw
