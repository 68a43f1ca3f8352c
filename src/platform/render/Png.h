#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace bw {

// PNG bytes of an RGBA8 texture (rows bottom-up); empty when the texture has no pixels. Thread-safe.
std::vector<uint8_t> EncodePng(const Texture& texture);
// Writes the PNG file; false and a log line when it cannot.
bool WritePng(const Texture& texture, const std::string& path);
// A PNG (or JPEG/BMP) picture as an RGBA8 texture, rows bottom-up; null and a log line when undecodable.
TexturePtr DecodePng(const std::vector<uint8_t>& bytes, const std::string& name = "");
TexturePtr LoadPng(const std::string& path);

}  // namespace bw
