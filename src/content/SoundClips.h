#pragma once
#include <vector>

#include "platform/AudioSystem.h"
#include "platform/SoundSynth.h"

namespace content {

struct SoundClipRecipe {
    const char* name;
    float length;  // seconds
    platform::SynthRecipe sound;  // how the build renders its file
};

// The clip list of the sound manager, indexed by sound slot (0 to 55).
const std::vector<SoundClipRecipe>& SoundClipList();

// Adds the clips to the engine's clip library and returns them in slot order. A mixer loads
// their files when they first play; headless clips only keep time.
std::vector<const platform::AudioClip*> LoadSoundClips(platform::AudioSystem& audio);

}  // namespace content
