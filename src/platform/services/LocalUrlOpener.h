#pragma once
#include "platform/services/UrlOpener.h"

namespace bw {

// The system's browser or mail program, through SDL.
class LocalUrlOpener : public UrlOpener {
public:
    bool OpenURL(const std::string& url) override;
};

}  // namespace bw
