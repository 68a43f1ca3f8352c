#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace bw {

// Reads little-endian values from a byte range. Reading past the end sets Failed() and yields zeros,
// so a decoder can read on and check once.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint8_t U8();
    uint32_t U32();
    uint64_t U64();
    float F32();
    glm::vec3 Vec3();
    std::string String();
    // A count of items each at least `itemBytes` long; a count the remaining bytes cannot hold fails.
    uint32_t Count(size_t itemBytes);
    // A count and then that many plain values (floats, vectors of floats, integers) in one copy.
    template <typename T>
    std::vector<T> Array() {
        std::vector<T> values(Count(sizeof(T)));
        Copy(values.data(), values.size() * sizeof(T));
        return values;
    }

    bool Failed() const { return failed_; }
    size_t Remaining() const { return size_ - offset_; }

private:
    bool Take(size_t size);
    void Copy(void* destination, size_t size);

    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
    bool failed_ = false;
};

}  // namespace bw
