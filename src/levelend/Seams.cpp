/*
 * Remembers each hook name it has warned about, so repeated calls do not flood the log.
 */
#include "levelend/Seams.h"

#include "platform/core/Log.h"

namespace bw {

void Seams::NotWired(const char* name) {
    if (!warned_.insert(name).second) return;
    log::Warning(std::string("Hook not wired yet, call skipped: ") + name);
}

}  // namespace bw
