#pragma once
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/links/Knife.h"
#include "core/links/Link.h"
#include "core/links/Tutorial.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class AudioSource;
class BoxCollider;
class CuttingPlane;
class GameController;
class GameObject;
class ProjectorLineAnimator;
class Rigidbody;
class SoundManager;
class SpawnManager;
class Transform;
class UIController;
struct Touch;

// The knife the player slides through the toy. Vertical direction: a quick downward swipe arms the upright
// blade, which then follows the finger down and cuts below the toy's trigger height. Horizontal direction:
// the flat blade follows the finger across the table (and scrapes soap cells loose in soap levels).
// Positions are world units, angles Euler degrees, finger positions pixels.
class KnifeControl : public Component, public KnifeLook, public KnifeRest, public HasLinks {
public:
    uint8_t ContactCallsAnswered() const override { return kNoContactCalls; }
    enum class SwipeDirection_VerticalMode { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

    Ref<SoundManager> soundsManager;
    Ref<CuttingPlane> Slicer;
    Ref<UIController> UI;
    Ref<SpawnManager> SpwnMgr;
    Ref<GameController> GC;
    Ref<ProjectorLineAnimator> ProjLine;
    // The knife's moves close the tips that ask for them.
    Link<Tutorial> Tut;
    glm::vec3 knifeCorrection{0.0f};
    float rotationScalingFactor = 1.0f;
    Ref<Transform> ExitPointCheckObj;  // far end of the blade
    float moveSpeedCoefX_H = 1.0f;
    float moveSpeedCoefZ_H = 1.0f;
    glm::vec3 initialPosition_H{2.0f, 1.1f, 2.9f};
    glm::vec3 initialAngles_H{90.0f, 30.0f, 0.0f};
    glm::vec3 returningAngles_H{0.0f};
    float scale_H = 0.8f;
    float targetY_HorizontalMode = 0.0f;
    bool goingBack = false;
    bool canCut = false;
    bool Reached_Up_Limit_H = false;
    bool Reached_Down_Limit_H = false;
    float moveSpeedCoefX_V = 1.0f;
    float moveSpeedCoefY_V = 1.0f;
    glm::vec3 initialPosition_V{0.0f, 3.8f, 0.0f};
    glm::vec3 initialAngles_V{0.0f, 30.0f, 18.8f};
    glm::vec3 cuttingAngle_V{0.0f};
    float scale_V = 0.7f;
    float Z_Spacing_VerticalMode = 0.3f;
    float lowestY_V = 1.103f;
    float swipeThreshold_Vertical = 50.0f;  // reference pixels (the 1080 x 1920 layout)
    float timeThreshold_Vertical = 0.3f;
    bool VerticalSlideDirection = false;
    glm::vec3 CurrentSidewaysPosition_V{0.0f, 3.8f, 0.0f};
    float Max_Offset_Z_V = 0.0f;
    float Default_lowestY_V = 1.103f;
    SwipeDirection_VerticalMode CurrentSwipeDirection_Vertical = SwipeDirection_VerticalMode::None;
    glm::vec2 fingerDown_Vertical{0.0f};
    double fingerDownTime_Vertical = 0.0;  // unscaled seconds
    glm::vec2 fingerUp_Vertical{0.0f};     // the touch-down point, kept for the swipe check
    double fingerUpTime_Vertical = 0.0;
    bool Allow_Swipe_Vertical_DOWN = false;
    bool Reached_Right_Limit_V = false;
    bool Reached_Left_Limit_V = false;
    Ref<GameObject> additionnalCollider;
    std::vector<Ref<GameObject>> knifeRenderers;
    Ref<GameObject> SoapPowderPS;  // the soap powder particles' object (sprayed while scraping)
    Ref<AudioSource> KnifeAudioSrc_Enter;
    Ref<AudioSource> KnifeAudioSrc_Slice;
    Ref<AudioSource> KnifeAudioSrc_PlatformHit;
    std::vector<AudioClipPtr> FallClips;
    bool KnifeInsideToy = false;
    float SpeedBasedAudioVolume = 0.0f;
    bool TutorialSwitchTrigger = false;
    Ref<Rigidbody> rbd;
    bool IsSoftBody = false;
    int AngleNeighbourhood = 5;
    int SelectedPlaneNumber = 0;
    float Vertical_Cut_Trigger_Height = 0.0f;
    Ref<BoxCollider> box;
    glm::vec3 slidePressedPos{0.0f};
    glm::vec3 slideReleasedPos{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec3 pos_for_finding_velocity{0.0f};
    float KnifeSpeed = 0.0f;
    float SpeedPercent = 0.0f;
    RoutineHandle SmoothMoveCR;
    RoutineHandle RestoreVRotationCR;
    std::vector<std::pair<int, int>> AlreadCutAngles_V;  // (folded camera yaw, plane number)
    std::vector<std::pair<int, int>> AlreadCutAngles_H;
    bool Sliced_This_Plane = false;
    bool BtnPrsBlockPntrRelseCode = false;
    bool CheckSoapStageOnReset = false;
    std::vector<std::string> CutObjNames;  // kinetic-sand pieces cut during the current drag

    static constexpr float kMaxKnifeSpeed = 20.0f;
    static constexpr float kFullVolumeSpeed = 8.0f;
    static constexpr float kMaxHeight_V = 5.0f;
    static constexpr float kHeightLimit_H = 2.0f;
    static constexpr float kIgnoredUpwardDrag_V = 0.8f;
    static constexpr float kDragFollow = 0.3f;
    static constexpr float kGlideSeconds = 0.5f;
    static constexpr float kRotateSeconds = 0.25f;
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kSoapRestDistanceSqr = 2.0f;

    void SwitchKnifeDirection(bool isVerticalDir);
    // Where one press of the move-forward button takes the knife (world units): a plane's step sideways for the
    // upright knife, a step up for the flat one.
    glm::vec3 ForwardStep() const;
    // The move buttons: one step, and the press's release is ignored until the step's glide ends.
    void MoveForward();
    void MoveBackward();
    // One step without that; false when the knife is at its limit and did not move.
    bool MoveForwardTutorial();
    bool MoveBackwardTutorial();
    // Enables input; in the horizontal direction puts the blade at height y.
    void CanCut(float y);
    void CantCut();
    void SetTargetElevation(float y);
    void Place(glm::vec3 pos);
    void SetKnife(int knifeIndex);
    void KnifeModelChanged(GameObject& model) override { knifeRenderers = {&model}; }
    void RestorePosition() override;
    void SetKnifeEnabled(bool enabled) override { SetEnabled(enabled); }
    // Touches are ignored until the next position glide ends: for a control pressed over the knife's area.
    void BlockPointerReleaseCode();
    bool IsAlreadyCutAtAngle();
    void DisableEnableAudioSources_NO_SOUND_BUG_FIX();
    Routine SwitchTutorialTriggerEnableDelayed();

    // The swipe check of the vertical knife: the finger's travel since touch-down, within timeThreshold_Vertical.
    SwipeDirection_VerticalMode SwipeCheck_Vertical();
    // The camera's local yaw rounded to whole degrees (halves to even), with angles within
    // AngleNeighbourhood of 0 or 360 folded to 0.
    int FoldedCameraYaw() const;
    static int FoldAngle(float yawDegrees, int neighbourhood);
    // Glides the knife to target over seconds, replacing a running glide.
    void GlideTo(glm::vec3 target, float seconds);
    // Turns the knife to the Euler angles over seconds, replacing a running turn.
    void TurnTo(glm::vec3 angles, float seconds);
    // Where the knife rests in the current direction.
    glm::vec3 RestPoint() const;
    // Begin and continue of a drag with a touch at screen pixels (the touch handlers, exposed for the bot).
    void BeginDrag(glm::vec2 touchPosition);
    void ContinueDrag(glm::vec2 touchPosition);

    void ListLinks(LinkCheck& check) const override;

protected:
    void Start() override;
    void Update() override;

private:
    void TrackVelocity();
    void HandleTouches();
    void ScrapeSoap();
    void CheckSoapStage();
    void VerticalDrag();
    void HorizontalDrag();
    bool ShiftSideways(bool right);
    bool ShiftHeight(bool up);
    void AfterShift(int planeStep);
    // The tip of the move buttons for the current direction, once the player has used them.
    void CloseMoveTip();
    void TurnTowards(glm::vec3 angles, float factor);
    // Where a drag from `from` towards `to` may take the knife without its centre leaving the view.
    glm::vec3 KeptInView(const glm::vec3& from, const glm::vec3& to) const;
    glm::vec3 CenteredTouch(glm::vec2 touchPosition) const;
    Routine SmoothMove(glm::vec3 target, float seconds);
    Routine RotateOver(glm::quat from, glm::quat to, float seconds);
    Routine UpdateCameraAfterSwitch();
};

}  // namespace bw
