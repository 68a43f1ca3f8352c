#pragma once
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace bw {

// A texture drawn in a rectangle; uvRect picks the part of the texture (0..1).
class RawImage : public Cloneable<RawImage, Graphic> {
public:
    TexturePtr texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace bw
