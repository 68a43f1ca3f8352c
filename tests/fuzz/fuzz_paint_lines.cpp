// Any bytes as a painted-material line of a saved toy. A line that reads must read the same once written.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "customise/UserToyMaterialDataString.h"
#include "platform/core/Log.h"

// Runs once before the first input. The sink drops each log line, so nothing logged while reading
// lines is printed.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bw::log::SetSink([](bw::log::Level, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The view may be empty, hold zero bytes and lack a terminating zero, so the reader has just
    // this length to go by.
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::optional<bw::UserToyMaterialData> read = bw::UserToyMaterialDataString::CreateData(line);
    if (!read) return 0;
    // The two reads are compared, not the input with the written text, so a line may be spelled
    // differently once written as long as its four values stay the same.
    const std::string written =
        bw::UserToyMaterialDataString::CreateString(read->matName, read->color, read->MatType, read->SpMatIndex);
    const std::optional<bw::UserToyMaterialData> again = bw::UserToyMaterialDataString::CreateData(written);
    // again is tested first because the field comparisons dereference it.
    if (!again || again->matName != read->matName || again->color != read->color || again->MatType != read->MatType ||
        again->SpMatIndex != read->SpMatIndex) {
        __builtin_trap();
    }
    return 0;
}
