#include <array>

#include "content/pictures/PicturePainters.h"
#include "content/pictures/RewardCard.h"
#include "content/pictures/ToyArt.h"

namespace bw {
namespace {

struct Backdrop {
    uint32_t top;
    uint32_t bottom;
};

// A backdrop colour family per game mode, in GameModes order.
constexpr std::array<Backdrop, kGameModeCount> kBackdrops = {{
    {0xFFE3F1, 0xE9D9FF},  // soap
    {0xFFF1DC, 0xFFD9C2},  // kinetic sand
    {0xDDFBEF, 0xC9F0FF},  // slime
    {0xE3F4FF, 0xD9E4FF},  // glass and ceramic
    {0xFFF7C9, 0xFFE0E9},  // plastic
}};

}  // namespace

void PaintToyCard(GameModes mode, int identifier, PictureCanvas& canvas) {
    const Backdrop backdrop = kBackdrops[static_cast<size_t>(mode)];
    PaintCardBackground(canvas, backdrop.top, backdrop.bottom);
    const ToyPortrait toy(mode, identifier);
    const ToyLook look(toy.Plush() ? ToyLook::Surface::Plush : ToyLook::SurfaceFor(mode, toy.Identifier()),
                       0x70Au + static_cast<uint32_t>(mode) * 97u + static_cast<uint32_t>(identifier) * 13u);
    // The toy is drawn a little smaller than the card so its shadow and finish stay inside.
    PictureCanvas toyCanvas(kRewardCardSize, kRewardCardSize);
    const Shape silhouette = PaintToySubject(toy, look, toyCanvas);
    look.Finish(toyCanvas, silhouette, toy.Main());
    const float inset = kRewardCardSize * 0.09f;
    canvas.Draw(toyCanvas, glm::vec2(inset), glm::vec2(kRewardCardSize - 2.0f * inset));
    PaintCardRim(canvas);
}

}  // namespace bw
