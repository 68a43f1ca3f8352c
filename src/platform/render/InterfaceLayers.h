#pragma once
#include <memory>
#include <vector>

#include "platform/render/DrawList2D.h"

namespace bw {

class Camera;

// The interface drawing of one frame: the overlay over everything the cameras drew, and the canvases that
// a camera draws itself, each at its plane distance in front of that camera (3D nearer than the plane
// hides it). Lists are kept between frames so that their storage is reused.
class InterfaceLayers {
public:
    struct CameraLayer {
        const Camera* camera = nullptr;
        float planeDistance = 0.0f;
        DrawList2D list;
    };

    DrawList2D& Overlay() { return overlay_; }
    const DrawList2D& Overlay() const { return overlay_; }
    // A list of its own for every canvas: canvases of one camera at one distance still draw in order.
    DrawList2D& ForCamera(const Camera& camera, float planeDistance);
    // The lists of one camera, farthest first, then in the order they were asked for.
    std::vector<const CameraLayer*> Of(const Camera& camera) const;
    void Clear();

private:
    DrawList2D overlay_;
    std::vector<std::unique_ptr<CameraLayer>> layers_;
    size_t used_ = 0;
};

}  // namespace bw
