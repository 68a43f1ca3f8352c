#pragma once

namespace bw {

class CanvasGroup;

// Switches the animators inside a level-end panel on while it shows and off while it hides; a panel
// without them is left alone.
void SetPanelChildAnimators(CanvasGroup* panel, bool showing);

}  // namespace bw
