#pragma once
#include <string>
#include <vector>

#include "platform/services/EmailComposer.h"
#include "platform/services/MailtoUrl.h"

namespace bw {

// Records the mailto: URL of each message and answers `result`.
class NullEmailComposer : public EmailComposer {
public:
    [[nodiscard]] bool Compose(const std::string& address, const std::string& subject) override {
        urls.push_back(MailtoUrl(address, subject));
        return result;
    }

    std::vector<std::string> urls;
    bool result = true;
};

}  // namespace bw
