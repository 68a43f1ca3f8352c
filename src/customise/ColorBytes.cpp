#include "customise/ColorBytes.h"

#include <algorithm>
#include <cmath>

namespace bw {

uint8_t ChannelToByte(float channel) {
    // nearbyint rounds in the default mode, which sends halves to the even neighbour (127.5 -> 128).
    const double scaled = static_cast<double>(std::clamp(channel, 0.0f, 1.0f)) * 255.0;
    return static_cast<uint8_t>(std::nearbyint(scaled));
}

glm::u8vec4 ColorToBytes(const glm::vec4& color) {
    return {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b), ChannelToByte(color.a)};
}

}  // namespace bw
