#pragma once
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace bw {

// The cells of one soap layer.
struct yStage {
    std::vector<Ref<GameObject>> cells;

    void Add(GameObject* cell) { cells.emplace_back(cell); }
    // Entries that still refer to an existing cell.
    int GetCurrentActive() const;
};

}  // namespace bw
