#include "platform/storage/JsonFile.h"

#include <optional>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"

namespace bw {

LoadResult JsonFile::Read(const std::filesystem::path& path) {
    LoadResult result;
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return result;
    std::string error;
    if (std::optional<std::string> text = FileStore::ReadAll(path, error)) {
        result.record = nlohmann::ordered_json::parse(*text, nullptr, false);
        if (result.record.is_object()) {
            result.status = LoadStatus::Ok;
            return result;
        }
        error = result.record.is_discarded() ? "not valid JSON" : "not a JSON object";
        result.record = nullptr;
    }
    result.status = LoadStatus::Corrupt;
    std::string moveError;
    std::filesystem::path kept = FileStore::MoveAside(path, moveError);
    log::Error(path.filename().string() + " is unreadable (" + error + "); " +
               (kept.empty() ? "left in place: " + moveError : "kept as " + kept.filename().string()));
    return result;
}

std::string JsonFile::Write(const std::filesystem::path& path, const nlohmann::ordered_json& record) {
    // Text that is not valid UTF-8 (a typed name, say) is replaced rather than failing the whole record.
    std::string text = record.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return FileStore::WriteAtomically(path, text);
}

}  // namespace bw
