#pragma once
#include <filesystem>
#include <vector>

#include "platform/AudioSystem.h"
#include "platform/SoundSynth.h"

namespace content {

struct SoundClipRecipe {
    const char* name;
    float length;                 // seconds
    platform::SynthRecipe sound;  // how the build renders its file
};

// The clip list of the sound manager, indexed by sound slot (0 to 55).
const std::vector<SoundClipRecipe>& SoundClipList();

// Adds the clips to the engine's clip library and returns them in slot order. A mixer loads
// their files when they first play; headless clips only keep time.
std::vector<const platform::AudioClip*> LoadSoundClips(platform::AudioSystem& audio);

// Writes a clip's rendered sound into its file under `assetDir` (AudioClip::FileOf), the folder
// made if need be; false when it cannot be written. The build does it for every clip; the page,
// which would otherwise download them, renders them a few notes a frame as it starts.
bool WriteSoundFile(const SoundClipRecipe& recipe, const platform::PcmSamples& pcm,
                    const std::filesystem::path& assetDir);

}  // namespace content
