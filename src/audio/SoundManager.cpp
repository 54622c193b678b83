#include "audio/SoundManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Singleton.h"
#include "platform/Time.h"

using platform::AudioSource;
using platform::NextFrame;
using platform::Routine;

SoundManager* SoundManager::instance = nullptr;

namespace {
constexpr float kLimit = 0.05f;  // seconds between two rate-limited sounds
// A sound exactly kLimit after the last one plays (three frames at 60 fps); without the slack
// float rounding of the game clock decided it, differently at different times of a session.
constexpr float kLimitSlack = 1e-3f;
}  // namespace

float SoundManager::MusicTarget() const {
    return musicTarget ? musicTarget() : 1.0f;
}

void SoundManager::Awake() {
    platform::ClaimPersistentInstance(instance, this);
}
void SoundManager::OnDestroy() {
    platform::ReleasePersistentInstance(instance, this);
}

AudioSource* SoundManager::General(int channel) const {
    switch (channel) {
        case 1:
            return channel_1;
        case 2:
            return channel_2;
        case 3:
            return channel_3;
        case 4:
            return channel_4;
        case 5:
            return channel_5;
        default:
            return nullptr;
    }
}

// Every slot the game plays lies in the list; one outside it (a template pointing at a slot that
// has no clip) plays nothing rather than reading past the list.
const platform::AudioClip* SoundManager::Clip(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(audioArr.size())) {
        platform::Log::Line("SoundManager: no clip in slot " + std::to_string(slot));
        return nullptr;
    }
    return audioArr[slot];
}

void SoundManager::PlayOn(AudioSource* channel, int slot) {
    if (!channel) return;
    const platform::AudioClip* clip = Clip(slot);
    if (!clip) return;
    channel->SetClip(clip);
    channel->Play();
}

void SoundManager::PlaySound(int mname) {
    if (id >= 1 && id <= 5) PlayOn(General(id), mname);
    id = id % 5 + 1;
}

void SoundManager::PlayPlayerSound(int mname) {
    PlayOn(channel_player, mname);
}
void SoundManager::PlayCatSound(int mname) {
    PlayOn(channel_cat, mname);
}

void SoundManager::StopPlayerSound() {
    if (channel_player) channel_player->Stop();
}

void SoundManager::StopCatSound() {
    if (channel_cat) channel_cat->Stop();
}

void SoundManager::StopAllSounds() {
    for (int c = 1; c <= 5; ++c)
        if (AudioSource* channel = General(c)) channel->Stop();
}

void SoundManager::PlayMusic(int n, bool isLooop) {
    if (!musicSource) return;
    if (n != musName) {
        const platform::AudioClip* clip = Clip(n);
        if (!clip) return;
        musName = n;
        musicSource->SetClip(clip);
    }
    musicSource->loop = isLooop;
    musicSource->Play();
    musicSource->SetVolume(0);
    StopRoutine("FadeOut");
    StartRoutine("FadeIn", FadeIn());
}

void SoundManager::StopMusic() {
    if (musicSource) musicSource->Pause();
}

// A step of half the fixed step length a frame, whatever the frame rate.
Routine SoundManager::FadeIn() {
    for (;;) {
        if (musicSource->Volume() < MusicTarget()) {
            musicSource->SetVolume(musicSource->Volume() + 0.5f * platform::Time::fixedDeltaTime());
            co_await NextFrame{};
        } else {
            StopRoutine("FadeIn");
            co_return;
        }
    }
}

Routine SoundManager::FadeOut() {
    for (;;) {
        if (musicSource->Volume() > 0) {
            musicSource->SetVolume(musicSource->Volume() - 0.5f * platform::Time::fixedDeltaTime());
            co_await NextFrame{};
        } else {
            StopRoutine("FadeOut");
            co_return;
        }
    }
}

void SoundManager::Init_FadeOut() {
    if (musicSource && musicSource->IsPlaying()) StartRoutine("FadeOut", FadeOut());
}

void SoundManager::InitSoundVolume(float n) {
    for (AudioSource* channel :
         {channel_cat, channel_player, channel_1, channel_2, channel_3, channel_4, channel_5})
        if (channel) channel->SetVolume(n);
}

void SoundManager::InitMusicVolume(float n) {
    if (musicSource) musicSource->SetVolume(n);
}

void SoundManager::InitLevel() {
    timeArr = std::vector<float>(10, 0.0f);
}

void SoundManager::Click() {
    PlaySound(24);
}

void SoundManager::Player_Hit() {
    PlayPlayerSound(platform::Random::Range(3, 6));
}

// The guards exist from the first battle level on; before that nothing is limited.
bool SoundManager::PassesLimit(int guard) {
    if (timeArr.size() < 10) InitLevel();
    float now = platform::Time::time();
    if (!(timeArr[guard] < now + kLimitSlack)) return false;
    timeArr[guard] = now + kLimit;
    return true;
}

void SoundManager::Death() {
    if (PassesLimit(0)) PlaySound(platform::Random::Range(12, 15));
}

void SoundManager::PlayWithCheck(int n) {
    if (PassesLimit(1)) PlaySound(n);
}
