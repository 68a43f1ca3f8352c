// Any bytes as "Preferences.json": loaded, read, changed and saved through the real files, so the broken
// file's setting aside and the last good version are fuzzed too.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"

namespace {

// The path is a function-local static, made on first use. The initializer fills it once and the
// inputs after that share the folder.
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bw::log::SetSink([](bw::log::Level, const std::string&) {});
    std::string pattern = (std::filesystem::temp_directory_path() / "bw-fuzz-preferences-XXXXXX").string();
    // mkdtemp writes the name it chose over the six X characters, so it needs a mutable buffer.
    Folder() = ::mkdtemp(pattern.data());
    bw::DataFolder::Set(Folder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Files left by the input before, such as a last good version, would otherwise let one input's
    // result depend on another's.
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) std::filesystem::remove_all(entry);
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // Reload.
    std::ofstream(Folder() / "Preferences.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    bw::Preferences::Reload();
    // The values are dropped: a stored value of another type than the one asked for just has to be
    // survived.
    for (const char* key : {"Sounds", "Music", "Volume", "Name"}) {
        bw::Preferences::GetInt(key, 1);
        bw::Preferences::GetFloat(key, 0.5f);
        bw::Preferences::GetString(key, "x");
    }
    bw::Preferences::SetInt("Sounds", 0);
    if (!bw::Preferences::Save()) __builtin_trap();
    bw::Preferences::Reload();
    // The fallback is 1 and the saved value 0, so a lost setting shows up as 1.
    if (bw::Preferences::GetInt("Sounds", 1) != 0) __builtin_trap();
    return 0;
}
