#pragma once
#include <vector>

#include "core/links/Menus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class CanvasGroup;
class GameController;
class PaletteMainIcon;
class Painter;
class SetChildSoftMasks;
class Text;

// The palettes of the paint screen as the game controller keeps them: the icons by palette identifier, the
// painter, the locked-palette box and its price, and the two palette operations. Shows the saved lock
// states once the records are loaded.
class PaintScreen : public Cloneable<PaintScreen>, public PaletteMenu {
public:
    Ref<GameController> GC;
    std::vector<Ref<PaletteMainIcon>> Palettes;  // index = palette identifier
    Ref<Painter> PaintMgr;
    Ref<CanvasGroup> LOCKEDPALETTE;
    Ref<Text> BuyBtnCostTxt_Palette;
    Ref<SetChildSoftMasks> ColPaletteSoftMasks;

    // Every icon in its saved lock state; icons and flags are matched by position.
    void UpdatePalettesUI() override;
    void SelectPaletteInView() override;
    void SetPaletteSoftMasks(bool enabled) override;

protected:
    void Start() override;

private:
    Routine ShowLocksOnceLoaded();
};

}  // namespace bw
