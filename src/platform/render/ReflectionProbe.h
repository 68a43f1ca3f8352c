#pragma once
#include <cstdint>

#include "platform/scene/Component.h"

namespace bw {

enum class ReflectionProbeRefresh { EveryFrame, ViaScripting };

// Captures the scene around its position into a cube map that lit surfaces mirror instead of the plain
// sky gradient: a knife shows the table and the sky it stands in. The renderer draws a capture at the
// start of the next frame it draws after RenderProbe asked for one (or every frame with EveryFrame), and
// lit surfaces use the first enabled probe of the scene once it holds a capture.
class ReflectionProbe : public Cloneable<ReflectionProbe> {
public:
    ReflectionProbeRefresh refreshMode = ReflectionProbeRefresh::ViaScripting;
    int resolution = 64;  // pixels per cube face
    uint32_t cullingMask = 0xFFFFFFFFu;
    float nearClipPlane = 0.05f;
    float farClipPlane = 100.0f;
    float intensity = 1.0f;  // times the scene's reflection intensity

    // Asks for a capture in the next frame drawn; asks made before it is drawn come to one capture.
    void RenderProbe() { ++requests_; }
    int requestCount() const { return requests_; }
    bool CapturePending() const { return refreshMode == ReflectionProbeRefresh::EveryFrame || drawn_ < requests_; }
    // The renderer has drawn what was asked for.
    void MarkCaptured() { drawn_ = requests_; }

    // The first enabled probe of the scene, or null.
    static ReflectionProbe* Active(const Scene& scene);

private:
    int requests_ = 0;
    int drawn_ = 0;
};

}  // namespace bw
