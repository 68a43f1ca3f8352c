/*
 * Samples keyframe tracks and assembles clips. Sample relies on keys being in time order, which
 * AddTrack establishes by sorting; keys changed directly must be kept sorted. The Add calls return
 * the clip so that they can be chained.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <utility>

namespace bw {

glm::vec4 PropertyTrack::Sample(float time) const {
    if (keys.empty()) return glm::vec4(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key later than time; the two returns above ensure it is neither the first key nor
    // end(). Of several keys at one time the last becomes a, so the value jumps there.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float u = span > 0.0f ? (time - a.time) / span : 1.0f;
    const Ease ease = property == AnimatedProperty::GameObjectActive ? Ease::Step : a.ease;
    return glm::mix(a.value, b.value, Evaluate(ease, u));
}

// Events count too: a last key at 0.3 and an event at 0.5 give 0.5.
float AnimationClip::Length() const {
    if (length > 0.0f) return length;
    float end = 0.0f;
    for (const PropertyTrack& t : tracks) {
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    }
    for (const AnimationEvent& e : events) end = std::max(end, e.time);
    return end;
}

AnimationClip& AnimationClip::AddTrack(AnimatedProperty property, std::string path, std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    tracks.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::function<void(Animator&)> callback) {
    events.push_back({time, std::move(callback)});
    return *this;
}

}  // namespace bw
