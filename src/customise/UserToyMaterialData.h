#pragma once
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "customise/MaterialType.h"

namespace bw {

// One painted material slot of a saved toy, parsed from its line ("Body@FF8000FF@3@-1").
class UserToyMaterialData {
public:
    std::string matName;
    glm::vec4 color{0.0f};  // RGBA in [0, 1], k / 255 per channel once read from a line
    MaterialType MatType = MaterialType::StockMaterial;
    int SpMatIndex = -1;  // -1: no special material

    // Fills this record from Line and returns true; a line that cannot be read leaves the record as it was,
    // returns false and says why in `why` when given.
    bool DataGroup(std::string_view Line, std::string* why = nullptr);
};

}  // namespace bw
