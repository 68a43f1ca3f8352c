// Writes every toy, knife and table model into one file of the asset folder; the build runs it.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/models/ToyCatalogue.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FILE\n", argv[0]);
        return 2;
    }
    const std::filesystem::path output = argv[1];
    const auto start = std::chrono::steady_clock::now();
    bw::ToyCatalogue catalogue = bw::ToyCatalogue::Build();
    std::error_code error;
    std::filesystem::create_directories(output.parent_path(), error);
    // Written aside and renamed, so an interrupted build never leaves half a file behind.
    const std::filesystem::path temporary = output.string() + ".tmp";
    if (!catalogue.Save(temporary.string())) return 1;
    std::filesystem::rename(temporary, output, error);
    if (error) {
        bw::log::Error("Cannot move the model file into place: " + error.message());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bw::log::Info("Models written to " + output.string() + " in " + std::to_string(seconds) + " s");
    return 0;
}
