#include "platform/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace platform {
namespace {

// WAV fields are little-endian whatever the machine.
void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const PcmSamples& pcm) {
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.frames.size() * 2);
    std::string out = "RIFF";
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);                     // size of the format block
    Put(out, 1, 2);                      // PCM
    Put(out, 1, 2);                      // mono
    Put(out, PcmSamples::kRate, 4);      // frames a second
    Put(out, PcmSamples::kRate * 2, 4);  // bytes a second
    Put(out, 2, 2);                      // bytes a frame
    Put(out, 16, 2);                     // bits a sample
    out += "data";
    Put(out, dataBytes, 4);
    out.reserve(out.size() + dataBytes);
    for (float v : pcm.frames) {
        float clamped = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
        Put(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767))), 2);
    }
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(f.flush());
}

}  // namespace platform
