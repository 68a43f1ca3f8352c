/*
 * Waits at start until the game controller reports its records loaded, then gives the palette
 * icons their saved lock flags. The other methods pass requests on to the painter and the soft
 * masks, and do nothing when these are not set.
 */
#include "customise/PaintScreen.h"

#include "core/GameController.h"
#include "customise/Painter.h"
#include "customise/PaletteMainIcon.h"
#include "interface/components/SetChildSoftMasks.h"

namespace bw {

void PaintScreen::Start() { StartRoutine(ShowLocksOnceLoaded()); }

Routine PaintScreen::ShowLocksOnceLoaded() {
    // A named awaitable: a temporary one holding a lambda is freed twice by GCC 12's coroutines.
    const WaitUntil loaded{[this] { return GC && GC->RecordsLoaded(); }};
    co_await loaded;
    UpdatePalettesUI();
}

void PaintScreen::SelectPaletteInView() {
    if (PaintMgr) PaintMgr->UpdateSelectPalette();
}

void PaintScreen::UpdatePalettesUI() {
    const auto& unlocks = GameController::UnlocksData_Current;
    if (!unlocks) return;
    // Stops at the shorter list: with 18 icons and 17 flags, the last icon keeps the state it had.
    for (size_t i = 0; i < Palettes.size() && i < unlocks->Palette_Unlocks.size(); ++i) {
        if (Palettes[i]) Palettes[i]->CheckUnlock(unlocks->Palette_Unlocks[i]);
    }
}

void PaintScreen::SetPaletteSoftMasks(bool enabled) {
    if (ColPaletteSoftMasks) ColPaletteSoftMasks->SetSoftMasks(enabled);
}

}  // namespace bw
