#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "content/models/ToyPicture.h"
#include "core/GameModes.h"

namespace bw {

// One toy as its card shows it, read from the toy's design: the picture, whether it is plush, and the
// unpainted colour of each of the model's parts, so that the card and the toy on the table agree.
// (Kept apart from the picture painters: the model headers' Paint clashes with the pictures' Paint.)
class ToyPortrait {
public:
    // The toy at `identifier` (wrapped into the set) of a game mode's set.
    ToyPortrait(GameModes mode, int identifier);

    const char* DesignId() const { return designId_; }
    ToyPicture Picture() const { return picture_; }
    // The toy has fur parts.
    bool Plush() const { return plush_; }
    int Identifier() const { return identifier_; }
    size_t PartCount() const { return parts_.size(); }
    // The unpainted colour of the model's part called `part` (plush fur prefix ignored). A part the model
    // does not have is logged and shows the main colour.
    glm::vec4 Color(std::string_view part) const;
    // The colour of the model's first part, its body.
    glm::vec4 Main() const;

private:
    const char* designId_;
    ToyPicture picture_;
    bool plush_;
    int identifier_;
    std::vector<std::string> parts_;
};

}  // namespace bw
