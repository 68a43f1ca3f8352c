#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/pictures/Pictures.h"
#include "core/GameModes.h"
#include "platform/render/Material.h"

namespace bw {

class ToyMaterialProcessor;

// The looks of the toys, built in code: soap soft, translucent and pastel; sand grainy and matte; slime
// glossy and bright; glass clear, ceramic glazed; plastic toy-shiny, plush furry. Each call makes a new
// material, so callers may change what they get.
namespace toy_materials {

// What a toy's slot shows before it is painted; the material carries the slot's name.
MaterialPtr Stock(GameModes mode, const std::string& slotName, glm::vec4 color);
// Cut faces of a toy of that mode.
MaterialPtr CrossSection(GameModes mode, glm::vec4 color);
// A toy phone's screen showing one of its pictures, fitted to the phone model's screen.
MaterialPtr PhoneScreen(PhoneScreenState state, const std::string& name);
// Plush fur, drawn with the fur shader, and its plain stand-in.
MaterialPtr Fur(const std::string& slotName, glm::vec4 color);
MaterialPtr FurLow();
// Special surfaces by index; the low-quality list has the same order and length.
std::vector<MaterialPtr> Specials(bool lowQuality);
// Gives the processor every template and texture it paints with.
void EquipProcessor(ToyMaterialProcessor& processor);

}  // namespace toy_materials
}  // namespace bw
