#pragma once
#include <string>
#include <vector>

#include "core/GameModes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class MeshRenderer;

// A toy's own record: its paintable renderers (the first one's object carries the main mesh) and the
// painted-material lines a saved toy brings along.
class ToyCurrentData : public Component {
public:
    std::vector<Ref<MeshRenderer>> Renderers;
    int IconIdentifier = 0;
    int ToyIdentifier = 0;
    GameModes ToyType = GameModes::Soap;
    std::vector<std::string> MaterialData;
};

}  // namespace bw
