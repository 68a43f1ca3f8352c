#pragma once

namespace bw::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);
}  // namespace bw::detail

// A programmer's mistake: logs the condition and the message, then stops the program. Stays on in release
// builds; use it only where a check is cheap.
#define BW_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::bw::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
