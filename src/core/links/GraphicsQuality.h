#pragma once

namespace bw {

// How much the machine can draw, as the menus and the material processor ask for it.
class GraphicsQuality {
public:
    // The lowest stage is in force: low-quality models, materials and time steps are chosen.
    bool LowestResQuality = false;

    // Shadows in the gallery's menus: cheap ones where the machine is slow.
    virtual void CheckForLowShadows(bool enable) = 0;

protected:
    ~GraphicsQuality() = default;
};

}  // namespace bw
