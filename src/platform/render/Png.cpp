#include "platform/render/Png.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
// Only the format the game writes: the other decoders are more code for a file from outside to reach.
#define STBI_ONLY_PNG
// A picture file claiming more is refused before anything is allocated for it.
#define STBI_MAX_DIMENSIONS 4096
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"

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

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The PNG's chunks as stb_image can take them without harm: a first data chunk of no bytes makes it copy
// into a buffer it has not made yet, and a chunk claiming more bytes than the file holds makes it allocate
// that much before it finds them missing. Empty data chunks hold nothing and are left out; the file ends
// before a chunk that runs past its end. Other bytes are kept as they were.
std::vector<uint8_t> WellFramedChunks(const std::vector<uint8_t>& bytes) {
    constexpr size_t kChunkFrame = 12;  // length, type and checksum around the data
    if (bytes.size() < sizeof kPngSignature || std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0) {
        return bytes;
    }
    std::vector<uint8_t> kept(bytes.begin(), bytes.begin() + sizeof kPngSignature);
    for (size_t at = sizeof kPngSignature; bytes.size() - at >= kChunkFrame;) {
        const size_t length = BigEndian32(&bytes[at]);
        if (length > bytes.size() - at - kChunkFrame) break;
        const bool emptyData = length == 0 && std::memcmp(&bytes[at + 4], "IDAT", 4) == 0;
        if (!emptyData) kept.insert(kept.end(), bytes.begin() + at, bytes.begin() + at + kChunkFrame + length);
        at += kChunkFrame + length;
    }
    return kept;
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

TexturePtr DecodePng(const std::vector<uint8_t>& file, const std::string& name) {
    const std::vector<uint8_t> bytes = WellFramedChunks(file);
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
    std::string error;
    const std::optional<std::string> file = FileStore::ReadAll(path, error);
    if (!file) {
        log::Warning("PNG: " + error);
        return nullptr;
    }
    return DecodePng(std::vector<uint8_t>(file->begin(), file->end()), path);
}

}  // namespace bw
