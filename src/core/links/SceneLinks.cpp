/*
 * Lets every link owner in the scene report into one shared collector, then logs each unbound link
 * before the single assertion, so that one run names them all instead of stopping at the first.
 */
#include "core/links/SceneLinks.h"

#include "core/links/Link.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace bw {

std::vector<std::string> UnboundLinks(const Scene& scene) {
    LinkCheck check;
    for (const HasLinks* owner : scene.FindObjectsOfType<HasLinks>(true)) owner->ListLinks(check);
    return check.Missing();
}

void CheckSceneLinks(const Scene& scene) {
    const std::vector<std::string> missing = UnboundLinks(scene);
    for (const std::string& link : missing) log::Error("Scene '" + scene.name() + "': link " + link + " is not bound");
    BW_ASSERT(missing.empty(), "the scene builder must bind every link");
}

}  // namespace bw
