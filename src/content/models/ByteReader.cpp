/*
 * Decodes values from a byte range that the caller keeps alive, moving one offset forward. Take
 * only checks that the bytes are there; its callers advance. Once failed_ is set it stays set, so
 * later reads fail even if they would fit.
 */
#include "content/models/ByteReader.h"

#include <bit>
#include <cstring>

namespace bw {

bool ByteReader::Take(size_t size) {
    if (failed_ || size > Remaining()) {
        failed_ = true;
        return false;
    }
    return true;
}

void ByteReader::Copy(void* destination, size_t size) {
    // An empty vector may hand over a null pointer, which memcpy must not get even for zero bytes.
    if (size == 0 || !Take(size)) return;
    std::memcpy(destination, data_ + offset_, size);
    offset_ += size;
}

uint8_t ByteReader::U8() { return Take(1) ? data_[offset_++] : 0; }

uint32_t ByteReader::U32() {
    if (!Take(4)) return 0;
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(data_[offset_++]) << (8 * i);
    return value;
}

uint64_t ByteReader::U64() {
    // Separate statements fix the order of the two reads, low half first; the operands of | have
    // no set order.
    uint64_t low = U32();
    uint64_t high = U32();
    return low | (high << 32);
}

float ByteReader::F32() { return std::bit_cast<float>(U32()); }

glm::vec3 ByteReader::Vec3() {
    float x = F32();
    float y = F32();
    return {x, y, F32()};
}

std::string ByteReader::String() {
    uint32_t size = Count(1);
    if (!Take(size)) return {};
    std::string text(reinterpret_cast<const char*>(data_ + offset_), size);
    offset_ += size;
    return text;
}

uint32_t ByteReader::Count(size_t itemBytes) {
    uint32_t count = U32();
    // The product is taken in 64 bits because 0x40000000 items of 4 bytes would wrap to 0 in 32.
    if (static_cast<uint64_t>(count) * itemBytes > Remaining()) {
        failed_ = true;
        return 0;
    }
    return count;
}

}  // namespace bw
