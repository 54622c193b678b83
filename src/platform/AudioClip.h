#pragma once
#include <map>
#include <memory>
#include <string>

namespace platform {

// A sound of known length. A real backend keeps its decoded samples behind `samples`; headless
// runs leave it empty and only the length matters.
struct AudioClip {
    std::string name;
    float length = 0;  // seconds
    std::shared_ptr<const void> samples;
};

// Owns the clips by name. Clips live as long as the library, so sources and the mixer hold plain
// pointers to them.
class AudioClips {
public:
    // A name already present keeps its first clip, so loading the same sound twice is harmless.
    AudioClip* Add(std::string name, float length, std::shared_ptr<const void> samples = nullptr) {
        auto& slot = clips_[name];
        if (!slot)
            slot =
                std::make_unique<AudioClip>(AudioClip{std::move(name), length, std::move(samples)});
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
