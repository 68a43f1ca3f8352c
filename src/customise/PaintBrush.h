#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Image;
class ToyMaterialProcessor;

// The paint screen's brush: the colour of the last colour button chosen, handed to the material processor.
class PaintBrush : public Cloneable<PaintBrush> {
public:
    glm::vec4 ChosenPaintCol{1.0f};
    Ref<ToyMaterialProcessor> MatProc;

    void SetColorOfBrush(const Image& ColorIcon);
    // The special material a special palette's button chooses.
    void SetSpecialMatIndex(int SpIndex);
};

}  // namespace bw
