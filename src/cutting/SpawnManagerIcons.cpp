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

namespace bw {
namespace {

bool HasIcon(const SavedUserToyData& toy) {
    std::error_code unknown;
    return std::filesystem::is_regular_file(Screenshot::IconPath(toy.IconIdentifier), unknown);
}

}  // namespace

Routine SpawnManager::RestoreMissingIcons() {
    const WaitUntil loaded{[this] { return GC && GC->RecordsLoaded(); }};
    co_await loaded;
    const auto& data = GameController::UserCreatedData_Current;
    if (!data || !SS) co_return;
    // A copy: selling a toy meanwhile changes the list.
    const std::vector<std::shared_ptr<SavedUserToyData>> toys = data->Saved_UserToys;
    for (const std::shared_ptr<SavedUserToyData>& toy : toys) {
        if (HasIcon(*toy)) continue;
        // A level has the table now: the next start tries again.
        if (GameController::gameState != GameState::MENU || CurrentToy() != nullptr) co_return;
        RetakeIcon(*toy);
        co_await NextFrame();
    }
}

void SpawnManager::RetakeIcon(const SavedUserToyData& saved) {
    log::Info("Icon " + std::to_string(saved.IconIdentifier) + " is missing; photographing the toy again");
    const GameModes shownMode = CurrentMode;
    CurrentMode = saved.ToyType;  // the paint lines are read for the toy's own material
    GameObject& model = CreateToy(saved.ToyType, saved.ToyIdentifier);
    auto* toy = model.GetComponent<ToyCurrentData>();
    auto* setup = model.GetComponent<ObjectCameraSetup>();
    if (toy != nullptr && setup != nullptr && SSCamTransform) {
        OwnMaterials(*toy);
        LoadUserToy(saved.MaterialData, toy->Renderers);
        // Where the orbit camera first looks at a spawned toy, as when it was painted.
        const glm::vec3 target = model.transform().position();
        SSCamTransform->SetPosition(JoystickCamera::OrbitPosition(target, setup->Starting_Y, 0.0f,
                                                                  setup->Distance - ObjectCameraSetup::kDistanceTrim));
        SSCamTransform->LookAt(target);
        FrameIconCamera(*toy);
        SS->RetakeIcon(saved.IconIdentifier);
    } else {
        log::Error("Icon " + std::to_string(saved.IconIdentifier) + ": the toy cannot be photographed here");
    }
    CurrentMode = shownMode;
    model.transform().SetParent(nullptr);
    scene().Destroy(&model);
}

}  // namespace bw
