/*
 * Hands the control's event name to the published GameController; without one, nothing is logged.
 */
#include "core/FirebaseLogger.h"

#include "core/GameController.h"

namespace bw {

void FirebaseLogger::FirebaseLogEvent() {
    if (GameController* gc = GameController::Instance.Get()) gc->FirebaseLogEvent(NameOfLog);
}

}  // namespace bw
