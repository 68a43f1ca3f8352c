#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace bw {

// Appends little-endian values to a byte buffer.
class ByteWriter {
public:
    void U8(uint8_t value) { bytes_.push_back(value); }
    void U32(uint32_t value);
    void U64(uint64_t value);
    void F32(float value);
    void Vec3(glm::vec3 v);
    void String(const std::string& text);
    void Raw(const void* data, size_t size);
    // A count and then the plain values (floats, vectors of floats, integers) as they lie in memory.
    template <typename T>
    void Array(const std::vector<T>& values) {
        U32(static_cast<uint32_t>(values.size()));
        Raw(values.data(), values.size() * sizeof(T));
    }

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace bw
