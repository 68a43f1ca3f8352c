#include "customise/GalleryManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "core/UserCreatedData.h"
#include "customise/ToyShelf.h"
#include "customise/UserToyButton.h"
#include "platform/core/Log.h"
#include "platform/render/Png.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/SoundManager.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

// The identifier of "<digits>.png", or -1.
int IdentifierOf(const std::string& fileName) {
    const std::string suffix = StringConstants::PNGStr;
    if (fileName.size() <= suffix.size() || !fileName.ends_with(suffix)) return -1;
    const char* first = fileName.data();
    const char* last = first + fileName.size() - suffix.size();
    int value = -1;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || value < 0) return -1;
    return value;
}

// The player's toys in the order they were painted (their records' order); icons without one go last.
std::vector<int> InPaintingOrder(std::vector<int> icons) {
    const auto& data = GameController::UserCreatedData_Current;
    if (!data) return icons;
    auto place = [&data](int icon) {
        const auto& toys = data->Saved_UserToys;
        const auto found =
            std::find_if(toys.begin(), toys.end(), [icon](const auto& t) { return t->IconIdentifier == icon; });
        return found - toys.begin();
    };
    std::stable_sort(icons.begin(), icons.end(), [&place](int a, int b) { return place(a) < place(b); });
    return icons;
}

}  // namespace

void GalleryManager::Awake() { IconsFolderPath = DataFolder::Path().string() + StringConstants::IconFolderStr; }

void GalleryManager::LateUpdate() { ShowPicturesInView(); }

// A picture is 1 MB of pixels (and as much again on the GPU): held by every cell, the gallery would
// grow by that much with each painted toy for the whole run.
void GalleryManager::ShowPicturesInView() {
    const bool shown = gameObject().activeInHierarchy() && CanvasGroup::GroupAlpha(gameObject()) > 0.0f;
    bool loadedOne = false;
    for (const Ref<UserToyButton>& cell : UserToyButtons) {
        if (!cell || !cell->Icon || !cell->HasToy) continue;
        RawImage& icon = *cell->Icon;
        const bool wanted = shown && NearView(*cell);
        if (!wanted) {
            icon.texture.reset();
        } else if (!icon.texture && !loadedOne && unreadable_.count(cell->IconIdentifier) == 0) {
            // One picture a frame, so that scrolling into many at once does not stall a frame.
            icon.texture = LoadPng(IconsFolderPath + std::to_string(cell->IconIdentifier) + StringConstants::PNGStr);
            if (!icon.texture) unreadable_.insert(cell->IconIdentifier);  // the decoder has logged why
            // A 512-pixel picture in a cell a fifth of its size: unfiltered, its outline breaks into dots.
            if (icon.texture) icon.texture->mipmaps = true;
            loadedOne = true;
        }
        icon.SetEnabled(icon.texture != nullptr);
    }
}

// Within the visible part of the grid or half a view above or below it, so that a scroll finds the
// pictures it brings in already there.
bool GalleryManager::NearView(const UserToyButton& cell) const {
    const auto* view = scrollRect && scrollRect->viewport ? scrollRect->viewport.Get() : nullptr;
    const auto* rect = dynamic_cast<const RectTransform*>(&cell.transform());
    if (view == nullptr || rect == nullptr) return true;
    const Rect area = view->WorldRect();
    const Rect own = rect->WorldRect();
    const float margin = area.height * 0.5f;
    return own.y <= area.y + area.height + margin && own.y + own.height >= area.y - margin;
}

int GalleryManager::GridSize(int c) {
    if (c <= 0) return kGridMultiple;
    return (c + kGridMultiple - 1) / kGridMultiple * kGridMultiple;
}

std::vector<int> GalleryManager::ListIconIdentifiers(const std::string& folder) {
    std::vector<int> identifiers;
    std::error_code error;
    fs::create_directories(folder, error);
    // Stepped with error codes: a folder that turns unreadable midway ends the list instead of throwing.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code unknown;
        const int id = it->is_regular_file(unknown) ? IdentifierOf(name) : -1;
        if (id < 0) {
            log::Info("Gallery: '" + name + "' is not a toy icon, left alone");
            continue;
        }
        identifiers.push_back(id);
    }
    if (error) log::Warning("Gallery: cannot list " + folder + ": " + error.message());
    std::sort(identifiers.begin(), identifiers.end());
    return identifiers;
}

void GalleryManager::UpdateALLGalleryUI() {
    rebuild_.Stop();
    rebuild_ = StartRoutine(UpdateALLStaggered());
}

Routine GalleryManager::UpdateALLStaggered() {
    co_await NextFrame();
    UserToyButtons.clear();
    unreadable_.clear();
    while (ViewportParent && ViewportParent->childCount() > 0) {
        gameObject().scene().Destroy(&ViewportParent->GetChild(0)->gameObject());
        co_await NextFrame();
    }
    int shown = 0;
    for (const int id : InPaintingOrder(ListIconIdentifiers(IconsFolderPath))) {
        if (!ToyShelf::SavedToyWithIcon(id)) {
            log::Info("Gallery: icon " + std::to_string(id) + " has no saved toy, left alone");
            continue;
        }
        UserToyButton* cell = AddCell();
        if (!cell) co_return;
        UserToyButtons.push_back(cell);
        FitContent(++shown);
        co_await NextFrame();
        cell->InitializeBtn(true, id);
        co_await NextFrame();
    }
    const int cells = GridSize(shown);
    FitContent(cells);
    for (int i = shown; i < cells; ++i) {
        if (UserToyButton* cell = AddCell()) cell->InitializeBtn(false, 0);
        co_await NextFrame();
    }
}

UserToyButton* GalleryManager::AddCell() {
    if (!ViewportParent || !UserToyButtonPrefab) {
        log::Warning("Gallery: no grid or cell template to build cells with");
        return nullptr;
    }
    const int index = ViewportParent->childCount();
    UserToyButton* cell = UserToyButtonPrefab(*ViewportParent);
    auto* rect = cell ? dynamic_cast<RectTransform*>(&cell->transform()) : nullptr;
    if (!rect) return cell;
    const int column = index % Columns;
    const int row = index / Columns;
    rect->anchorMin = rect->anchorMax = {0.0f, 1.0f};
    rect->pivot = {0.0f, 1.0f};
    rect->sizeDelta = CellSize;
    rect->anchoredPosition = {Spacing.x + static_cast<float>(column) * (CellSize.x + Spacing.x),
                              -Spacing.y - static_cast<float>(row) * (CellSize.y + Spacing.y)};
    return cell;
}

void GalleryManager::FitContent(int cells) {
    if (!ViewportParent) return;
    const int rows = (cells + Columns - 1) / Columns;
    ViewportParent->sizeDelta.y = Spacing.y + static_cast<float>(rows) * (CellSize.y + Spacing.y);
}

void GalleryManager::DeleteSpecificInGalleryUI(int IconIden) {
    const auto found =
        std::find_if(UserToyButtons.begin(), UserToyButtons.end(),
                     [IconIden](const Ref<UserToyButton>& b) { return b && b->IconIdentifier == IconIden; });
    if (found == UserToyButtons.end()) return;
    if (Snd) Snd->PlayOneShot(Snd->SellToy);
    (*found)->StartRoutine((*found)->DeleteWithAnimation());
    UserToyButtons.erase(found);
}

}  // namespace bw
