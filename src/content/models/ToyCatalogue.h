#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/models/ToyModel.h"

namespace bw {

// Every model the game shows: twelve toys per game mode, the knives and the table tops. Built from the
// shapes in code (deterministic: the same build gives the same meshes byte for byte) by the model
// generator at build time, and loaded from its file at start-up.
class ToyCatalogue {
public:
    using ToySets = std::array<std::vector<ToyModel>, kGameModeCount>;

    ToyCatalogue() = default;
    ToyCatalogue(ToySets toys, std::vector<KnifeModel> knives, std::vector<TableModel> tables)
        : toys_(std::move(toys)), knives_(std::move(knives)), tables_(std::move(tables)) {}

    // Builds every model from its shape; takes seconds, so the game loads the generated file instead.
    static ToyCatalogue Build();
    // Reads a file written by Save. A missing, truncated, corrupt or older file logs one line and
    // gives nothing.
    static std::optional<ToyCatalogue> Load(const std::string& path);
    // Load, or Build when the file cannot be used (the models are then the same, only slower to get).
    static ToyCatalogue LoadOrBuild(const std::string& path);
    // Where the build puts the generated file.
    static std::string DefaultPath();
    // The models of the running game, loaded from the default file on first use. Thread-safe.
    static const ToyCatalogue& Shared();

    bool Save(const std::string& path) const;

    // The toys of a mode by toy identifier; a mode outside the enumeration gives the soap set.
    const std::vector<ToyModel>& Toys(GameModes mode) const;
    // The toy, or null (logged) when the identifier is outside the mode's set.
    const ToyModel* Find(GameModes mode, int index) const;
    const std::vector<KnifeModel>& Knives() const { return knives_; }
    const std::vector<TableModel>& Tables() const { return tables_; }

private:
    ToySets toys_;
    std::vector<KnifeModel> knives_;
    std::vector<TableModel> tables_;
};

}  // namespace bw
