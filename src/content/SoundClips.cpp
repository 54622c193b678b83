#include "content/SoundClips.h"

namespace content {

// Slots the code never plays still hold a clip, so that any slot a template names is safe.
const std::vector<SoundClipRecipe>& SoundClipList() {
    static const std::vector<SoundClipRecipe> clips = {
        {"music_home", 48.0f},        // 0
        {"music_battle", 64.0f},      // 1
        {"hero_swing", 0.25f},        // 2
        {"hit_1", 0.3f},              // 3
        {"hit_2", 0.3f},              // 4
        {"hit_3", 0.3f},              // 5
        {"cat_flame", 1.2f},          // 6
        {"pistol_shot", 0.4f},        // 7
        {"machinegun_shot", 0.12f},   // 8
        {"cat_grenade", 0.5f},        // 9
        {"grenade_blast", 0.9f},      // 10
        {"cat_attack", 0.3f},         // 11
        {"enemy_death_1", 0.6f},      // 12
        {"enemy_death_2", 0.6f},      // 13
        {"enemy_death_3", 0.6f},      // 14
        {"spare_15", 0.3f},           // 15
        {"item_merge", 0.5f},         // 16
        {"cell_touch", 0.15f},        // 17
        {"item_return", 0.2f},        // 18
        {"leave_home", 0.8f},         // 19
        {"safe_digit", 0.12f},        // 20
        {"safe_open", 1.0f},          // 21
        {"hero_kick", 0.35f},         // 22
        {"cat_paws", 0.5f},           // 23
        {"button_click", 0.1f},       // 24
        {"spare_25", 0.3f},           // 25
        {"spare_26", 0.3f},           // 26
        {"enemy_wakes", 0.5f},        // 27
        {"jingle_stage_clear", 5.0f}, // 28
        {"spare_29", 0.3f},           // 29
        {"spare_30", 0.3f},           // 30
        {"spare_31", 0.3f},           // 31
        {"spare_32", 0.3f},           // 32
        {"bottle_hit", 0.4f},         // 33
        {"box_open", 0.6f},           // 34
        {"spare_35", 0.3f},           // 35
        {"enemy_hit", 0.3f},          // 36
        {"item_dialog", 0.7f},        // 37
        {"item_bin", 0.4f},           // 38
        {"upgrade_bought", 0.6f},     // 39
        {"refused", 0.3f},            // 40
        {"grid_sorted", 0.5f},        // 41
        {"battery_turn", 0.25f},      // 42
        {"cat_eats", 1.0f},           // 43
        {"spare_44", 0.3f},           // 44
        {"boss_bite", 0.5f},          // 45
        {"spare_46", 0.3f},           // 46
        {"spare_47", 0.3f},           // 47
        {"spare_48", 0.3f},           // 48
        {"coffee_sip", 1.0f},         // 49
        {"music_story", 56.0f},       // 50
        {"jingle_defeat", 4.0f},      // 51
        {"boss_voice", 1.2f},         // 52
        {"boss_explosion", 0.9f},     // 53
        {"motorbike", 1.5f},          // 54
        {"boss_weapon_hit", 0.4f},    // 55
    };
    return clips;
}

std::vector<const platform::AudioClip*> LoadSoundClips(platform::AudioSystem& audio) {
    std::vector<const platform::AudioClip*> slots;
    for (const SoundClipRecipe& recipe : SoundClipList())
        slots.push_back(audio.clips.Add(recipe.name, recipe.length));
    return slots;
}

}  // namespace content
