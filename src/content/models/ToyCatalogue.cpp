/*
 * Gathers the models into one catalogue, either by building each from its design or by decoding a
 * saved file. Shared asks LoadOrBuild for the default path, which tries Load and falls back to
 * Build. Save and Load are a pair through EncodeCatalogue and DecodeCatalogue, so a change to one
 * side's format needs the other. Failures are logged and reported through the return value.
 */
#include "content/models/ToyCatalogue.h"

#include <fstream>

#include "content/models/KnifeShapes.h"
#include "content/models/ModelFile.h"
#include "content/models/TableShapes.h"
#include "content/models/ToyDesigns.h"
#include "content/models/ToyModelBuilder.h"
#include "platform/core/Log.h"

namespace bw {
namespace {

// Keeps the array access in range: a value below 0 or at kGameModeCount and above maps to slot 0.
size_t ModeSlot(GameModes mode) {
    int value = static_cast<int>(mode);
    return value >= 0 && value < kGameModeCount ? static_cast<size_t>(value) : 0;
}

}  // namespace

ToyCatalogue ToyCatalogue::Build() {
    // Toys are added in index order, so a toy's position in its set equals its index, which Find
    // relies on.
    ToySets toys;
    for (int m = 0; m < kGameModeCount; ++m)
        for (int i = 0; i < kToysPerMode; ++i)
            toys[static_cast<size_t>(m)].push_back(BuildToyModel(static_cast<GameModes>(m), i));
    std::vector<KnifeModel> knives;
    for (int i = 0; i < kKnifeCount; ++i) knives.push_back(BuildKnifeModel(i));
    std::vector<TableModel> tables;
    for (int i = 0; i < kTableCount; ++i) tables.push_back(BuildTableModel(i));
    return ToyCatalogue(std::move(toys), std::move(knives), std::move(tables));
}

const ToyCatalogue& ToyCatalogue::Shared() {
    // The first call does the loading, and can take as long as Build if the file is unusable;
    // other threads calling meanwhile wait for it.
    static const ToyCatalogue catalogue = LoadOrBuild(DefaultPath());
    return catalogue;
}

std::string ToyCatalogue::DefaultPath() { return std::string(BW_ASSET_DIR) + "/models/" + kModelFileName; }

const std::vector<ToyModel>& ToyCatalogue::Toys(GameModes mode) const { return toys_[ModeSlot(mode)]; }

// Only the index can fail here, as Toys replaces an unknown mode. The pointer refers into this
// catalogue and must not outlive it.
const ToyModel* ToyCatalogue::Find(GameModes mode, int index) const {
    const auto& toys = Toys(mode);
    if (index < 0 || static_cast<size_t>(index) >= toys.size()) {
        log::Warning("No toy " + std::to_string(index) + " in mode " + std::to_string(static_cast<int>(mode)));
        return nullptr;
    }
    return &toys[static_cast<size_t>(index)];
}

bool ToyCatalogue::Save(const std::string& path) const {
    std::vector<uint8_t> bytes = EncodeCatalogue(*this);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open too, since writing to a stream that did not open leaves it failed.
    if (!out) {
        log::Error("Cannot write the model file " + path);
        return false;
    }
    return true;
}

std::optional<ToyCatalogue> ToyCatalogue::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::Warning("Model file " + path + " is missing");
        return std::nullopt;
    }
    // Seeking to the end makes the position the file's size; the next line must go back to 0
    // before it reads.
    std::vector<uint8_t> bytes(static_cast<size_t>(in.seekg(0, std::ios::end).tellg()));
    in.seekg(0).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ToyCatalogue catalogue;
    // An empty string means success. On an error the catalogue, perhaps partly filled, is dropped.
    std::string error = DecodeCatalogue(bytes, catalogue);
    if (!error.empty()) {
        log::Warning("Model file " + path + " not used: " + error);
        return std::nullopt;
    }
    return catalogue;
}

ToyCatalogue ToyCatalogue::LoadOrBuild(const std::string& path) {
    // Moved out of the optional, so the vectors of models are not copied.
    if (auto loaded = Load(path)) return std::move(*loaded);
    log::Info("Building the models in place of " + path);
    return Build();
}

}  // namespace bw
