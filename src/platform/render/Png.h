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
// A PNG picture as an RGBA8 texture, rows bottom-up; null and a log line when undecodable, not a PNG or
// larger than 4096 pixels a side.
TexturePtr DecodePng(const std::vector<uint8_t>& bytes, const std::string& name = "");
// The picture of a regular file of at most FileStore::kMaxReadBytes; null and a log line otherwise.
TexturePtr LoadPng(const std::string& path);

}  // namespace bw
