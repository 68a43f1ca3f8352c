/*
 * Looks up a gift's picture by identifier, giving null when there is none.
 */
#include "core/links/GiftDisplays.h"

namespace bw {

TexturePtr GiftPictures::At(int identifier) const {
    if (identifier < 0) return nullptr;
    const auto index = static_cast<size_t>(identifier);
    // When set, `sprites` alone decides; a missing entry does not fall back to `textures`.
    if (sprites) return index < sprites->size() && (*sprites)[index] ? (*sprites)[index]->texture : nullptr;
    if (textures) return index < textures->size() ? (*textures)[index] : nullptr;
    return nullptr;
}

}  // namespace bw
