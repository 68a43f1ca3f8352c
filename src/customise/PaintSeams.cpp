/*
 * Forwards each painting call to the function stored for it and returns that function's answer.
 * When the slot is empty, the call goes through Unwired, which logs the seam's name the first
 * time, and then gives a fixed fallback or does nothing. The slot is tested at each call, so one
 * filled late is used from then on.
 */
#include "customise/PaintSeams.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace bw {

// The names are compared by their text, so two calls that shared a name would share one warning.
// The list is mutable because const queries add to it.
void PaintSeams::Unwired(const char* seam) const {
    if (std::find(reported_.begin(), reported_.end(), seam) != reported_.end()) return;
    reported_.emplace_back(seam);
    log::Warning(std::string("Painting: '") + seam + "' is not connected; nothing done");
}

std::optional<GameModes> PaintSeams::CurrentMode() const {
    if (currentMode) return currentMode();
    Unwired("spawn manager: current mode");
    return std::nullopt;
}

PaintedToyRecord PaintSeams::CurrentToy() const {
    if (currentToy) return currentToy();
    Unwired("spawn manager: current toy");
    // MaterialData is null in this record, so a caller has to test it before adding a line.
    return {};
}

void PaintSeams::SetSaveIfModified() const {
    if (setSaveIfModified) return setSaveIfModified();
    Unwired("spawn manager: save if modified");
}

void PaintSeams::AskForToyName() const {
    if (askForToyName) return askForToyName();
    Unwired("spawn manager: toy name field");
}

bool PaintSeams::LowestResQuality() const {
    if (lowestResQuality) return lowestResQuality();
    Unwired("graphics sampler: lowest quality");
    return false;
}

bool PaintSeams::HowToPaintShown() const {
    if (howToPaintShown) return howToPaintShown();
    Unwired("tutorial: how-to-paint shown");
    return true;
}

void PaintSeams::HidePlayAfterPaint() const {
    if (hidePlayAfterPaint) return hidePlayAfterPaint();
    Unwired("tutorial: hide play-after-paint");
}

glm::vec4 PaintSeams::ChosenPaintCol() const {
    if (chosenPaintCol) return chosenPaintCol();
    Unwired("themer: brush colour");
    return glm::vec4(1.0f);
}

void PaintSeams::SetColorOfBrush(const Image& ColorIcon) const {
    if (setColorOfBrush) return setColorOfBrush(ColorIcon);
    Unwired("themer: set brush colour");
}

void PaintSeams::SetPaletteToBeRewarded(int id) const {
    if (setPaletteToBeRewarded) return setPaletteToBeRewarded(id);
    Unwired("advertising manager: palette to reward");
}

}  // namespace bw
