#pragma once
#include <string>
#include <vector>

namespace bw {

class Scene;

// What is wrong with the layout of the interface as it shows now, one line each: a control that takes taps
// lying partly off the screen or under the banner, or two such controls overlapping (a control inside
// another, as a cell's sell button, is no overlap). A control takes taps when it is visible, interactable
// and a tap reaches some of it; a control in a scroll view counts by its visible part.
std::vector<std::string> CheckInterfaceLayout(const Scene& scene);

}  // namespace bw
