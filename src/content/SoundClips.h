#pragma once
#include <vector>

#include "platform/AudioSystem.h"

namespace content {

struct SoundClipRecipe {
    const char* name;
    float length;  // seconds
};

// The clip list of the sound manager, indexed by sound slot (0 to 55).
const std::vector<SoundClipRecipe>& SoundClipList();

// Adds the clips to the engine's clip library and returns them in slot order.
std::vector<const platform::AudioClip*> LoadSoundClips(platform::AudioSystem& audio);

}  // namespace content
