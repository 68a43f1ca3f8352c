/*
 * Feeds the guide line's material a wrapped clock each frame and switches its colour on request.
 */
#include "cutting/ProjectorLineAnimator.h"

#include <cmath>

#include "core/StringConstants.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"

namespace bw {
namespace {

constexpr const char* kColorProperty = StringConstants::MatColorPropStr;

}  // namespace

void ProjectorLineAnimator::LateUpdate() {
    if (!Projectr) return;
    // At 45 s the material gets 5; an unwrapped time would lose float precision as it grows.
    Projectr->InstanceMaterial().SetFloat(StringConstants::GameTimeKey,
                                          static_cast<float>(std::fmod(Time::time, kTimeWrapSeconds)));
}

void ProjectorLineAnimator::AvoidCrossSectionStretchedLines(bool EnableFix) {
    if (!Projectr) return;
    Projectr->InstanceMaterial().SetColor(kColorProperty, EnableFix ? CSFixCol : LineCol);
}

}  // namespace bw
