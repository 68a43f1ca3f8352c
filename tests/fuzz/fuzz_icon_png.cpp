// Any bytes as an icon picture. A picture that decodes must have the pixels its size says, and encode
// and decode again to the same pixels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Png.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bw::log::SetSink([](bw::log::Level, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bw::TexturePtr picture = bw::DecodePng(std::vector<uint8_t>(data, data + size), "fuzzed.png");
    if (!picture) return 0;
    const size_t expected = static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height) * 4;
    if (picture->width <= 0 || picture->height <= 0 || picture->pixels.size() != expected) __builtin_trap();
    const bw::TexturePtr again = bw::DecodePng(bw::EncodePng(*picture), "again.png");
    if (!again || again->pixels != picture->pixels) __builtin_trap();
    return 0;
}
