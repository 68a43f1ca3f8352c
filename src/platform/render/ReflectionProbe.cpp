/*
 * Picks the front entry of the scene's list of active probes, so that list's order decides between
 * several.
 */
#include "platform/render/ReflectionProbe.h"

#include "platform/scene/Scene.h"

namespace bw {

ReflectionProbe* ReflectionProbe::Active(const Scene& scene) {
    const std::vector<ReflectionProbe*>& probes = scene.ActiveComponentsOf<ReflectionProbe>();
    return probes.empty() ? nullptr : probes.front();
}

}  // namespace bw
