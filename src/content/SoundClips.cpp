/*
 * Describes the game's sounds as synth recipes and turns the list into clips and files. Small
 * helpers shape the common kinds of sound, and SoundClipList combines them with one-off note lists
 * into a table whose order is the slot numbering. LoadSoundClips reads just the names and lengths
 * from that table, while the recipes are for whoever renders the samples. WriteSoundFile takes
 * samples already rendered and stores them under the clip's name.
 */
#include "content/SoundClips.h"

#include "platform/SynthSong.h"
#include "platform/WavFile.h"

using platform::SynthNote;
using platform::SynthRecipe;
using platform::SynthSong;
using platform::Wave;

namespace content {
namespace {

// Takes the list by value and moves it on, so a caller's brace list is not copied again into the
// recipe.
SynthRecipe Notes(std::vector<SynthNote> notes) {
    return {std::move(notes), 0};
}

// A blow landing: a falling thump under a short crack of noise.
SynthRecipe Hit(float pitch) {
    // Only the thump follows the pitch; the crack is the same for every blow. Hit(170) falls from
    // 170 to 76.5.
    return Notes({{0, 0.07f, pitch, pitch * 0.45f, Wave::Sine, 0.7f, 16, 0.002f, 0.08f},
                  {0, 0.04f, 3400, 600, Wave::Noise, 0.4f, 30, 0.001f, 0.05f}});
}

// Air moving: noise whose filter opens and closes.
SynthRecipe Swoosh(float length, float from, float to, float gain = 0.35f) {
    // The two times scaled by length add up to 0.95 of it, so the sound dies away inside the
    // length asked for. Callers pass a little less than the clip's own length, such as 0.22 for a
    // clip of 0.25 s.
    return Notes(
        {{0, length * 0.45f, from, to, Wave::Noise, gain, 0, length * 0.3f, length * 0.5f}});
}

// A single steady tone: the value after freq is 0, where Hit and Groan give the pitch to fall to.
// Its times add up to 0.9 of the length.
SynthRecipe Blip(float freq, float length, Wave wave = Wave::Sine, float gain = 0.35f) {
    return Notes({{0, length * 0.4f, freq, 0, wave, gain, 12, 0.003f, length * 0.5f}});
}

// Notes one after another, each ringing over the next.
SynthRecipe Run(std::vector<float> freqs, float step, Wave wave, float gain = 0.28f) {
    // Each note is held for one and a half steps, which makes the overlap. With a step of 0.07 the
    // notes start at 0, 0.07, 0.14 and 0.21, and each is held 0.105, so the next comes in 0.035
    // before the hold ends. The clip must outlast the last start plus 1.5 steps plus the 0.12
    // tail: 0.435 s for those four notes, within item_merge's 0.5. An empty list gives a recipe
    // with no notes.
    SynthRecipe r;
    for (size_t i = 0; i < freqs.size(); ++i)
        r.notes.push_back({i * step, step * 1.5f, freqs[i], 0, wave, gain, 6, 0.004f, 0.12f});
    return r;
}

// Something heavy going off: low noise rolling down under a falling sine.
SynthRecipe Boom(float length) {
    // Both layers start together and stay within the length: the noise spans 0.95 of it and the
    // sine 0.9.
    return Notes({{0, length * 0.5f, 1800, 90, Wave::Noise, 0.55f, 3.5f, 0.003f, length * 0.45f},
                  {0, length * 0.4f, 85, 32, Wave::Sine, 0.45f, 4, 0.003f, length * 0.5f}});
}

SynthRecipe Shot(float length, float pitch) {
    // A bright burst of noise over a square tone that drops to 0.3 of its pitch, so Shot(0.35f,
    // 900) falls to 270. The tone's times come to half the length and the noise's to 0.8, so the
    // noise is heard last.
    return Notes(
        {{0, length * 0.3f, 6000, 700, Wave::Noise, 0.5f, 14, 0.001f, length * 0.5f},
         {0, length * 0.2f, pitch, pitch * 0.3f, Wave::Square, 0.25f, 20, 0.001f, length * 0.3f}});
}

// A falling groan with a breath of noise.
SynthRecipe Groan(float pitch, float length) {
    // The voice drops to 0.4 of its pitch, from 260 to 104 for the first enemy death. The breath
    // is the same at every pitch, and it ends before the voice does.
    return Notes(
        {{0, length * 0.6f, pitch, pitch * 0.4f, Wave::Saw, 0.25f, 3, 0.02f, length * 0.3f},
         {0, length * 0.3f, 1400, 300, Wave::Noise, 0.15f, 6, 0.01f, length * 0.3f}});
}

// Short tones in a row, for engines, paws and sips.
SynthRecipe Pulses(int count, float step, float from, float to, Wave wave, float gain) {
    SynthRecipe r;
    for (int i = 0; i < count; ++i) {
        // Spreads the pitch evenly from the first pulse to the last: four pulses from 520 to 460
        // give 520, 500, 480 and 460. The max keeps a single pulse from dividing zero by zero,
        // which would make its pitch NaN.
        float f = from + (to - from) * i / std::max(1, count - 1);
        // Hold and tail come to 0.9 of a step, so a short gap separates the pulses where Run's
        // notes overlap. The last pulse must still fit the clip: 24 pulses at 0.06 end at about
        // 1.43 s, inside the motorbike's 1.5.
        r.notes.push_back({i * step, step * 0.5f, f, f * 0.8f, wave, gain, 8, 0.004f, step * 0.4f});
    }
    return r;
}

SynthRecipe Click() {
    // Also fills the spare slots, whose clips are longer than the sound and simply end in silence.
    return Notes({{0, 0.015f, 1800, 900, Wave::Sine, 0.35f, 40, 0.001f, 0.03f},
                  {0, 0.01f, 5000, 0, Wave::Noise, 0.08f, 60, 0.001f, 0.01f}});
}

// The length is the one to render. Each song's row in the table states it twice, here and as the
// clip's length, and the two must agree or the clip would be cut short or padded.
SynthRecipe Song(SynthSong song, float length) {
    return song.Recipe(length);
}

// Equal-tempered pitches in hertz, with the A above middle C at 440, shared by the tunes and by
// single notes in the table.
constexpr float kC5 = 523.25f, kE5 = 659.26f, kG5 = 783.99f, kC6 = 1046.5f;
constexpr float kB5 = 987.77f, kE6 = 1318.5f;

}  // namespace

// Slots the code never plays still hold a clip, so that any slot a template names is safe.
const std::vector<SoundClipRecipe>& SoundClipList() {
    // Built once, on the first call, and shared by reference afterwards. A clip's position is its
    // slot, so inserting, removing or reordering rows shifts the sound behind every later number;
    // give a new sound a spare slot or add it at the end. The trailing numbers are only comments
    // and must be kept in step by hand.
    static const std::vector<SoundClipRecipe> clips = {
        {"music_home", 48.0f,  // 0: warm and easy, A major at 80 a minute
         Song({57, false, "4-2-4-7-5---7-9-7-5-3-5-4---6-4-4-2-4-7-9-7-5-7-5-3-5-7-6---4---",
               "05340534", false, true, 2, Wave::Triangle},
              48.0f)},
        {"music_battle", 64.0f,  // 1: driving E minor at 120 with drums
         Song({52, true, "0-0.4-2.5-5.7-9.6-4.2-4.6-8-a---7-7.4-2.9-7.5-7.6-4.6-8.a-8-6---",
               "05260526", true, true, 4, Wave::Square},
              64.0f)},
        {"hero_swing", 0.25f, Swoosh(0.22f, 700, 3800)},         // 2
        {"hit_1", 0.3f, Hit(170)},                               // 3
        {"hit_2", 0.3f, Hit(140)},                               // 4
        {"hit_3", 0.3f, Hit(115)},                               // 5
        {"cat_flame", 1.2f, Swoosh(1.15f, 500, 1800, 0.3f)},     // 6
        {"pistol_shot", 0.4f, Shot(0.35f, 900)},                 // 7
        {"machinegun_shot", 0.12f, Shot(0.11f, 1100)},           // 8
        {"cat_grenade", 0.5f, Swoosh(0.45f, 400, 2400, 0.25f)},  // 9
        {"grenade_blast", 0.9f, Boom(0.88f)},                    // 10
        {"cat_attack", 0.3f,
         Notes({{0, 0.12f, 900, 1400, Wave::Triangle, 0.25f, 8, 0.01f, 0.1f}})},  // 11
        {"enemy_death_1", 0.6f, Groan(260, 0.58f)},                               // 12
        {"enemy_death_2", 0.6f, Groan(220, 0.58f)},                               // 13
        {"enemy_death_3", 0.6f, Groan(180, 0.58f)},                               // 14
        {"gas_hiss", 0.5f, Swoosh(0.45f, 3000, 6500, 0.3f)},                      // 15
        {"item_merge", 0.5f, Run({kC5, kE5, kG5, kC6}, 0.07f, Wave::Triangle)},   // 16
        {"cell_touch", 0.15f, Blip(880, 0.12f, Wave::Triangle, 0.25f)},           // 17
        {"item_return", 0.2f,
         Notes({{0, 0.1f, 700, 420, Wave::Triangle, 0.28f, 10, 0.004f, 0.08f}})},  // 18
        {"leave_home", 0.8f, Run({kG5, kE5, kC5}, 0.16f, Wave::Sine, 0.3f)},       // 19
        {"safe_digit", 0.12f, Blip(1320, 0.1f, Wave::Square, 0.18f)},              // 20
        {"safe_open", 1.0f,
         Notes({{0, 0.05f, 240, 120, Wave::Square, 0.3f, 20, 0.002f, 0.05f},
                {0.12f, 0.5f, 300, 900, Wave::Noise, 0.2f, 2, 0.1f, 0.3f},
                {0.5f, 0.3f, kC6, 0, Wave::Sine, 0.22f, 4, 0.004f, 0.15f}})},  // 21
        {"hero_kick", 0.35f, Hit(95)},                                         // 22
        {"cat_paws", 0.5f, Pulses(4, 0.11f, 520, 460, Wave::Sine, 0.25f)},     // 23
        {"button_click", 0.1f, Click()},                                       // 24
        {"dog_bark", 0.45f,
         Notes({{0, 0.09f, 420, 260, Wave::Saw, 0.3f, 10, 0.004f, 0.05f},
                {0.17f, 0.09f, 470, 280, Wave::Saw, 0.3f, 10, 0.004f, 0.05f}})},  // 25
        {"dog_bite", 0.25f,
         Notes({{0, 0.04f, 2600, 500, Wave::Noise, 0.35f, 30, 0.001f, 0.04f},
                {0, 0.08f, 220, 120, Wave::Square, 0.22f, 14, 0.002f, 0.06f}})},  // 26
        {"enemy_wakes", 0.5f,
         Notes({{0, 0.3f, 140, 260, Wave::Saw, 0.22f, 2, 0.03f, 0.15f}})},  // 27
        {"jingle_stage_clear", 5.0f,
         Song(
             {60, false, "0-2-4-7-----....4-5-6-7-------9-", "04", false, false, 1, Wave::Triangle},
             5.0f)},  // 28
        {"worm_slam", 0.35f,
         Notes({{0, 0.12f, 140, 50, Wave::Sine, 0.6f, 8, 0.003f, 0.12f},
                {0, 0.08f, 800, 200, Wave::Noise, 0.3f, 12, 0.002f, 0.08f}})},  // 29
        {"baby_cry", 0.9f,
         Notes({{0, 0.3f, 700, 560, Wave::Triangle, 0.25f, 2, 0.03f, 0.15f},
                {0.42f, 0.25f, 660, 500, Wave::Triangle, 0.22f, 2, 0.03f, 0.15f}})},  // 30
        {"baby_nip", 0.2f, Blip(1250, 0.12f, Wave::Square, 0.15f)},                   // 31
        {"sister_shriek", 0.6f,
         Notes({{0, 0.35f, 900, 1300, Wave::Saw, 0.16f, 2, 0.02f, 0.18f}})},  // 32
        {"bottle_hit", 0.4f,
         Notes({{0, 0.04f, 3000, 800, Wave::Noise, 0.4f, 25, 0.001f, 0.05f},
                {0, 0.2f, 1760, 0, Wave::Sine, 0.2f, 14, 0.002f, 0.15f},
                {0, 0.2f, 2637, 0, Wave::Sine, 0.12f, 18, 0.002f, 0.15f}})},  // 33
        {"box_open", 0.6f,
         Notes({{0, 0.06f, 180, 90, Wave::Square, 0.25f, 15, 0.002f, 0.05f},
                {0.1f, 0.4f, kE5, 0, Wave::Sine, 0.2f, 5, 0.01f, 0.1f},
                {0.16f, 0.34f, kG5, 0, Wave::Sine, 0.2f, 5, 0.01f, 0.1f}})},  // 34
        {"diver_clang", 0.5f,
         Notes({{0, 0.25f, 620, 0, Wave::Sine, 0.25f, 6, 0.001f, 0.2f},
                {0, 0.25f, 1470, 0, Wave::Sine, 0.15f, 9, 0.001f, 0.2f},
                {0, 0.03f, 4000, 1000, Wave::Noise, 0.3f, 40, 0.001f, 0.03f}})},  // 35
        {"enemy_hit", 0.3f, Hit(200)},                                            // 36
        {"item_dialog", 0.7f, Run({kE5, kG5}, 0.12f, Wave::Sine, 0.25f)},         // 37
        {"item_bin", 0.4f,
         Notes({{0, 0.15f, 600, 150, Wave::Triangle, 0.3f, 6, 0.004f, 0.1f},
                {0.05f, 0.1f, 2000, 400, Wave::Noise, 0.15f, 20, 0.002f, 0.1f}})},  // 38
        {"upgrade_bought", 0.6f, Run({kB5, kE6}, 0.08f, Wave::Square, 0.18f)},      // 39
        {"refused", 0.3f,
         Notes({{0, 0.08f, 220, 0, Wave::Square, 0.22f, 6, 0.004f, 0.04f},
                {0.12f, 0.1f, 185, 0, Wave::Square, 0.22f, 6, 0.004f, 0.05f}})},  // 40
        {"grid_sorted", 0.5f, Run({kC5, kG5, kE5, kC6}, 0.06f, Wave::Sine)},      // 41
        {"battery_turn", 0.25f,
         Notes({{0, 0.12f, 300, 600, Wave::Triangle, 0.25f, 8, 0.003f, 0.08f}})},  // 42
        {"cat_eats", 1.0f, Pulses(6, 0.15f, 420, 360, Wave::Triangle, 0.22f)},     // 43
        {"spare_44", 0.3f, Click()},                                               // 44
        {"boss_bite", 0.5f,
         Notes({{0, 0.1f, 120, 60, Wave::Saw, 0.35f, 8, 0.003f, 0.1f},
                {0, 0.06f, 2500, 400, Wave::Noise, 0.35f, 25, 0.001f, 0.06f}})},  // 45
        {"spare_46", 0.3f, Click()},                                              // 46
        {"spare_47", 0.3f, Click()},                                              // 47
        {"spare_48", 0.3f, Click()},                                              // 48
        {"coffee_sip", 1.0f, Pulses(3, 0.28f, 330, 300, Wave::Sine, 0.2f)},       // 49
        {"music_story", 56.0f,  // 50: slow D minor, a story being told
         Song({50, true, "4---2---3---5-7-7---5---4-----..2---4---5---3-5-7-9-7-5-4-------",
               "03540354", false, true, 2, Wave::Triangle},
              56.0f)},
        {"jingle_defeat", 4.0f,
         Song({57, true, "4-3-2-1-0-------", "03", false, false, 1, Wave::Sine}, 4.0f)},  // 51
        {"boss_voice", 1.2f, Groan(110, 1.15f)},                                          // 52
        {"boss_explosion", 0.9f, Boom(0.88f)},                                            // 53
        {"motorbike", 1.5f, Pulses(24, 0.06f, 70, 110, Wave::Saw, 0.25f)},                // 54
        {"boss_weapon_hit", 0.4f, Hit(130)},                                              // 55
    };
    return clips;
}

// Walks the list in order with one push per recipe, so result[i] is the clip for slot i. The
// recipes themselves are not passed on, so no sound is rendered here.
std::vector<const platform::AudioClip*> LoadSoundClips(platform::AudioSystem& audio) {
    std::vector<const platform::AudioClip*> slots;
    for (const SoundClipRecipe& recipe : SoundClipList())
        slots.push_back(audio.clips.Add(recipe.name, recipe.length));
    return slots;
}

bool WriteSoundFile(const SoundClipRecipe& recipe, const platform::PcmSamples& pcm,
                    const std::filesystem::path& assetDir) {
    // The file name comes from AudioClip::FileOf, so the path is not spelled out a second time
    // here.
    const std::filesystem::path file = assetDir / platform::AudioClip::FileOf(recipe.name);
    std::error_code ignored;  // a folder that cannot be made fails the write
    // This overload reports failure through the error code and does not throw; a folder that
    // already exists is no error.
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The write's result is the only one returned, so it covers a missing folder as well.
    return platform::WriteWav(file, pcm);
}

}  // namespace content
