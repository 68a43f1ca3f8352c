#include "platform/render/Png.h"

#include <cstring>
#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/core/Log.h"

namespace bw {

namespace {

// Texture rows are bottom-up, image files top-down.
std::vector<uint8_t> FlipRows(const uint8_t* pixels, int width, int height) {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> out(row * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::memcpy(out.data() + row * static_cast<size_t>(height - 1 - y), pixels + row * static_cast<size_t>(y), row);
    }
    return out;
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> EncodePng(const Texture& texture) {
    std::vector<uint8_t> png;
    const size_t expected = static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height) * 4;
    if (texture.width <= 0 || texture.height <= 0 || texture.pixels.size() != expected) return png;
    const std::vector<uint8_t> topDown = FlipRows(texture.pixels.data(), texture.width, texture.height);
    stbi_write_png_to_func(AppendBytes, &png, texture.width, texture.height, 4, topDown.data(), texture.width * 4);
    return png;
}

bool WritePng(const Texture& texture, const std::string& path) {
    const std::vector<uint8_t> png = EncodePng(texture);
    if (png.empty()) {
        log::Error("PNG: texture '" + texture.name + "' has no pixels to write to " + path);
        return false;
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) {
        log::Error("PNG: cannot write " + path);
        return false;
    }
    return true;
}

TexturePtr DecodePng(const std::vector<uint8_t>& bytes, const std::string& name) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        log::Warning("PNG: cannot decode '" + name + "': " + stbi_failure_reason());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->width = w;
    texture->height = h;
    texture->pixels = FlipRows(data, w, h);
    texture->MarkChanged();
    stbi_image_free(data);
    return texture;
}

TexturePtr LoadPng(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        log::Warning("PNG: cannot open " + path);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return DecodePng(bytes, path);
}

}  // namespace bw
