// Renders every clip and song of the game into WAV files at build time, as the art pipeline
// rasterises SVG: the game loads the files, so a sound can be replaced without a compiler.
// Usage: render_sounds ASSET_DIR
#include <filesystem>
#include <fstream>
#include <iostream>

#include "content/SoundClips.h"
#include "platform/AudioClip.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: render_sounds ASSET_DIR\n";
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    for (const content::SoundClipRecipe& r : content::SoundClipList())
        if (!content::WriteSoundFile(r, *platform::SoundSynth::Render(r.sound, r.length), assets)) {
            std::cerr << "render_sounds: cannot write "
                      << (assets / platform::AudioClip::FileOf(r.name)).string() << "\n";
            return 1;
        }
    // The build's record that the whole set is written.
    return std::ofstream(assets / "Sounds/.rendered") ? 0 : 1;
}
