// Any bytes as any record file: parsed as the loader parses them, then read as each record. A record that
// reads must write back what it read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/PlatformData.h"
#include "core/StatData.h"
#include "core/UnlocksData.h"
#include "core/UserCreatedData.h"
#include "platform/core/Log.h"
#include "platform/storage/JsonText.h"

namespace {

template <class Record>
void ReadAndWriteBack(const nlohmann::ordered_json& json) {
    const nlohmann::ordered_json written = Record::FromJson(json).ToJson();
    if (Record::FromJson(written).ToJson() != written) __builtin_trap();
    (void)written.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bw::log::SetSink([](bw::log::Level, const std::string&) {});  // the lines are still made, not printed
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const std::optional<nlohmann::ordered_json> json =
        bw::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!json) return 0;
    ReadAndWriteBack<bw::StatData>(*json);
    ReadAndWriteBack<bw::UnlocksData>(*json);
    ReadAndWriteBack<bw::PlatformData>(*json);
    ReadAndWriteBack<bw::UserCreatedData>(*json);
    return 0;
}
