/*
 * Runs the hero's animator through real frames and checks what can be seen from outside: the clip
 * playing, the facing, the sprites and the hits. Dances are followed by a frame-by-frame watcher
 * that counts plays and turns until the figure rests, and the punch test detects new swings in the
 * same way, by a changed clip or a clip time that has jumped back. The dances and the coffee use
 * the home figure, the punches and the track check the fighter. The last test plays nothing and
 * walks the animation data instead.
 */
#include <gtest/gtest.h>

#include "fighters/HeroScene.h"
#include "platform/Random.h"

using hero_test::HeroScene;
using State = PlayerController::State;

namespace {

// Plays of the dance clip and turns of the figure until it rests in "Player_DemoIdle".
struct DanceRecord {
    int plays = 0;
    int turns = 0;
    float facing = 0;
    bool rested = false;
};

// `during` is called before the clip is read, so a dance started in frame 0 is already seen in
// that frame. If the figure has not come to rest after 6000 frames, `rested` stays false.
DanceRecord WatchDance(HeroScene& s, const std::function<void(int frame)>& during = {}) {
    DanceRecord r;
    float facing = s.hero->transform().localScale.x;
    float lastTime = -1;
    std::string lastClip;
    for (int frame = 0; frame < 6000; ++frame) {
        if (during) during(frame);
        std::string clip = s.Clip();
        // A clip that loops keeps its name, so a fall in its state time is what marks the next
        // play.
        if (clip == "Player_DemoCraft" && (clip != lastClip || s.body->StateTime() < lastTime))
            r.plays += 1;
        // The tests start in "Player_DemoIdle", so rest counts only when it directly follows the
        // dance clip. Otherwise the watch would end before a dance had begun.
        if (clip == "Player_DemoIdle" && lastClip == "Player_DemoCraft") {
            r.rested = true;
            break;
        }
        lastClip = clip;
        lastTime = s.body->StateTime();
        s.Frames(1);
        float now = s.hero->transform().localScale.x;
        if (now != facing) r.turns += 1;
        facing = now;
    }
    r.facing = facing;
    return r;
}

}  // namespace

TEST(PlayerDance, PlaysTurnsAndEndsFacingRight) {
    struct Case {
        const char* name;
        std::function<void(HeroScene&, int frame)> action;
        int plays, turns;
        bool dancingAtFrame50;  // a crafting dance is running; a boss dance is not one
    };
    // The figure turns between plays, so there is one turn fewer than plays, and an even number of
    // turns leaves it facing right. A second request at frame 100 adds nothing. A boss dance at
    // that frame cuts the third play short and runs in full: 3 + 81 plays and 2 + 80 turns.
    const Case cases[] = {
        {"dance",
         [](HeroScene& s, int f) {
             if (f == 0) s.anim->Dance();
         },
         5, 4, true},
        {"dance asked again while dancing",
         [](HeroScene& s, int f) {
             if (f == 0 || f == 100) s.anim->Dance();
         },
         5, 4, true},
        {"boss dance",
         [](HeroScene& s, int f) {
             if (f == 0) s.anim->BossDance();
         },
         81, 80, false},
        {"boss dance over a running dance",
         [](HeroScene& s, int f) {
             if (f == 0) s.anim->Dance();
             if (f == 100) s.anim->BossDance();
         },
         3 + 81, 2 + 80, true},
    };
    for (const Case& c : cases) {
        HeroScene s;
        s.Begin(0, false);
        s.anim->PlayAnimation(State::DemoIdle);
        bool dancing = false;
        DanceRecord r = WatchDance(s, [&](int f) {
            c.action(s, f);
            if (f == 50) dancing = s.anim->IsDancing();
        });
        EXPECT_EQ(dancing, c.dancingAtFrame50) << c.name;
        EXPECT_TRUE(r.rested) << c.name;
        EXPECT_EQ(r.plays, c.plays) << c.name;
        EXPECT_EQ(r.turns, c.turns) << c.name;
        EXPECT_EQ(r.facing, 1.0f) << c.name;
        EXPECT_FALSE(s.anim->IsDancing()) << c.name;
    }
}

TEST(PlayerPunchVariant, IsDrawnAnewForEveryPunchAndEachPunchHitsOnce) {
    HeroScene s;
    // A fixed seed makes the draw of punches the same on each run, so the shares below do not vary
    // by chance.
    platform::Random::Seed(11);
    s.StandBeforeEnemy();
    int common = 0, heavy = 0;
    std::string last;
    float lastTime = -1;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        s.Frames(1);
        std::string clip = s.Clip();
        bool entered = clip != last || s.body->StateTime() < lastTime;
        if (entered && clip == "Player_Attack") common += 1;
        if (entered && clip == "Player_Attack2") heavy += 1;
        last = clip;
        lastTime = s.body->StateTime();
    }
    int punches = common + heavy;
    ASSERT_GT(punches, 150);
    // For 200 punches the heavy ones must number more than 6 and fewer than 36.
    EXPECT_GT(heavy, punches * 3 / 100);
    EXPECT_LT(heavy, punches * 18 / 100);
    // The run may end in the middle of a swing that has been counted but has not hit yet, hence
    // the margin of one.
    EXPECT_NEAR(static_cast<int>(s.hits.size()), punches, 1) << "one hit per swing";
}

TEST(PlayerCoffee, CupSteamThenTheFullLookAndBoostComeBack) {
    HeroScene s;
    s.gm->isCoffee = true;
    s.Begin(0, false);
    s.hero->StopCoffe();
    s.anim->PlayAnimation(State::DemoCofe);
    EXPECT_EQ(s.Clip(), "Player_Coffee");
    // The looks fall at 0.5, 1.2 and 2.7 s of the clip: the cup in hand without steam, then steam,
    // then the clip over with the usual arm and the factor of 2 back.
    s.Seconds(0.5f);
    ASSERT_NE(s.hero->pistol->sprite, nullptr);
    EXPECT_EQ(s.hero->pistol->sprite->path, "Player/Weapon/ArmL_3");
    EXPECT_FALSE(s.anim->coffeeFx->IsPlaying());
    s.Seconds(0.7f);
    EXPECT_TRUE(s.anim->coffeeFx->IsPlaying());
    s.Seconds(1.5f);
    EXPECT_EQ(s.Clip(), "Player_DemoIdle");
    EXPECT_EQ(s.hero->pistol->sprite->path, "Player/Weapon/ArmL_0");
    EXPECT_EQ(s.hero->x2factor, 2);
}

// A track whose path misses its part is skipped without a word; every one must land.
TEST(PlayerClips, EveryTrackMovesAPartOfTheHero) {
    HeroScene s;
    s.Begin(0);
    struct Player {
        const platform::Animator* animator;
        const platform::Transform* root;
    };
    // Track paths are relative to the animator's own root, so the legs' tracks are looked up under
    // the legs and the body's under the hero. An empty path is accepted without a lookup.
    for (Player p : {Player{s.body, &s.hero->transform()}, Player{s.legs, &s.legs->transform()}})
        for (const platform::AnimationState& state : p.animator->controller->states)
            for (const platform::AnimationTrack& track : state.tracks)
                EXPECT_TRUE(track.path.empty() || p.root->Find(track.path))
                    << state.name << " moves " << track.path;
}
