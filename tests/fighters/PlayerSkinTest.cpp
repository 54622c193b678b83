/*
 * Checks which sprite paths the figure's parts carry for given head, body and weapon ids. One
 * table of looks serves both the home figure, which dresses itself on its first frame, and the
 * hero, who is dressed again on request. Ids are written to the game manager first and take effect
 * only at the next dressing. The last test steps all three ids on by one and reads the result.
 */
#include <gtest/gtest.h>

#include "fighters/HeroScene.h"
#include "fighters/PlayerSkin.h"

using hero_test::HeroScene;
using platform::SpriteRenderer;

namespace {

// A missing part or sprite becomes a readable word, so a comparison fails with a message instead
// of following a null pointer.
std::string PathOf(const SpriteRenderer* part) {
    return part && part->sprite ? part->sprite->path : "(empty)";
}

struct LookCase {
    int headID, bodyID, weaponID;
    const char* head;
    const char* body;
    const char* shoulderL;
    const char* shoulderR;
    const char* weapon;
};

// The ids 0, 9, 10 and 21 cover one and two digits, both padded to four: 9 gives 0009 and 10 gives
// 0010. Head, body and weapon differ in each row, so swapped ids show up. Both shoulders follow
// the body's id.
const LookCase kLooks[] = {
    {0, 9, 10, "Player/Head/Head_0000", "Player/Body/Body_0009", "Player/ShoulderL/ShoulderL_0009",
     "Player/ShoulderR/ShoulderR_0009", "Player/Weapon/Weapon_0010"},
    {9, 10, 21, "Player/Head/Head_0009", "Player/Body/Body_0010", "Player/ShoulderL/ShoulderL_0010",
     "Player/ShoulderR/ShoulderR_0010", "Player/Weapon/Weapon_0021"},
    {21, 0, 9, "Player/Head/Head_0021", "Player/Body/Body_0000", "Player/ShoulderL/ShoulderL_0000",
     "Player/ShoulderR/ShoulderR_0000", "Player/Weapon/Weapon_0009"},
};

// A template, because the home figure and the hero only need to share these member names.
template <class Figure>
void ExpectLook(const Figure& f, const LookCase& c) {
    EXPECT_EQ(PathOf(f.head), c.head);
    EXPECT_EQ(PathOf(f.body), c.body);
    EXPECT_EQ(PathOf(f.shoulderL), c.shoulderL);
    EXPECT_EQ(PathOf(f.shoulderR), c.shoulderR);
    EXPECT_EQ(PathOf(f.weapon), c.weapon);
}

}  // namespace

TEST(PlayerSkinLook, HomeFigureDressesWhenItsSceneStarts) {
    for (const LookCase& c : kLooks) {
        HeroScene s;
        s.gm->headID = c.headID;
        s.gm->bodyID = c.bodyID;
        s.gm->weaponID = c.weaponID;
        platform::GameObject* figure = s.engine.CreateObject("Figure");
        auto* skin = figure->AddComponent<PlayerSkin>();
        // Walks over the addresses of the skin's pointers, so that each is given a new child
        // renderer with no sprite.
        for (SpriteRenderer** part :
             {&skin->body, &skin->head, &skin->shoulderR, &skin->shoulderL, &skin->weapon})
            *part = s.engine.CreateObject("Part", figure)->AddComponent<SpriteRenderer>();
        // Adding the component doesn't dress the figure; the frame that follows does.
        EXPECT_EQ(PathOf(skin->head), "(empty)");
        s.Frames(1);
        SCOPED_TRACE(c.head);
        ExpectLook(*skin, c);
    }
}

TEST(PlayerSkinLook, HeroRedressesOnEveryChangeWithPistolOrBareArm) {
    HeroScene s;
    s.Begin(0, false);
    EXPECT_EQ(PathOf(s.hero->pistol), "Player/Weapon/ArmL_0");
    EXPECT_EQ(PathOf(s.hero->head), "Player/Head/Head_0001");
    for (const LookCase& c : kLooks) {
        s.gm->headID = c.headID;
        s.gm->bodyID = c.bodyID;
        s.gm->weaponID = c.weaponID;
        s.hero->Change_Skin();
        SCOPED_TRACE(c.head);
        ExpectLook(*s.hero, c);
    }
    // The pistol takes the place of the bare arm in the same renderer.
    s.gm->isPistol = 1;
    s.hero->Change_Skin();
    EXPECT_EQ(PathOf(s.hero->pistol), "Player/Weapon/Pistol");
}

TEST(PlayerSkinLook, NextSkinMovesEveryItemOnByOne) {
    HeroScene s;
    // Body 9 and weapon 20 become 10 and 21, so the step is also tried across a change in the
    // number of digits.
    s.gm->headID = 8;
    s.gm->bodyID = 9;
    s.gm->weaponID = 20;
    s.Begin(0, false);
    s.hero->NextSkin();
    EXPECT_EQ(PathOf(s.hero->head), "Player/Head/Head_0009");
    EXPECT_EQ(PathOf(s.hero->body), "Player/Body/Body_0010");
    EXPECT_EQ(PathOf(s.hero->weapon), "Player/Weapon/Weapon_0021");
}
