/*
 * Carries a component through its lifecycle: Awake once, then OnEnable and OnDisable in turn as
 * its object's activity and its own flag change. SetEnabled, Activate and Deactivate share
 * enableCalled_, which keeps those two calls paired. Routines follow the object's activity, not
 * the enabled flag, so disabling a component leaves them running.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace bw {

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroying_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Enabling needs a rebuild, since the component must take its place in tree order; disabling
    // only removes an entry, which ComponentDisabled can do in the cached lists.
    if (gameObject_ && enabled) scene().MarkTreeChanged();
    if (gameObject_ && !enabled) scene().ComponentDisabled(*this);
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_) return;
    if (enabled && !enableCalled_) {
        // Set before the call, so a SetEnabled(false) made inside OnEnable still gets its
        // OnDisable.
        enableCalled_ = true;
        OnEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

void Component::Activate() {
    if (destroying_) return;
    if (!awoken_) {
        awoken_ = true;
        Awake();
    }
    // Checked after Awake, which may have disabled the component, deactivated the object or
    // already caused OnEnable through SetEnabled.
    if (enabled_ && !enableCalled_ && gameObject_->activeInHierarchy()) {
        enableCalled_ = true;
        OnEnable();
    }
}

void Component::Deactivate() {
    scene().routines().StopAllOf(this);
    if (enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A refused routine never runs any of its body: it is created suspended, and its frame is
    // freed with the parameter.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_) {
        log::Warning("routine not started: object \"" + (gameObject_ ? gameObject_->name : std::string("?")) +
                     "\" is inactive");
        return {};
    }
    return RoutineHandle(scene().routines().Start(std::move(routine), this));
}

void Component::StopAllRoutines() { scene().routines().StopAllOf(this); }

}  // namespace bw
