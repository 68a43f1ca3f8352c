// Icons of saved toys whose picture is missing, photographed again from their paint lines at start-up.
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "core/GameController.h"
#include "core/SavedUserToyData.h"
#include "customise/Screenshot.h"
#include "cutting/JoystickCamera.h"
#include "cutting/ObjectCameraSetup.h"
#include "cutting/SpawnManager.h"
#include "cutting/ToyCurrentData.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "presentation/TableAndLightingThemer.h"

namespace bw {
namespace {

bool HasIcon(const SavedUserToyData& toy) {
    std::error_code unknown;
    return std::filesystem::is_regular_file(Screenshot::IconPath(toy.IconIdentifier), unknown);
}

}  // namespace

Routine SpawnManager::RestoreMissingIcons() {
    const WaitUntil dressed{[this] { return GC && GC->RecordsLoaded() && (!Themer || Themer->SavedChoicesApplied); }};
    co_await dressed;
    const auto& data = GameController::UserCreatedData_Current;
    if (!data || !SS) co_return;
    // A level has the table now: the next start tries again.
    const auto tableFree = [this] { return GameController::gameState == GameState::MENU && CurrentToy() == nullptr; };
    // A copy: selling a toy meanwhile changes the list.
    const std::vector<std::shared_ptr<SavedUserToyData>> toys = data->Saved_UserToys;
    for (const std::shared_ptr<SavedUserToyData>& toy : toys) {
        if (HasIcon(*toy)) continue;
        if (!tableFree()) co_return;
        const Ref<GameObject> model = &StandInFor(*toy);
        // The probe takes in the table at the toy's height, as it did in the toy's level.
        if (Themer) Themer->RecalculateRProbe();
        const WaitUntil ready{[this] { return !Themer || Themer->Settled(); }};
        co_await ready;
        if (model && tableFree()) co_await RetakeIcon(*toy, *model);
        if (model) scene().Destroy(model.Get());
    }
}

GameObject& SpawnManager::StandInFor(const SavedUserToyData& saved) {
    GameObject& model = CreateToy(saved.ToyType, saved.ToyIdentifier);
    // Not the spawner's child: a level started meanwhile finds its own toy first.
    model.transform().SetParent(nullptr);
    model.SetActive(false);
    const auto* setup = model.GetComponent<ObjectCameraSetup>();
    if (setup != nullptr) setup->PlaceTable(Platform.Get());
    return model;
}

Routine SpawnManager::RetakeIcon(const SavedUserToyData& saved, GameObject& model) {
    log::Info("Icon " + std::to_string(saved.IconIdentifier) + " is missing; photographing the toy again");
    model.SetActive(true);
    auto* toy = model.GetComponent<ToyCurrentData>();
    auto* setup = model.GetComponent<ObjectCameraSetup>();
    if (toy != nullptr && setup != nullptr && SSCamTransform) {
        const GameModes shownMode = CurrentMode;
        CurrentMode = saved.ToyType;  // the paint lines are read for the toy's own material
        OwnMaterials(*toy);
        LoadUserToy(saved.MaterialData, toy->Renderers);
        CurrentMode = shownMode;
        // Where the orbit camera first looks at a spawned toy, as when it was painted.
        const glm::vec3 target = model.transform().position();
        SSCamTransform->SetPosition(
            JoystickCamera::OrbitPosition(target, setup->Starting_Y, 0.0f, setup->OrbitDistance()));
        SSCamTransform->LookAt(target);
        FrameIconCamera(*toy);
        co_await SS->RetakeIcon(saved.IconIdentifier);
    } else {
        log::Error("Icon " + std::to_string(saved.IconIdentifier) + ": the toy cannot be photographed here");
    }
}

}  // namespace bw
