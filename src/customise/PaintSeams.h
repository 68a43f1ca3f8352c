#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/GameModes.h"

namespace bw {

class Image;
class MeshRenderer;

// The toy on the table as painting sees it: its paintable renderers in order and its list of painted lines.
struct PaintedToyRecord {
    std::vector<MeshRenderer*> Renderers;
    std::vector<std::string>* MaterialData = nullptr;
};

// Calls from painting into components that other parts of the game own. The scene set-up fills them; a
// call that is not filled logs once per seam and does nothing, and a query answers with the default named.
class PaintSeams {
public:
    // Spawn manager: CurrentMode, CurrentToyToSaveIfSaving, SaveIfModified := true, and clearing the toy-name
    // field and fading its group in.
    std::function<GameModes()> currentMode;
    std::function<PaintedToyRecord()> currentToy;
    std::function<void()> setSaveIfModified;
    std::function<void()> askForToyName;
    // Graphics sampler: LowestResQuality.
    std::function<bool()> lowestResQuality;
    // Tutorial manager: HowToPaint_Shown and Hide_PlayAfterPaint.
    std::function<bool()> howToPaintShown;
    std::function<void()> hidePlayAfterPaint;
    // Themer: the brush colour ChosenPaintCol and SetColorOfBrush.
    std::function<glm::vec4()> chosenPaintCol;
    std::function<void(const Image&)> setColorOfBrush;
    // Advertising manager: PaletteToBeRewarded_ID.
    std::function<void(int)> setPaletteToBeRewarded;

    // No mode when unwired: the slot keeps its material and only its colour changes.
    std::optional<GameModes> CurrentMode() const;
    // Empty (no renderers, no list) when unwired: nothing is recorded.
    PaintedToyRecord CurrentToy() const;
    void SetSaveIfModified() const;
    void AskForToyName() const;
    bool LowestResQuality() const;  // false when unwired
    bool HowToPaintShown() const;   // true when unwired: no tutorial to wait for
    void HidePlayAfterPaint() const;
    glm::vec4 ChosenPaintCol() const;  // white when unwired
    void SetColorOfBrush(const Image& ColorIcon) const;
    void SetPaletteToBeRewarded(int id) const;

private:
    void Unwired(const char* seam) const;
    mutable std::vector<std::string> reported_;
};

}  // namespace bw
