#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace bw {

// Shakes its interface element sideways for a moment, back to where it was: "not like that", as when a
// price cannot be paid. A new shake replaces one that is running.
class Shake : public Cloneable<Shake> {
public:
    float Seconds = 0.4f;
    float Distance = 24.0f;  // interface units at the start, dying away
    float Frequency = 7.0f;  // swings per second

    void Play();

protected:
    void OnDisable() override;

private:
    Routine Swing();
    void Settle();
    RoutineHandle swingCR_;
    float restX_ = 0.0f;
    bool shaking_ = false;
};

}  // namespace bw
