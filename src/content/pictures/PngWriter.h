#pragma once
#include <string>

#include "platform/render/Texture.h"

namespace bw {

// Writes the texture as an RGBA PNG (top row first). Logs and returns false when it cannot.
// Kept private to the pictures until the platform's PNG module is in; then that one replaces this.
bool WritePicturePng(const Texture& texture, const std::string& path);

}  // namespace bw
