/*
 * Swaps the clear picture of each toy card for the painted one by writing into the sprite that the
 * images already share. Expect makes one entry per card and has to run before Card or Show. From
 * then on LateUpdate polls the painters each frame, while WaitForToyCards blocks until the
 * remaining cards are done. Both finish a card through HandOver, whose arrived flag keeps it from
 * being taken twice.
 */
#include "content/scene/ToyCardHandOver.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Application.h"
#include "platform/core/Assert.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace bw {

// Call this before the first LateUpdate: an empty list counts as fully arrived and disables the
// component, and nothing here enables it again.
void ToyCardHandOver::Expect(std::vector<std::shared_future<SpritePtr>> painting) {
    BW_ASSERT(painting.size() == static_cast<size_t>(kGameModeCount * kToysPerMode), "a card for every toy");
    // One clear pixel, square as the cards are, so that an image fits it as it will fit the card.
    auto clear = std::make_shared<Texture>();
    clear->Resize(1, 1);
    cards_.clear();
    for (std::shared_future<SpritePtr>& card : painting) {
        // Each card needs a Sprite of its own because HandOver overwrites it. The clear texture
        // can be shared, since only the sprite's pointer to it is replaced.
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = clear;
        sprite->rect = {0.0f, 0.0f, 1.0f, 1.0f};
        cards_.push_back({std::move(card), std::move(sprite), {}});
    }
}

ToyCardHandOver::Arrival& ToyCardHandOver::Of(GameModes mode, int identifier) {
    const int m = static_cast<int>(mode);
    BW_ASSERT(m >= 0 && m < kGameModeCount && identifier >= 0 && identifier < kToysPerMode && !cards_.empty(),
              "a toy card of a stock toy, once the cards are expected");
    // With 12 toys a mode, mode 2 and identifier 3 give entry 2 * 12 + 3 = 27. The reference holds
    // until Expect refills the list.
    return cards_[static_cast<size_t>(m * kToysPerMode + identifier)];
}

SpritePtr ToyCardHandOver::Card(GameModes mode, int identifier) { return Of(mode, identifier).sprite; }

void ToyCardHandOver::Show(Image& image, GameModes mode, int identifier) {
    Arrival& card = Of(mode, identifier);
    image.sprite = card.sprite;
    card.images.emplace_back(&image);
}

void ToyCardHandOver::WaitForToyCards() {
    for (Arrival& card : cards_) {
        if (!card.arrived) HandOver(card);
    }
}

void ToyCardHandOver::LateUpdate() {
    for (Arrival& card : cards_) {
        if (card.arrived) continue;
        // A wait of zero seconds only asks whether the painter is done and does not hold up the
        // frame.
        const bool painted = card.painting.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (painted || (Application::headless && OnScreen(card))) HandOver(card);
    }
    // Once the last card has arrived there is nothing left to poll, so the component switches
    // itself off.
    if (std::all_of(cards_.begin(), cards_.end(), [](const Arrival& card) { return card.arrived; })) SetEnabled(false);
}

void ToyCardHandOver::HandOver(Arrival& card) {
    // get() blocks until the painter is done. The picture is copied into the existing sprite, not
    // put in its place, because images hold a pointer to that sprite. A null result leaves the
    // card clear, yet it still counts as arrived.
    if (const SpritePtr painted = card.painting.get()) *card.sprite = *painted;
    card.arrived = true;
}

bool ToyCardHandOver::OnScreen(const Arrival& card) {
    return std::any_of(card.images.begin(), card.images.end(), [](const Ref<Image>& image) {
        // An image can be active and still unseen inside a faded-out CanvasGroup, so the group
        // alpha is checked too. The Ref is tested first because the image may be gone.
        return image && image->enabled() && image->gameObject().activeInHierarchy() &&
               CanvasGroup::GroupAlpha(image->gameObject()) > 0.0f;
    });
}

}  // namespace bw
