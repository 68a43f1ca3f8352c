#pragma once
#include "platform/services/EmailComposer.h"
#include "platform/services/UrlOpener.h"

namespace bw {

// Opens a mailto: URL through `opener`, which must outlive it.
class LocalEmailComposer : public EmailComposer {
public:
    explicit LocalEmailComposer(UrlOpener& opener) : opener_(opener) {}
    [[nodiscard]] bool Compose(const std::string& address, const std::string& subject) override;

private:
    UrlOpener& opener_;
};

}  // namespace bw
