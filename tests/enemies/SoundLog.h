#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "audio/SoundManager.h"
#include "content/LoaderScene.h"
#include "content/SoundClips.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"

namespace enemy_test {

// Notes every sound started on the sound manager's effect channels, by slot, once a frame (after
// the frame's updates and animation events).
class SoundLog : public platform::Component {
public:
    SoundManager* sm = nullptr;
    std::vector<std::pair<float, int>> plays;  // game time it was heard, slot

    void LateUpdate() override {
        for (size_t i = 0; i < channels_.size(); ++i) {
            if (channels_[i]->PlayCount() == counts_[i]) continue;
            counts_[i] = channels_[i]->PlayCount();
            auto slot = std::find(sm->audioArr.begin(), sm->audioArr.end(), channels_[i]->Clip());
            plays.push_back({static_cast<float>(GetEngine().time.time),
                             static_cast<int>(slot - sm->audioArr.begin())});
        }
    }
    int Count(int slot) const {
        return static_cast<int>(std::count_if(plays.begin(), plays.end(),
                                              [slot](const auto& p) { return p.second == slot; }));
    }
    std::vector<float> Times(int slot) const {
        std::vector<float> times;
        for (auto [time, s] : plays)
            if (s == slot) times.push_back(time);
        return times;
    }

    // A sound manager with the game's clips and its general channels, and a log listening to it.
    static SoundLog* Build(platform::Engine& engine) {
        SoundManager* sm = content::BuildSoundManager(engine);
        platform::GameObject* root = sm->gameObject;
        auto* log = root->AddComponent<SoundLog>();
        log->Listen(sm);
        return log;
    }
    void Listen(SoundManager* manager) {
        sm = manager;
        channels_ = {sm->channel_1, sm->channel_2, sm->channel_3, sm->channel_4, sm->channel_5};
        counts_.clear();
        for (platform::AudioSource* c : channels_) counts_.push_back(c->PlayCount());
    }

private:
    std::vector<platform::AudioSource*> channels_;
    std::vector<uint32_t> counts_;
};

}  // namespace enemy_test
