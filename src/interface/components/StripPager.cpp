/*
 * Works out arrows and dots each late update from the strip's nearest page, so no page number is
 * stored here. The arrow actions step from that same page.
 */
#include "interface/components/StripPager.h"

#include "core/MyUtils.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace bw {
namespace {

void ShowWhen(const Ref<CanvasGroup>& group, bool show) {
    if (!group) return;
    const bool shown = group->alpha() > 0.0f;
    // The group's own alpha records whether it is shown, so the enable and disable calls are made
    // only on a change.
    if (show == shown) return;
    if (show) {
        MyUtils::EnableCG(group.Get());
    } else {
        MyUtils::DisableCG(group.Get());
    }
}

}  // namespace

void StripPager::GoPrevious() {
    if (Strip) Strip->SnapTo(Strip->NearestPage() - 1);
}

void StripPager::GoNext() {
    if (Strip) Strip->SnapTo(Strip->NearestPage() + 1);
}

void StripPager::LateUpdate() {
    if (!Strip) return;
    // The page the strip is nearest to, also while a finger drags it.
    const int page = Strip->NearestPage();
    ShowWhen(Previous, page > 0);
    // With 3 pages the last index is 2, so Next hides there; with a single page both arrows hide.
    ShowWhen(Next, page < Strip->PageCount() - 1);
    for (size_t i = 0; i < Dots.size(); ++i) {
        if (Dots[i]) Dots[i]->color = static_cast<int>(i) == page ? CurrentDotColor : DotColor;
    }
}

}  // namespace bw
