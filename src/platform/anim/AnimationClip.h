#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/anim/Easing.h"

namespace bw {

class Animator;

// What a track writes on its target object. Values are vec4: x for single numbers (alpha, fill, z
// rotation in degrees, active > 0.5), xyz for scale, local position and Euler angles (degrees), xy for
// anchored position, rgba for colour.
enum class AnimatedProperty {
    CanvasGroupAlpha,
    LocalScale,
    AnchoredPosition,
    LocalRotationZ,
    GraphicColor,
    ImageFillAmount,
    GameObjectActive,
    LocalPosition,
    LocalEulerAngles,
};

// A value at a time (seconds); ease shapes the segment from this key to the next.
struct Keyframe {
    float time = 0.0f;
    glm::vec4 value{0.0f};
    Ease ease = Ease::Linear;
};

// Keys of one property of the object at path ("" the animator's own object, "a/b" a descendant).
struct PropertyTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalScale;
    std::vector<Keyframe> keys;  // in time order

    // Held at the first and last key outside their range; active tracks always step.
    glm::vec4 Sample(float time) const;
};

// A callback at a time of the clip, once per pass (each loop of a looping clip).
struct AnimationEvent {
    float time = 0.0f;
    std::function<void(Animator&)> callback;
};

struct AnimationClip {
    bool loop = false;
    float length = 0.0f;  // seconds; 0 takes the last key or event time
    std::vector<PropertyTrack> tracks;
    std::vector<AnimationEvent> events;

    float Length() const;
    // Adds a track; keys are sorted by time.
    AnimationClip& AddTrack(AnimatedProperty property, std::string path, std::vector<Keyframe> keys);
    AnimationClip& AddEvent(float time, std::function<void(Animator&)> callback);
};

}  // namespace bw
