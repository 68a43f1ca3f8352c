/*
 * Picks one of six fixed pastels by adding the slot to the toy index and wrapping.
 */
#include "content/models/ToyStockColor.h"

#include <algorithm>
#include <iterator>

namespace bw {

glm::vec4 ToyStockColor(int toyIndex, size_t slot) {
    static constexpr glm::vec4 kColors[] = {{1.00f, 0.72f, 0.78f, 1.0f}, {0.62f, 0.85f, 1.00f, 1.0f},
                                            {1.00f, 0.90f, 0.55f, 1.0f}, {0.70f, 0.92f, 0.74f, 1.0f},
                                            {0.82f, 0.72f, 1.00f, 1.0f}, {1.00f, 0.80f, 0.60f, 1.0f}};
    // A negative index counts as 0; toy 4, slot 3 gives 7 % 6 = 1.
    return kColors[(slot + static_cast<size_t>(std::max(toyIndex, 0))) % std::size(kColors)];
}

}  // namespace bw
