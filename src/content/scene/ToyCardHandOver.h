#pragma once
#include <future>
#include <vector>

#include "core/GameModes.h"
#include "core/links/ToyCards.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Image;

// The toy cards reach what shows them as the painters finish them, so that the start waits for none of
// them: each card has one sprite from the start, clear until it takes the painted picture (an image of a
// card not painted yet shows its frame alone). A headless run, whose clock is simulated, waits for a card
// the moment an image of it is on screen, so that it pictures the same every time; a gift waits for its
// cards.
class ToyCardHandOver : public Cloneable<ToyCardHandOver>, public ToyCards {
public:
    // The cards being painted, as Pictures::PaintToyCardsAhead gives them.
    void Expect(std::vector<std::shared_future<SpritePtr>> painting);
    // The card's sprite, whose picture arrives with the card.
    SpritePtr Card(GameModes mode, int identifier);
    // `image` shows the card's sprite: a headless run waits for the card when the image is on screen.
    void Show(Image& image, GameModes mode, int identifier);
    void WaitForToyCards() override;

protected:
    void LateUpdate() override;

private:
    struct Arrival {
        std::shared_future<SpritePtr> painting;
        SpritePtr sprite;
        std::vector<Ref<Image>> images;
        bool arrived = false;
    };

    Arrival& Of(GameModes mode, int identifier);
    static void HandOver(Arrival& card);
    static bool OnScreen(const Arrival& card);

    std::vector<Arrival> cards_;  // in mode order, kToysPerMode a mode
};

}  // namespace bw
