#pragma once
#include "platform/render/ImageFill.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace bw {

enum class ImageType { Simple, Sliced, Filled };

// A sprite in a rectangle: stretched, nine-sliced, or partly filled.
class Image : public Cloneable<Image, Graphic> {
public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0 left/bottom/top-for-radial, 1 right/top, as the method reads it
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

private:
    float fillAmount_ = 1.0f;
};

}  // namespace bw
