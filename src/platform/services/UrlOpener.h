#pragma once
#include <string>

namespace bw {

// Opens web pages and other URLs in the program the system chooses. Main thread only.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False (and a log line) when nothing could open it.
    virtual bool OpenURL(const std::string& url) = 0;
};

}  // namespace bw
