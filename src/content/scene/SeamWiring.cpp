// The level end's and the grants' calls into the cutting code, connected once both are in the scene.
#include "content/scene/SceneWiring.h"
#include "core/GameController.h"
#include "cutting/JoystickCamera.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "cutting/VirtualJoystick.h"
#include "interface/UIController.h"
#include "levelend/Seams.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace bw {
namespace {

// The closures hold a reference to the spawner and test it on every call. With no spawner the
// getters answer 0 or false and the setters do nothing, so callers need no check of their own.
void WireSpawner(Seams& seams, Ref<SpawnManager> spawner) {
    // The mode crosses the seam as a plain int; SpawnerSpawnObject casts it back to GameModes, so
    // both sides must keep the same numbering.
    seams.SpawnerCurrentMode = [spawner] { return spawner ? static_cast<int>(spawner->CurrentMode) : 0; };
    seams.SpawnerCurrentToyIndex = [spawner] { return spawner ? spawner->CurrentToyIndex : 0; };
    seams.SpawnerCurrentIconIndex = [spawner] { return spawner ? spawner->CurrentIconIndex : 0; };
    seams.SpawnerIsPaintingObject = [spawner] { return spawner && spawner->IsPaintingObject; };
    seams.SpawnerSetIsPaintingObject = [spawner](bool painting) {
        if (spawner) spawner->IsPaintingObject = painting;
    };
    seams.SpawnerClearUserToyDataLoadComplete = [spawner] {
        if (spawner) spawner->UserToyDataLoadComplete = false;
    };
    seams.SpawnerSpawnObject = [spawner](int mode, int toy, int icon, bool doubleSize) {
        if (spawner) spawner->SpawnObject(static_cast<GameModes>(mode), toy, icon, doubleSize);
    };
}

void WireCameraAndKnife(Seams& seams, Ref<GameController> gc) {
    // The camera, joystick and knife are looked up through the controller at call time, so they
    // may be assigned after the wiring has run.
    seams.CameraPaintingMode = [gc](bool painting) {
        if (gc && gc->JSCamComp) gc->JSCamComp->PaintingMode(painting);
    };
    seams.JoystickScriptEnable = [gc](bool enable) {
        if (gc && gc->Joystick) gc->Joystick->SetEnabled(enable);
    };
    // Back to rest: the entering sound ready, the slicing and table sounds silent, the blade outside.
    seams.KnifeResetSounds = [gc] {
        if (!gc || !gc->Knife) return;
        KnifeControl& knife = *gc->Knife;
        // The three audio sources are tested one by one, so a missing source does not stop the
        // others or the inside flag from being reset.
        if (knife.KnifeAudioSrc_Enter) knife.KnifeAudioSrc_Enter->volume = 1.0f;
        if (knife.KnifeAudioSrc_Slice) knife.KnifeAudioSrc_Slice->volume = 0.0f;
        if (knife.KnifeAudioSrc_PlatformHit) knife.KnifeAudioSrc_PlatformHit->volume = 0.0f;
        knife.KnifeInsideToy = false;
    };
}

}  // namespace

// Needs the interface's Seams object and a spawn manager in the scene. If either is missing it
// logs an error and connects nothing, rather than leaving half of the calls wired. The summary
// manager is read from the controller once, here, so it must be set beforehand.
void WireSeams(SceneWiring& w) {
    Seams* seams = w.ui.Spwn.Get();
    SpawnManager* spawner = w.kit.scene().FindObjectOfType<SpawnManager>(true);
    if (seams == nullptr || spawner == nullptr) {
        log::Error("seams: build the level end and the spawn manager first");
        return;
    }
    WireSpawner(*seams, spawner);
    // The level's clock starts when the spawn manager has readied the toy.
    spawner->SummMgr = w.gc.SummaryMgr;
    WireCameraAndKnife(*seams, &w.gc);
}

}  // namespace bw
