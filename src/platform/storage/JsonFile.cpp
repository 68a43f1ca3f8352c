#include "platform/storage/JsonFile.h"

#include <optional>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/JsonText.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

// What one file on disk holds.
struct Stored {
    enum class Kind { Missing, Good, Broken } kind = Kind::Missing;
    std::string text;    // Good: the file's bytes
    Json record;         // Good: the object they hold
    std::string reason;  // Broken: why it does not read
};

Stored ReadStored(const std::filesystem::path& path) {
    Stored stored;
    std::error_code missing;
    // A dangling link counts as missing: there is nothing to read or keep.
    if (!std::filesystem::exists(path, missing)) return stored;
    stored.kind = Stored::Kind::Broken;
    std::optional<std::string> text = FileStore::ReadAll(path, stored.reason);
    if (!text) return stored;
    std::optional<Json> record = JsonText::Parse(*text, stored.reason);
    if (!record) return stored;
    if (!record->is_object()) {
        stored.reason = "not a JSON object";
        return stored;
    }
    stored.kind = Stored::Kind::Good;
    stored.text = std::move(*text);
    stored.record = std::move(*record);
    return stored;
}

bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

// Renames a broken file aside; what happened, for the log line ("kept as ...").
std::string SetAside(const std::filesystem::path& path, bool& kept) {
    std::string error;
    std::filesystem::path aside = FileStore::MoveAside(path, error);
    kept = !aside.empty();
    return kept ? "kept as " + aside.filename().string() : "left in place: " + error;
}

std::string Unreadable(const std::filesystem::path& path, const Stored& stored, bool& kept) {
    return path.filename().string() + " is unreadable (" + stored.reason + "); " + SetAside(path, kept);
}

}  // namespace

std::filesystem::path JsonFile::LastGoodPath(const std::filesystem::path& path) {
    std::filesystem::path lastGood = path;
    lastGood += ".bak";
    return lastGood;
}

LoadResult JsonFile::Read(const std::filesystem::path& path) {
    LoadResult result;
    Stored stored = ReadStored(path);
    if (stored.kind == Stored::Kind::Good) {
        result.status = LoadStatus::Ok;
        result.record = std::move(stored.record);
        return result;
    }
    // A missing file with a last good version beside it is what a kill between setting a broken file aside
    // and putting that version back leaves.
    bool kept = false;
    std::string said =
        stored.kind == Stored::Kind::Broken ? Unreadable(path, stored, kept) : path.filename().string() + " is missing";
    const std::filesystem::path lastGoodPath = LastGoodPath(path);
    Stored lastGood = ReadStored(lastGoodPath);
    if (lastGood.kind == Stored::Kind::Good) {
        // Back in its place only where nothing broken is left to overwrite.
        const bool free = stored.kind == Stored::Kind::Missing || kept;
        const std::string restoreError = free ? FileStore::WriteAtomically(path, lastGood.text) : std::string();
        log::Warning(said + "; using its last good version " + lastGoodPath.filename().string() +
                     (restoreError.empty() ? "" : " (not put back: " + restoreError + ")"));
        result.status = LoadStatus::Ok;
        result.record = std::move(lastGood.record);
        return result;
    }
    if (stored.kind == Stored::Kind::Missing && lastGood.kind == Stored::Kind::Missing) return result;
    if (lastGood.kind == Stored::Kind::Broken) {
        bool lastKept = false;
        said += "; its last good version too: " + Unreadable(lastGoodPath, lastGood, lastKept);
    }
    log::Error(said + "; no good version left");
    result.status = LoadStatus::Corrupt;
    return result;
}

std::string JsonFile::Write(const std::filesystem::path& path, const nlohmann::ordered_json& record) {
    Stored replaced = ReadStored(path);
    if (replaced.kind == Stored::Kind::Good) {
        // Without a last good version the new one is still written: losing the spare beats losing the save.
        const std::string error = FileStore::WriteAtomically(LastGoodPath(path), replaced.text);
        if (!error.empty()) log::Warning(path.filename().string() + ": last good version not kept: " + error);
    } else if (replaced.kind == Stored::Kind::Broken && IsRegularFile(path)) {
        bool kept = false;
        const std::string said = Unreadable(path, replaced, kept);
        log::Error(said + "; writing a new one");
        if (!kept) return said;
    }
    // Text that is not valid UTF-8 (a typed name, say) is replaced rather than failing the whole record.
    std::string text = record.dump(2, ' ', false, Json::error_handler_t::replace);
    return FileStore::WriteAtomically(path, text);
}

}  // namespace bw
