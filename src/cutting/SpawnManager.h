#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/GameModes.h"
#include "core/links/GraphicsQuality.h"
#include "core/links/Link.h"
#include "core/links/Spawner.h"
#include "core/links/Tutorial.h"
#include "platform/render/Mesh.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class AudioSource;
class Animator;
class BoxCollider;
class CanvasGroup;
class CollectableStar;
class GameController;
class GameObject;
class InputField;
class JoystickCamera;
class KnifeControl;
class MeshRenderer;
class ObjectCameraSetup;
class ObjectSlicerSample;
class ObjectSoundSetup;
class ProjectorLineAnimator;
class Screenshot;
class SoftbodyCollider;
class SoundManager;
class SavedUserToyData;
class SummaryAndScoring;
class TableAndLightingThemer;
class Toggle;
class ToyMaterialProcessor;
class ToyCurrentData;
class Transform;
class UIController;
class VirtualJoystick;

// Builds one toy under parent (with its own local position and rotation) and returns its root.
using ToyTemplate = std::function<GameObject&(Transform& parent)>;

// Puts a toy on the table and readies it for cutting: the model set by game mode, the per-toy settings
// handed to the knife, the orbit camera and the sound sources, the paint of a saved toy, the star.
// Everything a level creates lives under this component's object and goes with the next spawn.
class SpawnManager : public Component, public Spawner, public HasLinks {
public:
    using GameModes = bw::GameModes;

    static inline Ref<SpawnManager> Instance;

    Ref<ToyCurrentData> CurrentToyToSaveIfSaving;
    Ref<GameController> GC;
    Ref<KnifeControl> Knf;
    Ref<UIController> UI;
    // A missing icon waits for the themed table, sky and probe: it is photographed in a level's light.
    Ref<TableAndLightingThemer> Themer;
    // The level's tips start once the toy is ready and its controls are shown.
    Link<Tutorial> Tuts;
    // The graphics quality: at its lowest stage, low-quality models and longer physics steps.
    Link<GraphicsQuality> FPSSampler_;
    Ref<ToyMaterialProcessor> MatProcr;
    Ref<SummaryAndScoring> SummMgr;
    std::vector<ToyTemplate> soapPrefabs, soapPrefabs_LQ, ksPrefabs, ksPrefabs_LQ, slimePrefabs, slimePrefabs_LQ,
        glassCeramicPrefabs, glassCeramicPrefabs_LQ, plasticPrefabs, plasticPrefabs_LQ;
    Ref<SoftbodyCollider> PlatformSBCollider;
    std::vector<MeshPtr> SlimeLargeMeshes, SlimeLQLargeMeshes, PlasticLargeMeshes, PlasticLQLargeMeshes;
    Ref<Transform> Platform;
    Ref<BoxCollider> SoapParticleCounterQuad;
    Ref<ObjectSoundSetup> objSoundSetup;
    Ref<JoystickCamera> JCam;
    // The on-screen joystick that the orbit camera of each toy reads.
    Ref<VirtualJoystick> Joystick;
    Ref<Transform> SSCamTransform;
    Ref<KnifeControl> Knife;
    Ref<SoundManager> Snd;
    Ref<Screenshot> SS;
    Ref<InputField> UserNameForToyInput;
    Ref<CanvasGroup> UserNameForToyInputCG;
    Ref<GameObject> MoveBackButton, MoveFrontButton;
    Ref<Animator> MvBtnSetAnim;
    Ref<Toggle> SwitchDirToggle;
    GameModes CurrentlySelectedMode = GameModes::Soap;
    Ref<ObjectCameraSetup> ObjCamSetup;
    Ref<GameObject> GalleryCloseButton;
    Ref<MeshRenderer> Proj;
    Ref<ProjectorLineAnimator> ProjAnim;
    RoutineHandle CheckStar_CR;
    Ref<CollectableStar> Star;
    std::vector<Ref<ObjectSlicerSample>> ObjectSlicerScriptList;

    static constexpr int kSoftBodyPlatformPhase = 5;
    // How much room the icon leaves around the toy's bounding sphere.
    static constexpr float kIconMargin = 1.08f;

    void SpawnObject(GameModes mode, int Index, int iconIden, bool DoubleSize) override;
    void DonePainting() override;
    void IsPainting(bool painting);
    void SaveCurrentlyPaintedToy();
    void CheckStar();
    void UpdateAllCrossSectionMaterials();
    // Repaints the slots named by the painted-material lines; a line that cannot be read or names no slot
    // of these renderers is skipped, and the rest still load.
    void LoadUserToy(const std::vector<std::string>& MaterialData, const std::vector<Ref<MeshRenderer>>& Renderers);
    Routine GetToyReadyForPlay(GameModes mode, Ref<ObjectCameraSetup> objSetup, bool LoadingUserToy);
    void ClearObjects() override;
    void ClearLevel() override;
    void SetupObjectSounds(GameObject& Obj);
    void ReadyLogistics();

    // The model set of a mode at the current quality (the soap set for a value outside the enumeration).
    const std::vector<ToyTemplate>& PrefabsFor(GameModes mode) const;
    GameObject* CurrentToy() const override;
    // The orbit camera of the toy on the table, or null.
    static JoystickCamera* OrbitCamera();
    PaintedToyRecord ToyBeingPainted() const override;
    void AskForToyName() override;
    void CameraPaintingMode(bool painting) override;
    // Shows the spawned toy once the chosen icon has grown to the centre of the screen, and lowers the
    // camera when the toy is to be painted. The icon-expansion effect calls it; so do direct starts.
    void ShowToy();
    // The lowest graphics stage is in force.
    bool LowestResQuality() const { return FPSSampler_->LowestResQuality; }

    void ListLinks(LinkCheck& check) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    GameObject& CreateToy(GameModes mode, int Index);
    // Gives the toy's renderers materials of their own, so that painting it leaves the template's alone.
    static void OwnMaterials(ToyCurrentData& toy);
    void ShowProgressDisplay(GameModes mode);
    void ApplyModeSettings(GameModes mode, bool DoubleSize);
    void ChooseStar(GameModes mode);
    // Aims the icon camera at the toy and narrows its view until the toy's bounding sphere fills it.
    void FrameIconCamera(const ToyCurrentData& toy);
    // Once the records are loaded and the level dressed, photographs again the saved toys whose icon is
    // missing (a kill before it was written, a folder that could not be written), one at a time while the
    // table is free. Each waits for the probe to take in the table at the toy's height, as in its level.
    Routine RestoreMissingIcons();
    // The saved toy, built hidden and away from the spawn point, with the table at its height.
    GameObject& StandInFor(const SavedUserToyData& saved);
    // Shows the stand-in with its paint and photographs it as its icon; ends once the picture is written.
    Routine RetakeIcon(const SavedUserToyData& saved, GameObject& model);
    void PrepareSavedToy(int iconIden);
    void ReadyControls(const ObjectCameraSetup& objSetup, GameModes mode);
    void ReadyCutting(GameModes mode);
    Routine FreeSandPieces();
    Routine StarCheckAfterDelay();
};

}  // namespace bw
