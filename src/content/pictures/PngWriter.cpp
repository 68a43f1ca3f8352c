#include "content/pictures/PngWriter.h"

#include <cstring>
#include <vector>

#include "platform/core/Log.h"

// Static, so the encoder cannot clash with another copy of it elsewhere in the program.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace bw {

bool WritePicturePng(const Texture& texture, const std::string& path) {
    const size_t rowBytes = static_cast<size_t>(texture.width) * 4;
    if (texture.width <= 0 || texture.height <= 0 || texture.pixels.size() != rowBytes * texture.height) {
        log::Error("WritePicturePng: texture '" + texture.name + "' has no valid pixels, not writing " + path);
        return false;
    }
    // Textures keep rows bottom-up; PNG wants the top row first.
    std::vector<uint8_t> flipped(texture.pixels.size());
    for (int y = 0; y < texture.height; ++y) {
        std::memcpy(flipped.data() + static_cast<size_t>(y) * rowBytes,
                    texture.pixels.data() + static_cast<size_t>(texture.height - 1 - y) * rowBytes, rowBytes);
    }
    if (stbi_write_png(path.c_str(), texture.width, texture.height, 4, flipped.data(), static_cast<int>(rowBytes)) ==
        0) {
        log::Error("WritePicturePng: could not write " + path);
        return false;
    }
    return true;
}

}  // namespace bw
