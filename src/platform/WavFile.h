#pragma once
#include <filesystem>

#include "platform/SoundSynth.h"

namespace platform {

// Writes mono frames as a 16-bit PCM WAV file at PcmSamples::kRate, the form the sound tools
// and the mixer's loaders all read. Samples past full scale are clamped. False when the file
// cannot be written.
bool WriteWav(const std::filesystem::path& file, const PcmSamples& pcm);

}  // namespace platform
