#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace bw {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A UTF-8 label drawn with the interface font. fontSize is in canvas units.
class Text : public Cloneable<Text, Graphic> {
public:
    Text() { raycastTarget = false; }
    std::string text;
    int fontSize = 48;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wrap = true;  // wrap at the rectangle's width; otherwise overflow
};

}  // namespace bw
