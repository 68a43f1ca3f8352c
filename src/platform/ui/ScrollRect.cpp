/*
 * Turns drags, wheel steps and page requests into changes of the content's anchoredPosition. The
 * handlers react at once, while LateUpdate measures the drag's speed, advances a page glide, or
 * lets the content coast and pull back. A release hands the measured velocity_ to ReleasePage or
 * Settle. Bounds are compared in canvas units, then divided by the scale of the content's parent,
 * because anchoredPosition is in that parent's units.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"

namespace bw {
namespace {

constexpr float kSettleDistance = 0.1f;  // canvas units; the pull back ends here instead of creeping

// Softens a pull past the edge: the result keeps the sign, grows ever more slowly and stays below
// the view size. For 100 past the edge of a 1000 view, 1 - 1 / 1.055 is about 0.052, so about 52
// is shown.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped approach to target that takes about smoothTime seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    const float omega = 2.0f / std::max(0.0001f, smoothTime);
    const float x = omega * dt;
    // Approximates exp(-x). With smoothTime 0.1 and dt 1/60, x is 0.33 and decay about 0.72. A dt
    // of 0 leaves position and speed as they are.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    return target + (change + temp) * decay;
}

float SmoothStep01(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

Rect ScrollRect::ViewRect() const {
    if (viewport) return viewport->CanvasRect();
    const auto* own = dynamic_cast<const RectTransform*>(&transform());
    return own ? own->CanvasRect() : Rect{};
}

glm::vec2 ScrollRect::ContentUnitScale() const {
    const auto* parent = content ? dynamic_cast<const RectTransform*>(content->parent()) : nullptr;
    const glm::vec2 s = parent ? parent->WorldScale() : glm::vec2(1.0f);
    // A zero scale becomes 1 because callers divide by this.
    return {s.x == 0.0f ? 1.0f : s.x, s.y == 0.0f ? 1.0f : s.y};
}

glm::vec2 ScrollRect::PointerInCanvas(glm::vec2 screen) const {
    const Canvas* root = Canvas::RootOf(gameObject());
    return root ? root->ScreenToCanvas(screen) : screen;
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    if (!content || movementType == ScrollMovement::Unrestricted) return glm::vec2(0.0f);
    const Rect view = ViewRect();
    const Rect box = content->CanvasRect();
    const glm::vec2 scale = ContentUnitScale();
    glm::vec2 lo = box.min() + delta * scale;
    glm::vec2 hi = box.max() + delta * scale;
    // Content smaller than the view is treated as view-sized around its pivot.
    const glm::vec2 excess = glm::max(view.size() - box.size(), glm::vec2(0.0f));
    // The padding follows the pivot: a view of 500 and content of 300 leave 200, which a pivot of
    // 1 puts wholly on the low side, so the high edges line up.
    lo -= excess * content->pivot;
    hi += excess * (glm::vec2(1.0f) - content->pivot);
    glm::vec2 offset(0.0f);
    for (int i = 0; i < 2; ++i) {
        if (lo[i] > view.min()[i])
            offset[i] = view.min()[i] - lo[i];
        else if (hi[i] < view.max()[i])
            offset[i] = view.max()[i] - hi[i];
    }
    return offset / scale * AxisMask();
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    const glm::vec2 mask = AxisMask();
    content->anchoredPosition = position * mask + content->anchoredPosition * (glm::vec2(1.0f) - mask);
}

int ScrollRect::PageCount() const {
    if (!content) return 0;
    int n = 0;
    for (const Transform* child : content->Children()) n += child->gameObject().activeSelf() ? 1 : 0;
    return n;
}

glm::vec2 ScrollRect::PageTarget(int page) const {
    int index = 0;
    for (const Transform* child : content->Children()) {
        if (!child->gameObject().activeSelf()) continue;
        // Counts active children only, as PageCount does, so the indices agree.
        if (index++ != page) continue;
        const auto* rect = dynamic_cast<const RectTransform*>(child);
        if (!rect) break;
        // A page centred at 1620 in a view centred at 540 needs a shift of -1080, or -540 under a
        // parent scaled by 2.
        const glm::vec2 shift = (ViewRect().center() - rect->CanvasRect().center()) / ContentUnitScale();
        return content->anchoredPosition + shift * AxisMask();
    }
    return content->anchoredPosition;
}

int ScrollRect::NearestPage() const {
    int best = -1;
    float bestDistance = 0.0f;
    const int pages = PageCount();
    for (int i = 0; i < pages; ++i) {
        const float d = glm::length(PageTarget(i) - content->anchoredPosition);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

int ScrollRect::ReleasePage() const {
    const int nearest = NearestPage();
    const float speed = horizontal ? velocity_.x : velocity_.y;
    // A flick turns the page only while the starting page is still nearest; after a longer drag,
    // nearest has already moved and one more step would skip a page. At the default 800, a
    // horizontal speed of -1000 goes from page 1 to 2, and -500 stays.
    if (nearest != dragStartPage_ || std::abs(speed) < flickSpeed) return nearest;
    // Content moving towards negative x (or positive y, scrolling down) brings the next page in.
    const bool forward = horizontal ? speed < 0.0f : speed > 0.0f;
    return std::clamp(nearest + (forward ? 1 : -1), 0, PageCount() - 1);
}

void ScrollRect::SnapTo(int page) {
    const int pages = PageCount();
    if (!content || pages == 0) {
        log::Warning("ScrollRect::SnapTo: \"" + gameObject().name + "\" has no pages");
        return;
    }
    page = std::clamp(page, 0, pages - 1);
    snapFrom_ = content->anchoredPosition;
    snapTo_ = PageTarget(page);
    snapProgress_ = 0.0f;
    snappingNow_ = true;
    velocity_ = glm::vec2(0.0f);
    // The glide is fully set up before listeners run, so one that calls SnapTo again replaces it.
    // Snapping to the current page glides without an event.
    if (page != currentPage_) {
        currentPage_ = page;
        onPageChanged.Invoke(page);
    }
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!content || !IsActiveAndEnabled()) return;
    dragging_ = true;
    snappingNow_ = false;
    velocity_ = glm::vec2(0.0f);
    pointerStart_ = PointerInCanvas(data.position);
    contentStart_ = content->anchoredPosition;
    previousPosition_ = contentStart_;
    dragStartPage_ = currentPage_;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!dragging_ || !content) return;
    const glm::vec2 pointerDelta = (PointerInCanvas(data.position) - pointerStart_) / ContentUnitScale();
    glm::vec2 position = contentStart_ + pointerDelta * AxisMask();
    // CalculateOffset expects a move from where the content is now, not from where the drag began.
    // Adding the offset puts the content on the edge, and Elastic then gives part of the overshoot
    // back.
    const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        const glm::vec2 viewSize = ViewRect().size();
        for (int i = 0; i < 2; ++i) {
            if (offset[i] != 0.0f) position[i] -= RubberDelta(offset[i], viewSize[i]);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    if (snapping && PageCount() > 0) SnapTo(ReleasePage());
}

void ScrollRect::OnScroll(const PointerEventData& data) {
    if (!content || dragging_) return;
    // Turning the wheel away from the player shows what lies above or before, as a drag down or to the
    // right does; a tilt to the right shows what lies to the right.
    const glm::vec2 wheel = data.scrollDelta;
    const float towardsStart = wheel.y != 0.0f ? wheel.y : -wheel.x;
    if (snapping && PageCount() > 0) {
        // Only the sign counts, so a wheel value of 3 still moves one page; SnapTo clamps at the
        // ends.
        if (towardsStart != 0.0f) SnapTo(currentPage_ + (towardsStart > 0.0f ? -1 : 1));
        return;
    }
    const glm::vec2 delta = horizontal && !vertical ? glm::vec2(towardsStart, 0.0f) : glm::vec2(-wheel.x, -wheel.y);
    snappingNow_ = false;
    velocity_ = glm::vec2(0.0f);
    glm::vec2 position = content->anchoredPosition + delta * scrollSensitivity * AxisMask();
    position += CalculateOffset(position - content->anchoredPosition);
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime;
    if (dragging_) {
        // The blend weight is about 0.17 at 60 frames per second and 1 from 0.1 s up. A finger
        // held still lets the speed fade, so its release does not throw the content.
        if (dt > 0.0f)
            velocity_ =
                glm::mix(velocity_, (content->anchoredPosition - previousPosition_) / dt, std::min(1.0f, dt * 10.0f));
    } else if (snappingNow_) {
        snapProgress_ = snapSeconds > 0.0f ? snapProgress_ + dt / snapSeconds : 1.0f;
        content->anchoredPosition = glm::mix(snapFrom_, snapTo_, SmoothStep01(snapProgress_));
        snappingNow_ = snapProgress_ < 1.0f;
    } else {
        Settle(dt);
    }
    previousPosition_ = content->anchoredPosition;
}

void ScrollRect::Settle(float dt) {
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    glm::vec2 position = content->anchoredPosition;
    for (int i = 0; i < 2; ++i) {
        if (movementType == ScrollMovement::Elastic && offset[i] != 0.0f) {
            const bool close = std::abs(offset[i]) < kSettleDistance;
            // SmoothDamp carries on from the coasting speed, so content that runs over the edge
            // slows and returns without a jump.
            position[i] = close ? position[i] + offset[i]
                                : SmoothDamp(position[i], position[i] + offset[i], velocity_[i], elasticity, dt);
            if (close) velocity_[i] = 0.0f;
        } else if (inertia) {
            // Raising to dt makes the loss independent of frame rate: at 0.135, a speed of 1000
            // falls to 135 after one second.
            velocity_[i] *= std::pow(decelerationRate, dt);
            if (std::abs(velocity_[i]) < 1.0f) velocity_[i] = 0.0f;
            position[i] += velocity_[i] * dt;
        } else {
            velocity_[i] = 0.0f;
        }
    }
    if (movementType == ScrollMovement::Clamped) position += CalculateOffset(position - content->anchoredPosition);
    SetContentPosition(position);
}

}  // namespace bw
