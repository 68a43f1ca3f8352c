#pragma once

namespace bw {
// The game's version text, shown in the settings screen and written to the log at start-up.
const char* VersionText();
}  // namespace bw
