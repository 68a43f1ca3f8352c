/*
 * Converts between an AudioClip and the bytes of a 16-bit PCM WAV file. Writing builds the whole
 * file in memory and hands it to FileStore in one call, so nothing is written piecemeal here.
 * Reading loads the whole file, checks the RIFF header, then walks the chunks until it meets the
 * samples. Multi-byte numbers go through the Put and Get helpers, which fix little-endian order
 * whatever the host uses. Failures are logged and returned as false or an empty optional.
 */
#include "content/sounds/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"

namespace bw {
namespace {

constexpr uint16_t kPcmFormat = 1;
constexpr uint16_t kBitsPerSample = 16;

void PutU16(std::string& out, uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void PutU32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The cast to unsigned char stops a byte of 0x80 or more from sign-extending into the higher bits.
// The caller must make sure that four bytes exist at `at`.
uint32_t GetU32(const std::string& in, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<size_t>(i)]);
    return value;
}

uint16_t GetU16(const std::string& in, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(in[at]) | (static_cast<unsigned char>(in[at + 1]) << 8));
}

std::optional<AudioClip> Reject(const std::filesystem::path& path, const std::string& why) {
    log::Warning("WAV file " + path.string() + " not read: " + why);
    return std::nullopt;
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const AudioClip& clip) {
    auto channels = static_cast<uint16_t>(std::max(clip.channels, 1));
    auto rate = static_cast<uint32_t>(clip.sampleRate);
    auto dataBytes = static_cast<uint32_t>(clip.samples.size() * sizeof(int16_t));
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out its own tag and size field, so it is the 44-byte header less 8,
    // plus the samples. 1000 samples take 2000 bytes and give 2036 here.
    PutU32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    PutU32(bytes, 16);
    PutU16(bytes, kPcmFormat);
    PutU16(bytes, channels);
    PutU32(bytes, rate);
    PutU32(bytes, rate * channels * sizeof(int16_t));
    PutU16(bytes, static_cast<uint16_t>(channels * sizeof(int16_t)));
    PutU16(bytes, kBitsPerSample);
    bytes += "data";
    PutU32(bytes, dataBytes);
    for (int16_t sample : clip.samples) PutU16(bytes, static_cast<uint16_t>(sample));
    // Several runs may fill the same cache at once: each writes under its own temporary name.
    const std::string failure =
        FileStore::WriteAtomically(path, bytes, ".tmp-" + std::to_string(std::random_device{}()));
    if (!failure.empty()) {
        log::Error("WAV file " + path.string() + " could not be written: " + failure);
        return false;
    }
    return true;
}

std::optional<AudioClip> ReadWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return Reject(path, "cannot open");
    // The stream was opened at its end, so tellg gives the file size. A failed tellg returns -1,
    // which is clamped to 0 before sizing the string.
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(file.tellg(), 0)), '\0');
    file.seekg(0);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) return Reject(path, "cannot read");
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return Reject(path, "not a RIFF WAVE file");
    }
    AudioClip clip;
    clip.name = path.stem().string();
    bool haveFormat = false;
    // Chunks start after the 12-byte RIFF header, and each needs 8 bytes for its tag and size.
    // Unknown chunks are stepped over.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        size_t size = GetU32(bytes, at + 4);
        size_t body = at + 8;
        if (body + size > bytes.size()) return Reject(path, "chunk '" + id + "' is truncated");
        if (id == "fmt " && size >= 16) {
            if (GetU16(bytes, body) != kPcmFormat || GetU16(bytes, body + 14) != kBitsPerSample) {
                return Reject(path, "only 16-bit PCM is supported");
            }
            clip.channels = GetU16(bytes, body + 2);
            clip.sampleRate = static_cast<int>(GetU32(bytes, body + 4));
            haveFormat = clip.channels > 0 && clip.sampleRate > 0;
        } else if (id == "data") {
            // The format chunk must come first, because the samples cannot be interpreted without
            // it.
            if (!haveFormat) return Reject(path, "no valid format before the samples");
            // An odd trailing byte is dropped: a size of 5 gives 2 samples.
            clip.samples.resize(size / sizeof(int16_t));
            for (size_t i = 0; i < clip.samples.size(); ++i) {
                clip.samples[i] = static_cast<int16_t>(GetU16(bytes, body + 2 * i));
            }
            return clip;
        }
        // Chunk bodies are padded to an even length that the size field does not count. A 5-byte
        // body at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return Reject(path, "no samples");
}

}  // namespace bw
