#pragma once
#include <cstddef>

#include <glm/glm.hpp>

namespace bw {

// The unpainted colour of slot `slot` of toy `toyIndex`: soft pastels, each toy starting at a different one so
// that a shelf of toys is not all one colour. Models, materials and pictures all show it.
glm::vec4 ToyStockColor(int toyIndex, size_t slot);

}  // namespace bw
