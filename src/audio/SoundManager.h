#pragma once
#include <functional>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"

// Plays every sound and piece of music by its slot in `audioArr`. Effects go to five general
// channels in turn; the hero and the cat have a channel each; music has its own with fades.
class SoundManager : public platform::Component {
public:
    static SoundManager* instance;

    platform::AudioSource* musicSource = nullptr;
    platform::AudioSource* channel_1 = nullptr;
    platform::AudioSource* channel_2 = nullptr;
    platform::AudioSource* channel_3 = nullptr;
    platform::AudioSource* channel_4 = nullptr;
    platform::AudioSource* channel_5 = nullptr;
    platform::AudioSource* channel_player = nullptr;
    platform::AudioSource* channel_cat = nullptr;
    std::vector<const platform::AudioClip*> audioArr;
    int musName = -1;
    int id = 1;
    // The volume music fades in to, asked at each step of the fade (the player's music volume,
    // as the loader wires it); full volume without.
    std::function<float()> musicTarget;

    void Awake() override;
    void OnDestroy() override;

    void PlaySound(int mname);
    void PlayPlayerSound(int mname);
    void PlayCatSound(int mname);
    void StopPlayerSound();
    void StopCatSound();
    void StopAllSounds();
    void PlayMusic(int n, bool isLooop);
    void StopMusic();
    void Init_FadeOut();
    void InitSoundVolume(float n);
    void InitMusicVolume(float n);
    float MusicTarget() const;
    void InitLevel();
    void Click();
    void Player_Hit();
    void Death();
    void PlayWithCheck(int n);

private:
    platform::Routine FadeIn();
    platform::Routine FadeOut();
    platform::AudioSource* General(int channel) const;
    const platform::AudioClip* Clip(int slot) const;
    void PlayOn(platform::AudioSource* channel, int slot);
    bool PassesLimit(int guard);
    std::vector<float> timeArr;  // rate-limit deadlines; made by InitLevel
};
