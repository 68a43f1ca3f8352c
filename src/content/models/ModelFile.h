#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace bw {

class ToyCatalogue;

inline constexpr const char* kModelFileName = "models.bwm";
// Raised whenever the layout changes, so a file of another layout is refused rather than misread.
inline constexpr uint32_t kModelFileVersion = 1;

// The catalogue as bytes: an 8-byte tag, the version, the payload and a 64-bit checksum of the payload.
// Numbers are little-endian; floats are IEEE single precision.
std::vector<uint8_t> EncodeCatalogue(const ToyCatalogue& catalogue);
// Empty on success; otherwise why the bytes were refused (`catalogue` is then unchanged).
std::string DecodeCatalogue(const std::vector<uint8_t>& bytes, ToyCatalogue& catalogue);

}  // namespace bw
