/*
 * Returns the version as a string literal, so the pointer stays valid throughout the run.
 */
#include "app/Version.h"

namespace bw {
const char* VersionText() { return "Brindlewick 0.1"; }
}  // namespace bw
