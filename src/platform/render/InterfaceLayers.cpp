/*
 * Hands out pooled draw lists for one frame and finds them again by camera address. Clear only
 * resets the count, so a list keeps its old contents until ForCamera takes it again.
 */
#include "platform/render/InterfaceLayers.h"

#include <algorithm>

namespace bw {

DrawList2D& InterfaceLayers::ForCamera(const Camera& camera, float planeDistance) {
    // Each layer is allocated separately, so references returned earlier survive the vector
    // growing.
    if (used_ == layers_.size()) layers_.push_back(std::make_unique<CameraLayer>());
    CameraLayer& layer = *layers_[used_++];
    layer.camera = &camera;
    layer.planeDistance = planeDistance;
    layer.list.Clear();
    return layer.list;
}

std::vector<const InterfaceLayers::CameraLayer*> InterfaceLayers::Of(const Camera& camera) const {
    std::vector<const CameraLayer*> found;
    for (size_t i = 0; i < used_; ++i) {
        if (layers_[i]->camera == &camera) found.push_back(layers_[i].get());
    }
    // Stability keeps request order at equal distances.
    std::stable_sort(found.begin(), found.end(),
                     [](const CameraLayer* a, const CameraLayer* b) { return a->planeDistance > b->planeDistance; });
    return found;
}

void InterfaceLayers::Clear() {
    overlay_.Clear();
    used_ = 0;
}

}  // namespace bw
