/*
 * Reads a toy design once, at construction, and keeps its picture, its plushness and its part
 * names with the fur prefix cut off. Colour lookups search those names, and the position found
 * picks the stock colour, so the list has to keep the model's slot order.
 */
#include "content/pictures/ToyPortrait.h"

#include <algorithm>

#include "content/models/ToyDesigns.h"
#include "content/models/ToyStockColor.h"
#include "platform/core/Log.h"

namespace bw {
namespace {

std::string WithoutFurPrefix(const std::string& name) {
    const std::string_view prefix(kFurPrefix);
    return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

}  // namespace

// The second modulo brings negative identifiers into range: in a set of 10, -3 would become 7.
ToyPortrait::ToyPortrait(GameModes mode, int identifier)
    : identifier_(((identifier % kToysPerMode) + kToysPerMode) % kToysPerMode) {
    const ToyDesign& design = ToyDesignsFor(mode)[static_cast<size_t>(identifier_)];
    designId_ = design.id;
    picture_ = design.picture;
    const ToyShape shape = design.make();
    plush_ = std::any_of(shape.slotNames.begin(), shape.slotNames.end(),
                         [](const std::string& name) { return name.starts_with(kFurPrefix); });
    for (const std::string& name : shape.slotNames) parts_.push_back(WithoutFurPrefix(name));
}

glm::vec4 ToyPortrait::Color(std::string_view part) const {
    // If two slots share a name once the prefix is gone, the first one's colour is returned.
    const auto it = std::find(parts_.begin(), parts_.end(), part);
    if (it == parts_.end()) {
        log::Warning(std::string("Pictures: toy ") + designId_ + " has no part " + std::string(part) +
                     ", showing its main colour");
        return Main();
    }
    return ToyStockColor(identifier_, static_cast<size_t>(it - parts_.begin()));
}

glm::vec4 ToyPortrait::Main() const { return ToyStockColor(identifier_, 0); }

}  // namespace bw
