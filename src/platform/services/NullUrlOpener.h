#pragma once
#include <string>
#include <vector>

#include "platform/services/UrlOpener.h"

namespace bw {

// Records the URLs and answers `result`.
class NullUrlOpener : public UrlOpener {
public:
    bool OpenURL(const std::string& url) override {
        urls.push_back(url);
        return result;
    }

    std::vector<std::string> urls;
    bool result = true;
};

}  // namespace bw
