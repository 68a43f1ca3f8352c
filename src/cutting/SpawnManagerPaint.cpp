// The painted side of a toy: the end of painting, saving a freshly painted toy with its icon, and
// rebuilding a saved toy's paint from its lines.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "customise/Screenshot.h"
#include "customise/ToyMaterialProcessor.h"
#include "customise/UserToyMaterialDataString.h"
#include "cutting/JoystickCamera.h"
#include "cutting/ObjectCameraSetup.h"
#include "cutting/SpawnManager.h"
#include "cutting/ToyCurrentData.h"
#include "interface/UIController.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/ui/InputField.h"

namespace bw {
namespace {

// Empty text counts as blank too, because all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which bytes above 127 can be where
// char is signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Works byte by byte, so in the default C locale only the letters a to z change and the bytes of a
// multi-byte UTF-8 letter pass through untouched.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The smallest identifier above every saved toy's: used only when the scene has no icon camera.
int32_t NextUnusedIcon(const UserCreatedData& data) {
    // Starts at 1 because SpawnObject treats 0 as no icon. Saved identifiers 3 and 7 give 8; an
    // empty list gives 1.
    int32_t icon = 1;
    for (const auto& saved : data.Saved_UserToys) icon = std::max(icon, saved->IconIdentifier + 1);
    return icon;
}

// A null renderer means that no slot was found; the index is meaningful only together with a
// renderer.
struct SlotOf {
    MeshRenderer* renderer = nullptr;
    int index = -1;
};

// The first slot, renderer by renderer, whose material carries this name.
SlotOf FindSlot(const std::vector<Ref<MeshRenderer>>& renderers, const std::string& name) {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer) continue;
        const std::vector<MaterialPtr>& materials = renderer->materials;
        for (size_t i = 0; i < materials.size(); ++i) {
            // The match is exact, including case. Toys are searched after OwnMaterials has run, so
            // this relies on a cloned material keeping its name.
            if (materials[i] && materials[i]->name == name) return {renderer.Get(), static_cast<int>(i)};
        }
    }
    return {};
}

// The box around the toy's paintable renderers, or nothing when none draws a mesh.
std::optional<Bounds> PaintedBounds(const ToyCurrentData& toy) {
    // Starts as nothing and not as a zero box, which would pull the world origin into the result:
    // spans of 2 to 3 and 5 to 6 join to 2 to 6, not 0 to 6.
    std::optional<Bounds> all;
    for (const Ref<MeshRenderer>& renderer : toy.Renderers) {
        if (!renderer || !renderer->mesh) continue;
        const Bounds b = renderer->WorldBounds();
        all = all ? Bounds{glm::min(all->min, b.min), glm::max(all->max, b.max)} : b;
    }
    return all;
}

}  // namespace

// Turns the icon camera to the middle of the painted box and sets the view angle to twice
// asin(radius / distance). A box of 2 by 2 by 1 has a diagonal of 3, so its radius is 1.5 times
// the 1.08 margin, or 1.62; seen from 3.24 away the ratio is 0.5 and the view 60 degrees. The
// camera itself is not moved, so it must be in position beforehand.
void SpawnManager::FrameIconCamera(const ToyCurrentData& toy) {
    Camera* camera = SS ? SS->ScreenshotCam.Get() : nullptr;
    const std::optional<Bounds> bounds = PaintedBounds(toy);
    if (camera == nullptr || !bounds) return;
    Transform& eye = camera->transform();
    const glm::vec3 centre = bounds->Center();
    const float distance = glm::length(eye.position() - centre);
    const float radius = 0.5f * glm::length(bounds->Size()) * kIconMargin;
    // Also keeps the ratio below 1: at 1 the view would open to 180 degrees, and above it asin has
    // no result.
    if (distance <= radius) return;  // inside the toy: keep the view as it is
    eye.LookAt(centre);
    camera->fieldOfView = glm::degrees(2.0f * std::asin(radius / distance));
}

void SpawnManager::DonePainting() {
    if (JCam) JCam->PaintingMode(false);
    // Saved before the toy is readied for play, so that the icon is taken straight after painting.
    if (SaveIfModified) SaveCurrentlyPaintedToy();
    StartRoutine(GetToyReadyForPlay(CurrentlySelectedMode, ObjCamSetup, false));
}

void SpawnManager::IsPainting(bool painting) { IsPaintingObject = painting; }

// The record points into the live toy and copies none of its data, so it must not outlive that
// toy. Lines written through MaterialData land in the list that SaveCurrentlyPaintedToy stores.
// With no toy the record comes back empty.
PaintedToyRecord SpawnManager::ToyBeingPainted() const {
    PaintedToyRecord record;
    if (!CurrentToyToSaveIfSaving) return record;
    ToyCurrentData& toy = *CurrentToyToSaveIfSaving;
    for (const Ref<MeshRenderer>& renderer : toy.Renderers) {
        if (renderer) record.Renderers.push_back(renderer.Get());
    }
    record.MaterialData = &toy.MaterialData;
    return record;
}

void SpawnManager::AskForToyName() {
    if (!UserNameForToyInput) return;
    // SaveCurrentlyPaintedToy reads this field, so a name left from the last toy would otherwise
    // be offered for the new one.
    UserNameForToyInput->SetText("");
    UI->FadeInCanvasGroup(UserNameForToyInputCG.Get());
}

void SpawnManager::CameraPaintingMode(bool painting) {
    if (JCam) JCam->PaintingMode(painting);
}

void SpawnManager::SaveCurrentlyPaintedToy() {
    auto& data = GameController::UserCreatedData_Current;
    if (!data) return;
    auto toy = std::make_shared<SavedUserToyData>();
    if (SS) {
        // The view has to be framed before the snapshot. The identifier that TakeIconSnap returns
        // ties the record to its picture, and PrepareSavedToy later finds the toy by it.
        if (CurrentToyToSaveIfSaving) FrameIconCamera(*CurrentToyToSaveIfSaving);
        toy->IconIdentifier = SS->TakeIconSnap();
    } else {
        log::Warning("Painted toy saved without an icon: the scene has no icon camera");
        toy->IconIdentifier = NextUnusedIcon(*data);
    }
    toy->ToyIdentifier = CurrentToyIndex;
    toy->ToyType = CurrentMode;
    const std::string typed = UserNameForToyInput ? UserNameForToyInput->text() : std::string();
    toy->UserNameGiven = IsBlank(typed) ? std::string() : UpperCase(typed);
    if (CurrentToyToSaveIfSaving) toy->MaterialData = CurrentToyToSaveIfSaving->MaterialData;
    data->Saved_UserToys.push_back(std::move(toy));
    // Written out only after the new record has joined the list, or the save would lack it.
    GameController::SaveUserData();
}

void SpawnManager::LoadUserToy(const std::vector<std::string>& MaterialData,
                               const std::vector<Ref<MeshRenderer>>& Renderers) {
    if (!MatProcr) {
        if (!MaterialData.empty()) log::Error("Painted toy: no material processor, the toy keeps its stock paint");
        return;
    }
    ToyMaterialProcessor& processor = *MatProcr;
    // Lines are applied in order, so when two name the same slot the later one is painted last.
    for (const std::string& line : MaterialData) {
        const std::optional<UserToyMaterialData> record = UserToyMaterialDataString::CreateData(line);
        if (!record) continue;  // logged by the reader
        const SlotOf slot = FindSlot(Renderers, record->matName);
        if (slot.renderer == nullptr) continue;
        const Material& material = *slot.renderer->materials[static_cast<size_t>(slot.index)];
        // The colour the painting starts from; a material without this property counts as white.
        const glm::vec4 from = material.HasProperty(StringConstants::MatColorPropStr)
                                   ? material.GetColor(StringConstants::MatColorPropStr)
                                   : glm::vec4(1.0f);
        // The paint type is not among the arguments of StartPaintingMaterial, so it has to be set
        // on the processor before each call. After the loop the processor keeps the values of the
        // last line applied.
        processor.CurrentPaintMaterialType = record->MatType;
        processor.CurrentSpMatIndex = record->SpMatIndex;
        processor.StartPaintingMaterial(slot.renderer, slot.index, from, record->color, true, record->SpMatIndex);
    }
}

}  // namespace bw
