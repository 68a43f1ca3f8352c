/*
 * Counts a layer's cells that still exist; an empty layer gives 0.
 */
#include "cutting/yStage.h"

#include <algorithm>

namespace bw {

int yStage::GetCurrentActive() const {
    return static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [](const Ref<GameObject>& c) { return bool(c); }));
}

}  // namespace bw
