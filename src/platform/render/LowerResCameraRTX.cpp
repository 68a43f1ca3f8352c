/*
 * Finds the enabled scaler on a camera's object and turns a screen size into the smaller picture
 * size.
 */
#include "platform/render/LowerResCameraRTX.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace bw {

void LowerResCameraRTX::Awake() {
    if (!Cam) Cam = GetComponent<Camera>();
}

glm::ivec2 LowerResCameraRTX::PictureSize(glm::ivec2 screen) const {
    const int divisor = std::max(factor, 1);
    // With factor 4, a 1920 x 2 screen gives 480 x 1, because 2 / 4 truncates to 0.
    return glm::max(screen / divisor, glm::ivec2(1));
}

const LowerResCameraRTX* LowerResCameraRTX::Of(const Camera& camera) {
    const auto* scaler = camera.GetComponent<LowerResCameraRTX>();
    return scaler && scaler->enabled() ? scaler : nullptr;
}

}  // namespace bw
