#pragma once
#include <glm/glm.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

// How a smaller picture is stretched onto the screen. Stretching only magnifies, so trilinear draws
// as bilinear.
enum class FilterMode { Point, Bilinear, Trilinear };

// On the camera whose picture it scales: the renderer draws that camera into an off-screen picture of
// the screen's size divided by `factor` (integer division), then stretches it onto the screen. The
// screen effects of QualitySettings (ambient occlusion, post effects) are applied in that stretch.
class LowerResCameraRTX : public Cloneable<LowerResCameraRTX> {
public:
    // Taken from the component's own object when it wakes.
    Ref<Camera> Cam;
    int factor = 2;
    FilterMode filterMode = FilterMode::Trilinear;

    // The picture size for a screen (or frame) of this size; never below one pixel.
    glm::ivec2 PictureSize(glm::ivec2 screen) const;
    // The enabled scaler on this camera's object, or null.
    static const LowerResCameraRTX* Of(const Camera& camera);

protected:
    void Awake() override;
};

}  // namespace bw
