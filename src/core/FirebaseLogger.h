#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace bw {

// Sits on an interface control and logs the event NameOfLog when the control calls it.
class FirebaseLogger : public Cloneable<FirebaseLogger> {
public:
    std::string NameOfLog;

    void FirebaseLogEvent();
};

}  // namespace bw
