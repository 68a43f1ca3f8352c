#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace bw {

// An RGBA8 picture in CPU memory, rows bottom-up as the GPU expects. Renderers upload it when its
// version moves; render textures also keep their pixels here after a read-back.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4
    bool linearFilter = true;
    bool repeat = false;
    bool mipmaps = false;
    // Drawn into by a camera: the GPU copy is the picture, and pixels only hold it after a read-back.
    bool renderTexture = false;
    uint64_t version = 0;

    void Resize(int w, int h) {
        width = w;
        height = h;
        pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
        ++version;
    }
    glm::u8vec4 GetPixel(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    void SetPixel(int x, int y, glm::u8vec4 c) {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        pixels[i] = c.r;
        pixels[i + 1] = c.g;
        pixels[i + 2] = c.b;
        pixels[i + 3] = c.a;
    }
    void MarkChanged() { ++version; }
};

using TexturePtr = std::shared_ptr<Texture>;

// A region of a texture with nine-slice borders (pixels: left, bottom, right, top) for interface images.
struct Sprite {
    std::string name;
    TexturePtr texture;
    glm::vec4 rect{0.0f};    // x, y, width, height in pixels of the texture
    glm::vec4 border{0.0f};  // nine-slice borders in pixels
    float pixelsPerUnit = 100.0f;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace bw
