/*
 * Appends values to one growing byte vector in the form ByteReader takes back; the shifts put the
 * low byte first whatever the machine's own order.
 */
#include "content/models/ByteWriter.h"

#include <bit>
#include <cstring>

namespace bw {

void ByteWriter::U32(uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void ByteWriter::U64(uint64_t value) {
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void ByteWriter::F32(float value) { U32(std::bit_cast<uint32_t>(value)); }

void ByteWriter::Vec3(glm::vec3 v) {
    F32(v.x);
    F32(v.y);
    F32(v.z);
}

void ByteWriter::String(const std::string& text) {
    // The length is in bytes and no terminator follows, so zeros inside the text survive.
    U32(static_cast<uint32_t>(text.size()));
    Raw(text.data(), text.size());
}

void ByteWriter::Raw(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
}

}  // namespace bw
