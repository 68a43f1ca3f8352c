#pragma once
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"

namespace bw {

// A fresh, empty data folder for one test, removed afterwards. Preferences are re-read from it. With
// `dataFolder` false it is only a folder beside, and the data folder stays where it was.
class TempDataFolder {
public:
    explicit TempDataFolder(bool dataFolder = true) {
        std::string pattern = (std::filesystem::temp_directory_path() / "bw-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        if (!dataFolder) return;
        DataFolder::Set(path_);
        Preferences::Reload();
    }
    ~TempDataFolder() { std::filesystem::remove_all(path_); }

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void Write(const std::string& name, const std::string& contents) const {
        std::ofstream(path_ / name, std::ios::binary) << contents;
    }
    std::string Read(const std::string& name) const {
        std::ostringstream contents;
        contents << std::ifstream(path_ / name, std::ios::binary).rdbuf();
        return contents.str();
    }
    // Names of the files in the folder, sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

}  // namespace bw
