/*
 * Takes a level's toy from spawn to clean-up. SpawnObject empties the table, builds a toy from the
 * mode's template set, then sets up its camera, materials, sounds, size and star. It ends by
 * leaving the toy for painting or by restoring saved paint and starting GetToyReadyForPlay.
 * IsPaintingObject picks between these two paths, so it has to be set before the spawn. The toy is
 * the first child of this object's transform, which is where CurrentToy finds it. CurrentMode,
 * CurrentToyIndex, ObjCamSetup and CurrentToyToSaveIfSaving are filled in along the way and read
 * by later steps, so the order of the calls matters.
 */
#include "cutting/SpawnManager.h"

#include "rewards/CollectableStar.h"

#include "core/GameController.h"
#include "core/MyUtils.h"
#include "core/StringConstants.h"
#include "cutting/CuttingPlane.h"
#include "cutting/GameModeRules.h"
#include "cutting/JoystickCamera.h"
#include "cutting/KnifeControl.h"
#include "cutting/ObjectCameraSetup.h"
#include "cutting/ObjectSlicerSample.h"
#include "cutting/ObjectSoundSetup.h"
#include "cutting/SandGrains.h"
#include "cutting/SoapCutter.h"
#include "cutting/ToyCurrentData.h"
#include "interface/UIController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"

namespace bw {

void SpawnManager::Awake() { Instance = this; }

void SpawnManager::Start() { StartRoutine(RestoreMissingIcons()); }

void SpawnManager::OwnMaterials(ToyCurrentData& toy) {
    for (const Ref<MeshRenderer>& renderer : toy.Renderers) {
        if (!renderer) continue;
        // Cloned slot by slot, so two slots that shared one material can be painted apart
        // afterwards. Empty slots stay empty, which keeps the slot indices unchanged.
        for (MaterialPtr& material : renderer->materials) material = material ? material->Clone() : material;
    }
}

void SpawnManager::OnDestroy() {
    // Another spawner's Awake may already have taken Instance; only the current holder clears it.
    if (Instance == this) Instance.Reset();
}

void SpawnManager::SpawnObject(GameModes mode, int Index, int iconIden, bool DoubleSize) {
    if (Knife && Knife->SoapPowderPS) Knife->SoapPowderPS->SetActive(false);
    if (Snd) {
        if (IsPaintingObject) Snd->PlayOneShot(Snd->ToySpawn);
        Snd->PlayRandomBGMusic();
    }
    if (!DoubleSize && GC) GC->StageRepeated = false;
    // An identifier of 0 means no icon was given, and CurrentIconIndex keeps its earlier value.
    if (iconIden != 0) CurrentIconIndex = iconIden;
    // DonePainting saves the toy only if this flag has been set again since the spawn.
    SaveIfModified = false;

    if (UI) {
        UI->EnableJoystick(true);
        // While painting, the joystick lets touches through to what lies beneath it.
        if (UI->JoystickCG) UI->JoystickCG->blocksRaycasts = !IsPaintingObject;
    }
    MyUtils::DisableCG(UserNameForToyInputCG.Get());
    if (Knife) {
        // For painting the whole knife object goes away; for play only its component is switched
        // off here and the object's active state is left alone.
        if (IsPaintingObject) {
            Knife->gameObject().SetActive(false);
        } else {
            Knife->SetEnabled(false);
        }
    }
    CurrentMode = mode;
    CurrentToyIndex = Index;
    // Has to come before CreateToy, since it destroys every child of this object and would take
    // the new toy with it. It also empties ObjectSlicerScriptList, so the loop over the pieces
    // further down cannot meet those of the last toy.
    ClearObjects();
    ShowProgressDisplay(mode);

    GameObject& toy = CreateToy(mode, Index);
    // Every toy on the table gets the cheap shadow where real-time shadows are too dear.
    FPSSampler_->CheckForLowShadows(true);
    JCam = toy.AddComponent<JoystickCamera>();
    ObjCamSetup = toy.GetComponent<ObjectCameraSetup>();
    if (ObjCamSetup) {
        ObjCamSetup->SetupCamera(*this, *JCam);
    } else {
        log::Error("Toy " + toy.name + " has no ObjectCameraSetup; it keeps the default view");
    }
    JCam->GetReferences();
    JCam->UpdateSSCamera = true;
    JCam->UpdateCameraShort();

    CurrentToyToSaveIfSaving = toy.GetComponent<ToyCurrentData>();
    // A normal toy stays hidden until ShowToy activates it; a double-size one is left visible at
    // once. The mesh search below passes true so that it also looks through a hidden toy.
    if (!DoubleSize) toy.SetActive(false);
    // Done before ApplyModeSettings and PrepareSavedToy, because the first may hand the toy's
    // front material to the soap cutter and the second repaints the slots. Both should work on
    // this toy's copies and not on the template's materials.
    if (CurrentToyToSaveIfSaving) OwnMaterials(*CurrentToyToSaveIfSaving);
    MeshRenderer* first = toy.GetComponentInChildren<MeshRenderer>(true);
    if (Knife && Knife->Slicer && first != nullptr && first->mesh) {
        // The diagonal of the mesh's bounding box in the mesh's own units: a box of 3 by 4 by 12
        // gives 13. It is measured before ApplyModeSettings can swap the mesh or scale the toy.
        Knife->Slicer->StartingMeshSize = glm::length(first->mesh->ComputeBounds().Size());
    }
    if (GC) {
        GC->ResetSoapProgress();
        GC->UpdateGameLevelProgressFillerBar(0.0f);
    }
    for (const Ref<ObjectSlicerSample>& piece : ObjectSlicerScriptList) {
        if (piece) piece->CurrentMode = CurrentMode;
    }
    SetupObjectSounds(toy);
    CurrentlySelectedMode = mode;
    ApplyModeSettings(mode, DoubleSize);
    ChooseStar(mode);

    if (!IsPaintingObject) {
        // The saved paint is applied before the routine starts, so the toy is readied with its own
        // colours. When no saved toy has this identifier, the template's paint stays.
        PrepareSavedToy(iconIden);
        StartRoutine(GetToyReadyForPlay(mode, ObjCamSetup, true));
        return;
    }
    if (GalleryCloseButton) GalleryCloseButton->SetActive(false);
    if (UI) UI->WaitThenActivatePlayAfterPaintBtn();
    if (mode == GameModes::KineticSand) {
        // The pieces stay put while the toy is painted.
        for (const Ref<ObjectSlicerSample>& piece : ObjectSlicerScriptList) {
            if (!piece) continue;
            if (auto* collider = piece->GetComponent<MeshCollider>()) collider->convex = false;
            if (auto* body = piece->GetComponent<Rigidbody>()) body->isKinematic = true;
        }
    }
}

void SpawnManager::ShowToy() {
    GameObject* toy = CurrentToy();
    if (toy == nullptr) return;
    toy->SetActive(true);
    if (IsPaintingObject && JCam) JCam->PaintingMode(true);
}

GameObject* SpawnManager::CurrentToy() const {
    Transform& node = transform();
    return node.childCount() > 0 ? &node.GetChild(0)->gameObject() : nullptr;
}

JoystickCamera* SpawnManager::OrbitCamera() { return Instance ? Instance->JCam.Get() : nullptr; }

const std::vector<ToyTemplate>& SpawnManager::PrefabsFor(GameModes mode) const {
    const bool low = LowestResQuality();
    switch (mode) {
        case GameModes::KineticSand:
            return low ? ksPrefabs_LQ : ksPrefabs;
        case GameModes::Slime:
            return low ? slimePrefabs_LQ : slimePrefabs;
        case GameModes::GlassCeramic:
            return low ? glassCeramicPrefabs_LQ : glassCeramicPrefabs;
        case GameModes::Plastic:
            return low ? plasticPrefabs_LQ : plasticPrefabs;
        case GameModes::Soap:
            break;
    }
    return low ? soapPrefabs_LQ : soapPrefabs;
}

// Always returns an object, so callers need no null test. An index outside the set is replaced by
// a random one: in a set of 12, index 12 is already outside. An empty set gives a bare object
// under the spawner, which has no ObjectCameraSetup and is reported for that in SpawnObject.
GameObject& SpawnManager::CreateToy(GameModes mode, int Index) {
    const std::vector<ToyTemplate>& set = PrefabsFor(mode);
    const int count = static_cast<int>(set.size());
    int chosen = Index;
    if (Index < 0 || Index >= count) {
        chosen = count > 0 ? Random::Range(0, count) : 0;
        log::Info("Toy " + std::to_string(Index) + " is not in the " + GameModeName(mode) + " set; spawning toy " +
                  std::to_string(chosen));
    }
    if (count == 0) {
        log::Error(std::string("The ") + GameModeName(mode) + " model set is empty");
        return *scene().CreateObject("EmptyToy", &transform());
    }
    return set[static_cast<size_t>(chosen)](transform());
}

void SpawnManager::ShowProgressDisplay(GameModes mode) {
    if (UI) {
        UI->CloseNormalPanel(UI->FinishLevelButton.Get());
        UI->SetAllowLevelFinish(false);
    }
    if (!GC) return;
    const bool sand = mode == GameModes::KineticSand;
    // The sand counter and the progress bar are switched by opacity, one at 1 and the other at 0,
    // so a spawn in either mode undoes what the previous mode showed.
    if (GC->NonKS_LevelProgressBarCG) GC->NonKS_LevelProgressBarCG->SetAlpha(sand ? 0.0f : 1.0f);
    if (GC->KS_PiecesCutCG) GC->KS_PiecesCutCG->SetAlpha(sand ? 1.0f : 0.0f);
    if (GC->KS_PiecesCutTxt) GC->KS_PiecesCutTxt->text = std::string(StringConstants::ZeroStr);
}

// Doubles a toy in one of three ways: soap passes the flag to its cutter, modes with large meshes
// swap the mesh, and modes marked for scaling enlarge the root transform. The toy must already be
// a child of this object, and CurrentToyIndex, ObjCamSetup and CurrentToyToSaveIfSaving must
// belong to it.
void SpawnManager::ApplyModeSettings(GameModes mode, bool DoubleSize) {
    const GameModeRules& rules = RulesFor(mode);
    // The physics step is global and lasts until something sets it again, so each spawn writes it,
    // even when there turns out to be no toy.
    Time::fixedDeltaTime = LowestResQuality() ? rules.fixedStepLowest : rules.fixedStep;
    GameObject* toy = CurrentToy();
    if (toy == nullptr) return;
    if (mode == GameModes::Soap) {
        if (SoapCutter* soap = SoapCutter::Instance.Get()) {
            MeshRenderer* first = toy->GetComponentInChildren<MeshRenderer>(true);
            if (first != nullptr && !first->materials.empty()) soap->crossSectionMat = first->materials.front();
            soap->DoubleSize = DoubleSize;
        }
        return;
    }
    const bool testDouble = GC && GC->TestDoubleSizedToys;
    if (rules.largeMeshDoubleSize && (DoubleSize || testDouble)) {
        const bool slime = mode == GameModes::Slime;
        const std::vector<MeshPtr>& large = slime ? (LowestResQuality() ? SlimeLQLargeMeshes : SlimeLargeMeshes)
                                                  : (LowestResQuality() ? PlasticLQLargeMeshes : PlasticLargeMeshes);
        // The negative test has to come before the cast to size_t below, where -1 would turn into
        // a huge index. On failure nothing has been changed yet.
        if (CurrentToyIndex < 0 || CurrentToyIndex >= static_cast<int>(large.size()) || !CurrentToyToSaveIfSaving ||
            CurrentToyToSaveIfSaving->Renderers.empty() || !CurrentToyToSaveIfSaving->Renderers.front()) {
            log::Error("No large mesh for toy " + std::to_string(CurrentToyIndex) + "; the toy keeps its size");
            return;
        }
        GameObject& body = CurrentToyToSaveIfSaving->Renderers.front()->gameObject();
        const MeshPtr& mesh = large[static_cast<size_t>(CurrentToyIndex)];
        body.GetComponent<MeshRenderer>()->mesh = mesh;
        // The collider takes the same mesh as the renderer; otherwise contacts would still follow
        // the small shape.
        if (auto* collider = body.GetComponent<MeshCollider>()) collider->sharedMesh = mesh;
    } else if (rules.scaledDoubleSize && DoubleSize && ObjCamSetup) {
        toy->transform().localScale = glm::vec3(ObjCamSetup->DoubleSize);
    }
}

// Modes without a star only reset the sand piece count. In the others one star is picked while the
// player is below kMaxStars; once the count equals it, every star on the toy is destroyed so that
// none can be collected.
void SpawnManager::ChooseStar(GameModes mode) {
    if (!RulesFor(mode).collectableStar) {
        GameController::KS_PIECES_CUT = 0;
        return;
    }
    if (!ObjCamSetup) return;
    if (GameController::CURRENTSTARS < GameController::kMaxStars) {
        Star = ObjCamSetup->ChooseRandomStar();
        return;
    }
    for (const Ref<CollectableStar>& star : ObjCamSetup->Stars) {
        if (star) scene().Destroy(&star->gameObject());
    }
}

// Finds the first saved toy with this icon identifier and copies its identity and paint lines into
// the spawned toy's own component. LoadUserToy then paints from that copy, so the renderers must
// already own their materials.
void SpawnManager::PrepareSavedToy(int iconIden) {
    const auto& data = GameController::UserCreatedData_Current;
    if (!data || !CurrentToyToSaveIfSaving) return;
    for (const auto& entry : data->Saved_UserToys) {
        const SavedUserToyData& saved = *entry;
        if (saved.IconIdentifier != iconIden) continue;
        ToyCurrentData& current = *CurrentToyToSaveIfSaving;
        current.IconIdentifier = saved.IconIdentifier;
        current.ToyIdentifier = saved.ToyIdentifier;
        current.ToyType = saved.ToyType;
        current.MaterialData = saved.MaterialData;
        LoadUserToy(current.MaterialData, current.Renderers);
        return;
    }
}

void SpawnManager::ClearObjects() {
    ObjectSlicerScriptList.clear();
    if (Knife && Knife->Slicer && Knife->Slicer->Grains) Knife->Slicer->Grains->Clear();
    FPSSampler_->CheckForLowShadows(false);
    if (Knife) {
        Knife->AlreadCutAngles_V.clear();
        Knife->AlreadCutAngles_H.clear();
        Knife->Sliced_This_Plane = false;
    }
    Transform& node = transform();
    while (node.childCount() > 0) {
        Transform* child = node.GetChild(0);
        // Detaching shortens the child list at once, so the loop ends whenever Destroy takes
        // effect. It also makes the next toy created here child 0, where CurrentToy looks.
        child->SetParent(nullptr);
        scene().Destroy(&child->gameObject());
    }
}

// Leaves CurrentToy null. RestoreMissingIcons needs that, together with the menu state, before it
// will photograph a toy.
void SpawnManager::ClearLevel() {
    ClearObjects();
    if (GalleryCloseButton) GalleryCloseButton->SetActive(false);
    if (Knife) {
        Knife->CantCut();
        // Put away as before any level; its sounds stop with it.
        Knife->gameObject().SetActive(false);
    }
}

void SpawnManager::SetupObjectSounds(GameObject& Obj) {
    objSoundSetup = Obj.GetComponent<ObjectSoundSetup>();
    if (!Knife) return;
    // The front clip is read below, so an empty list has to be turned away here. Nothing on the
    // knife has been touched yet, and it goes on with the clips of the previous toy.
    if (!objSoundSetup || objSoundSetup->PlatformHitSound.empty()) {
        log::Error("Toy " + Obj.name + " has no table-hit clip; the knife keeps its sounds");
        return;
    }
    KnifeControl& knife = *Knife;
    const ObjectSoundSetup& sounds = *objSoundSetup;
    if (knife.KnifeAudioSrc_Enter) knife.KnifeAudioSrc_Enter->clip = sounds.EnterSound;
    if (knife.KnifeAudioSrc_Slice) knife.KnifeAudioSrc_Slice->clip = sounds.SliceSound;
    if (knife.KnifeAudioSrc_PlatformHit) knife.KnifeAudioSrc_PlatformHit->clip = sounds.PlatformHitSound.front();
    knife.FallClips = sounds.PlatformHitSound;
    for (const Ref<AudioSource>& source :
         {knife.KnifeAudioSrc_Enter, knife.KnifeAudioSrc_Slice, knife.KnifeAudioSrc_PlatformHit}) {
        // The sources start silent with their new clips; the volume has to be raised elsewhere
        // before they are heard.
        if (source) source->volume = 0.0f;
    }
}

void SpawnManager::ReadyLogistics() {
    GameController::CURRENTSCORE = 0;
    if (GC) GC->UpdateCurrentScoreText();
}

void SpawnManager::ListLinks(LinkCheck& check) const {
    // SpawnObject, ClearObjects and LowestResQuality use FPSSampler_ without a null test, so it
    // must be linked before the first spawn.
    check.Need(FPSSampler_, "SpawnManager", "FPSSampler_");
    check.Need(Tuts, "SpawnManager", "Tuts");
}

}  // namespace bw
