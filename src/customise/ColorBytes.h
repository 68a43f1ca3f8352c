#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace bw {

// A colour channel as a byte: clamped to [0, 1], times 255, rounded to the nearest integer, halves to even.
uint8_t ChannelToByte(float channel);
glm::u8vec4 ColorToBytes(const glm::vec4& color);

}  // namespace bw
