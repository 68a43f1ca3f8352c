/*
 * Refuses an empty address with a warning; otherwise the result is whatever the opener reports for
 * the mailto: URL.
 */
#include "platform/services/LocalEmailComposer.h"

#include "platform/core/Log.h"
#include "platform/services/MailtoUrl.h"

namespace bw {

bool LocalEmailComposer::Compose(const std::string& address, const std::string& subject) {
    if (address.empty()) {
        log::Warning("e-mail: no address given");
        return false;
    }
    return opener_.OpenURL(MailtoUrl(address, subject));
}

}  // namespace bw
