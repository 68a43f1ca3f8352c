#pragma once

namespace bw {

// The menus that show the loaded records, refreshed when the records arrive and after an unlock. The toy
// shelf implements it for the default-toy menu and the gallery.
class ToyMenus {
public:
    virtual void UpdateDefaultToyMenu() = 0;
    virtual void UpdateALLGalleryUI() = 0;

protected:
    ~ToyMenus() = default;
};

// The paint screen's palettes. The paint screen implements it.
class PaletteMenu {
public:
    // Shows each palette locked or open as the unlock record says.
    virtual void UpdatePalettesUI() = 0;
    // Makes the palette in view, and its chosen colour, the brush's when the palette is open.
    virtual void SelectPaletteInView() = 0;
    // The soft edges of the colour strip, on while the paint screen is open.
    virtual void SetPaletteSoftMasks(bool enabled) = 0;

protected:
    ~PaletteMenu() = default;
};

}  // namespace bw
