#include "platform/render/ReflectionProbe.h"

#include "platform/scene/Scene.h"

namespace bw {

ReflectionProbe* ReflectionProbe::Active(const Scene& scene) {
    for (ReflectionProbe* probe : scene.FindObjectsOfType<ReflectionProbe>()) {
        if (probe->enabled()) return probe;
    }
    return nullptr;
}

}  // namespace bw
