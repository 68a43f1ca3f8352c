#pragma once
#include "content/models/ToyModel.h"

namespace bw {

// Each model built from its shape; an index outside its list is clamped to it.
ToyModel BuildToyModel(GameModes mode, int index);
KnifeModel BuildKnifeModel(int index);
TableModel BuildTableModel(int index);

}  // namespace bw
