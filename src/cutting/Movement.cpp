/*
 * Scales the velocity by frame time, keeping speed independent of frame rate.
 */
#include "cutting/Movement.h"

#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace bw {

void Movement::Update() { transform().Translate(movementVector * Time::deltaTime); }

}  // namespace bw
