/*
 * Reports a failed check with its place in the source, then aborts, so control never returns to
 * the caller.
 */
#include "platform/core/Assert.h"

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace bw::detail {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    log::Error(std::string(file) + ":" + std::to_string(line) + ": " + message + " (" + condition + ")");
    std::abort();
}

}  // namespace bw::detail
