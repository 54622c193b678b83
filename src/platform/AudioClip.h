#pragma once
#include <map>
#include <memory>
#include <string>

namespace platform {

// A sound of known length, heard from the file FileOf(name) under the built assets. Headless runs
// never open the file; only the length matters there.
struct AudioClip {
    // Clips longer than this are songs: streamed from their file rather than loaded whole.
    static constexpr float kStreamedFrom = 3;  // seconds

    std::string name;
    float length = 0;  // seconds

    bool Streamed() const { return length > kStreamedFrom; }
    // Where a clip's sound lies, relative to the asset folder; the build renders it there.
    static std::string FileOf(const std::string& name) { return "Sounds/" + name + ".wav"; }
};

// Owns the clips by name. Clips live as long as the library, so sources and the mixer hold plain
// pointers to them.
class AudioClips {
public:
    // A name already present keeps its first clip, so loading the same sound twice is harmless.
    AudioClip* Add(std::string name, float length) {
        auto& slot = clips_[name];
        if (!slot) slot = std::make_unique<AudioClip>(AudioClip{std::move(name), length});
        return slot.get();
    }
    AudioClip* Find(const std::string& name) const {
        auto it = clips_.find(name);
        return it == clips_.end() ? nullptr : it->second.get();
    }
    size_t Count() const { return clips_.size(); }

private:
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
};

}  // namespace platform
