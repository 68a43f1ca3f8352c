/*
 * Drives one controller state at a time and writes its clip onto scene objects. Each Update scales
 * the frame time and hands it to Advance, which writes the sampled values, fires the events passed
 * and then takes at most one transition. Play, CrossFade, SetTrigger and SetBool run EnsureStarted
 * first, so the animator starts on whichever comes first. State time, event cursor and writing
 * flag are reset together whenever a state is entered, and a new way of entering one must do the
 * same.
 */
#include "platform/anim/Animator.h"

#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace bw {
namespace {

constexpr float kBeforeStart = -1.0f;  // event cursor of a state just entered, so events at 0 fire

}  // namespace

template <class T>
T* Animator::Need(GameObject& target, const char* what, const std::string& path) {
    T* c = target.GetComponent<T>();
    if (!c)
        WarnOnce(std::string(what) + ":" + path,
                 "animator on \"" + gameObject().name + "\": \"" + path + "\" has no " + what);
    return c;
}

// Enters nothing itself: the new default state starts at the next Update or the next call that
// runs EnsureStarted.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    bools_.clear();
    triggers_.clear();
    started_ = false;
    state_ = -1;
    targets_.clear();
}

void Animator::EnsureStarted() {
    if (started_ || !controller_) return;
    // Set even when no default state is found, so the warning is not repeated every frame; state_
    // then stays -1 and Update does nothing until a state is entered by name.
    started_ = true;
    state_ = -1;
    bools_ = controller_->Bools();
    const int initial = controller_->FindState(controller_->defaultState);
    if (initial < 0) {
        log::Warning("animator on \"" + gameObject().name + "\": no default state");
        return;
    }
    Enter(initial);
}

const AnimatorState* Animator::Current() const { return state_ >= 0 ? &controller_->State(state_) : nullptr; }

// Ends any cross-fade. While the animator is inactive nothing is written here, and the next
// Advance makes the first write. Events at time 0 wait for that Advance as well.
void Animator::Enter(int state) {
    state_ = state;
    stateTime_ = 0.0f;
    fadeFrom_.clear();
    eventCursor_ = kBeforeStart;
    writing_ = true;
    if (IsActiveAndEnabled()) Write(*Current(), 0.0f);
}

void Animator::Play(std::string_view state) {
    EnsureStarted();
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        log::Warning("animator on \"" + gameObject().name + "\": no state \"" + std::string(state) + "\"");
        return;
    }
    Enter(index);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    EnsureStarted();
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0 || seconds <= 0.0f) return Play(state);
    // Start poses are read from the objects before anything is written, so a fade begun halfway
    // through another continues from the pose reached.
    std::map<const PropertyTrack*, glm::vec4> from;
    for (const PropertyTrack& track : controller_->State(index).clip.tracks) {
        if (GameObject* target = Resolve(track.path)) {
            const glm::vec4 now = TransformValue(target->transform(), track.property);
            if (now.w == 0.0f) from[&track] = now;
        }
    }
    state_ = index;
    stateTime_ = 0.0f;
    eventCursor_ = kBeforeStart;
    writing_ = true;
    fadeFrom_ = std::move(from);
    fadeSeconds_ = seconds;
    fadeTime_ = 0.0f;
    // fadeTime_ is 0 here, so blended tracks are written with the pose they already have; the
    // others take the new state's first values at once.
    if (IsActiveAndEnabled()) Write(*Current(), 0.0f);
}

// w is 1 for a property that does not blend.
glm::vec4 Animator::TransformValue(const Transform& transform, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::LocalScale:
            return {transform.localScale, 0.0f};
        case AnimatedProperty::LocalPosition:
            return {transform.localPosition, 0.0f};
        case AnimatedProperty::LocalEulerAngles:
            return {transform.localEulerAngles(), 0.0f};
        // Alpha, colour, fill, active, anchored position and LocalRotationZ end up here, and
        // CrossFade records no start for them.
        default:
            return glm::vec4(1.0f);
    }
}

glm::vec4 Animator::Blended(const PropertyTrack& track, glm::vec4 value) const {
    if (fadeFrom_.empty() || fadeTime_ >= fadeSeconds_) return value;
    const auto it = fadeFrom_.find(&track);
    if (it == fadeFrom_.end()) return value;
    // With fadeSeconds_ 0.2 and fadeTime_ 0.05, a start of 1 and a sampled 2 give 1.25. The return
    // above keeps the factor below 1.
    return glm::mix(it->second, value, fadeTime_ / fadeSeconds_);
}

void Animator::SetTrigger(std::string_view name) {
    EnsureStarted();
    if (!controller_ || !controller_->HasTrigger(name)) {
        WarnOnce("trigger:" + std::string(name),
                 "animator on \"" + gameObject().name + "\": no trigger \"" + std::string(name) + "\"");
        return;
    }
    // Stays set until a transition that names it is taken, or until ResetTrigger, Rebind or
    // SetController drops it.
    triggers_.insert(std::string(name));
}

void Animator::ResetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }

void Animator::SetBool(std::string_view name, bool value) {
    // Starting replaces bools_ with the controller's initial values, so it must come before the
    // assignment below or the new value would be lost.
    EnsureStarted();
    if (!controller_ || !controller_->HasBool(name)) {
        WarnOnce("bool:" + std::string(name),
                 "animator on \"" + gameObject().name + "\": no bool \"" + std::string(name) + "\"");
        return;
    }
    bools_[std::string(name)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    const auto it = bools_.find(std::string(name));
    return it != bools_.end() && it->second;
}

void Animator::Rebind() {
    targets_.clear();
    triggers_.clear();
    started_ = false;
    EnsureStarted();
}

std::string_view Animator::CurrentStateName() const {
    const AnimatorState* s = Current();
    return s ? std::string_view(s->name) : std::string_view();
}

float Animator::NormalizedTime() const {
    const AnimatorState* s = Current();
    if (!s) return 0.0f;
    const float length = s->clip.Length();
    // A clip of length 0 counts as finished, so an exit time of 1 holds for it at once.
    return length > 0.0f ? stateTime_ / length : 1.0f;
}

void Animator::Update() {
    EnsureStarted();
    const AnimatorState* s = Current();
    if (!s) return;
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    Advance(dt * speed * s->speed);
}

void Animator::Advance(float dt) {
    const AnimatorState& s = *Current();
    const float length = s.clip.Length();
    // Not wrapped for loops, so an exit time of 2 on a looping state waits for two full passes;
    // only the sampling time below is wrapped.
    stateTime_ += dt;
    fadeTime_ += dt;
    // A cross-fading state keeps writing until its blend is done.
    if (!fadeFrom_.empty() && fadeTime_ <= fadeSeconds_ + dt) writing_ = true;
    // For a clip that has already ended, a fade of 0.25 s in steps of 0.1 still writes at
    // fadeTime_ 0.1, 0.2 and 0.3, the last one unblended, but not at 0.4, which is past 0.25 +
    // 0.1.
    if (writing_) {
        const bool ended = !s.clip.loop && stateTime_ >= length;
        // An ended clip is sampled at length itself, because fmod(length, length) is 0 and would
        // bring back the first values.
        const float sampleAt = ended ? length : (length > 0.0f ? std::fmod(stateTime_, length) : 0.0f);
        Write(s, sampleAt);
        writing_ = !ended;
    }
    FireEvents(s.clip, eventCursor_, stateTime_);
    eventCursor_ = stateTime_;
    // Looked up after the events, so a trigger set by a callback can take effect in the same
    // frame. Only the triggers of the transition taken are used up.
    if (const AnimatorTransition* t = FindTransition()) {
        for (const AnimatorCondition& c : t->conditions) {
            if (c.kind == AnimatorCondition::Kind::Trigger) triggers_.erase(c.parameter);
        }
        Enter(controller_->FindState(t->to));
    }
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    const float length = clip.Length();
    const auto fireBetween = [&](float lo, float hi) {
        for (const AnimationEvent& e : clip.events) {
            // Open below and closed above, so an event exactly on the boundary between two frames
            // fires once.
            if (e.time > lo && e.time <= hi && e.callback) e.callback(*this);
        }
    };
    if (!clip.loop || length <= 0.0f) {
        // With length 0 the first call goes from -1 to 0, which fires the events at 0; after that
        // the cursor is no longer below length.
        if (from < length) fireBetween(from, std::min(to, length));
        return;
    }
    const float passFrom = std::floor(std::max(from, 0.0f) / length);
    const float passTo = std::floor(to / length);
    // In a clip of 1 s, a step from 0.9 to 1.1 covers passes 0 and 1: it fires (0.9, 1] and then
    // (-1, 0.1], which includes an event at 0.
    const float localFrom = from < 0.0f ? kBeforeStart : from - passFrom * length;
    const float localTo = to - passTo * length;
    if (passFrom == passTo) return fireBetween(localFrom, localTo);
    fireBetween(localFrom, length);  // one wrap per frame at most is honoured
    fireBetween(kBeforeStart, localTo);
}

bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.hasExitTime && NormalizedTime() < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
        switch (c.kind) {
            case AnimatorCondition::Kind::Trigger:
                if (!GetTrigger(c.parameter)) return false;
                break;
            case AnimatorCondition::Kind::BoolTrue:
                if (!GetBool(c.parameter)) return false;
                break;
            case AnimatorCondition::Kind::BoolFalse:
                if (GetBool(c.parameter)) return false;
                break;
        }
    }
    // Advance passes the result of this same lookup to Enter, which cannot take the -1 of an
    // unknown name.
    return controller_->FindState(t.to) >= 0;
}

// Any-state transitions first, then those of the current state, each in the order added.
const AnimatorTransition* Animator::FindTransition() const {
    const std::string_view current = CurrentStateName();
    for (const AnimatorTransition& t : controller_->Transitions()) {
        // Without the self check, an any-state transition on a bool would re-enter its state every
        // frame while the bool holds, keeping it at time 0.
        if (t.from.empty() && (t.canTransitionToSelf || t.to != current) && Holds(t)) return &t;
    }
    for (const AnimatorTransition& t : controller_->Transitions()) {
        if (!t.from.empty() && t.from == current && Holds(t)) return &t;
    }
    return nullptr;
}

GameObject* Animator::Resolve(const std::string& path) {
    if (path.empty()) return &gameObject();
    // Failed lookups are cached as well, so a child added later under that path is found only
    // after Rebind or SetController.
    auto it = targets_.find(path);
    if (it == targets_.end()) {
        Transform* found = transform().Find(path);
        if (!found) WarnOnce("path:" + path, "animator on \"" + gameObject().name + "\": no child \"" + path + "\"");
        it = targets_.emplace(path, found ? &found->gameObject() : nullptr).first;
    }
    return it->second.Get();
}

void Animator::Write(const AnimatorState& state, float time) {
    for (const PropertyTrack& track : state.clip.tracks) {
        GameObject* target = Resolve(track.path);
        if (!target) continue;
        const glm::vec4 v = Blended(track, track.Sample(time));
        switch (track.property) {
            case AnimatedProperty::CanvasGroupAlpha:
                if (auto* g = Need<CanvasGroup>(*target, "CanvasGroup", track.path)) g->SetAlpha(v.x);
                break;
            case AnimatedProperty::LocalScale:
                target->transform().localScale = glm::vec3(v);
                break;
            case AnimatedProperty::AnchoredPosition:
                if (auto* r = dynamic_cast<RectTransform*>(&target->transform())) {
                    r->anchoredPosition = glm::vec2(v);
                } else {
                    WarnOnce("rect:" + track.path, "animator: \"" + target->name + "\" has no RectTransform");
                }
                break;
            case AnimatedProperty::LocalRotationZ:
                // Replaces the whole rotation, so a turn about x or y is not kept.
                target->transform().localRotation = glm::angleAxis(glm::radians(v.x), glm::vec3(0, 0, 1));
                break;
            case AnimatedProperty::GraphicColor:
                if (auto* g = Need<Graphic>(*target, "Graphic", track.path)) g->color = v;
                break;
            case AnimatedProperty::ImageFillAmount:
                if (auto* i = Need<Image>(*target, "Image", track.path)) i->SetFillAmount(v.x);
                break;
            case AnimatedProperty::GameObjectActive:
                target->SetActive(v.x > 0.5f);
                break;
            case AnimatedProperty::LocalPosition:
                target->transform().localPosition = glm::vec3(v);
                break;
            case AnimatedProperty::LocalEulerAngles:
                target->transform().SetLocalEulerAngles(glm::vec3(v));
                break;
        }
    }
}

void Animator::WarnOnce(const std::string& key, const std::string& line) {
    // The prefixes in the keys keep a trigger and a bool of the same name apart. Rebind and
    // SetController leave warned_ as it is.
    if (warned_.insert(key).second) log::Warning(line);
}

}  // namespace bw
