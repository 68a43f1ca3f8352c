#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class RectTransform;
class ScrollRect;
class SoundManager;
class Transform;
class UserToyButton;

// The gallery grid, rebuilt from the icon files on disk: one cell per icon that names a saved toy, then
// empty cells up to a multiple of ten. A rebuild spreads its work over frames, one step a frame. Only the
// cells in or near view hold their pictures, and only while the gallery shows.
class GalleryManager : public Cloneable<GalleryManager> {
public:
    static constexpr int kIconSize = 512;
    static constexpr int kGridMultiple = 10;

    Ref<SoundManager> Snd;
    Ref<RectTransform> ViewportParent;  // the grid's content; cells are its children in grid order
    Ref<ScrollRect> scrollRect;
    // Makes one cell under the given parent.
    std::function<UserToyButton*(Transform& parent)> UserToyButtonPrefab;
    std::string IconsFolderPath;  // data folder + "/Icons/", set when the component is created
    std::vector<Ref<UserToyButton>> UserToyButtons;
    // The grid's shape in canvas units: cells left to right, then top to bottom.
    int Columns = 3;
    glm::vec2 CellSize{300.0f, 360.0f};
    glm::vec2 Spacing{24.0f, 24.0f};

    // Starts a rebuild; one still running is replaced, so every icon ends up in exactly one cell.
    void UpdateALLGalleryUI();
    Routine UpdateALLStaggered();
    // Empties the cell of that icon identifier; the cell keeps its place in the grid.
    void DeleteSpecificInGalleryUI(int IconIden);
    bool Rebuilding() const { return rebuild_.IsRunning(); }

    // Cells for c toy icons: c rounded up to a multiple of ten, and ten when there are none.
    static int GridSize(int c);
    // The icon identifiers of the folder's "<number>.png" files, in ascending order; other files are
    // left alone with a log line.
    static std::vector<int> ListIconIdentifiers(const std::string& folder);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    UserToyButton* AddCell();
    void FitContent(int cells);
    void ShowPicturesInView();
    bool NearView(const UserToyButton& cell) const;

    RoutineHandle rebuild_;
    std::set<int> unreadable_;  // icons whose file did not decode, not tried again until the next rebuild
};

}  // namespace bw
