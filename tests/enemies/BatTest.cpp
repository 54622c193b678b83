// A boss's bat on its own: out from where it is let loose, round the hero, gone when its time is
// up.
#include <gtest/gtest.h>

#include <cmath>

#include "content/BossTemplates.h"
#include "enemies/Bat.h"
#include "enemies/EnemyWorld.h"

using namespace enemy_test;
using platform::Vec3;

namespace {

// Within a unit either side of `at` and up to two above it.
bool Round(Vec3 p, Vec3 at) {
    return std::abs(p.x - at.x) <= 1.001f && p.y >= at.y - 0.001f && p.y <= at.y + 2.001f;
}

}  // namespace

TEST(Bat, FliesOutToTheHeroHopsRoundHimAndGoesWhenItsTimeIsUp) {
    for (float lifetime : {2.0f, 5.5f}) {
        EnemyWorld w(kFrame, true);
        w.hero->Stop();  // stands where the bat finds him
        const Vec3 boss{-90, -1.2f, 0};
        platform::GameObject* go = w.engine.Instantiate(content::BatTemplate(), boss);
        go->SetActive(false);
        auto* bat = go->GetComponent<Bat>();
        const float start = w.Now();
        bat->Init(boss, lifetime);
        SCOPED_TRACE(lifetime);
        EXPECT_TRUE(go->ActiveSelf());
        EXPECT_TRUE(Round(go->transform.Position(), boss)) << "let loose about the boss";

        const Vec3 hero = w.hero->transform().Position();
        float arrived = -1, gone = -1;
        while (w.Now() < start + lifetime + 1) {
            w.Frames(1);
            if (arrived < 0 && Round(go->transform.Position(), hero)) arrived = w.Now() - start;
            if (gone < 0 && !go->ActiveSelf()) gone = w.Now() - start;
            if (w.Now() - start > 1.5f + kFrame && gone < 0) {
                EXPECT_TRUE(Round(go->transform.Position(), hero)) << "the flight out is over";
            }
        }
        EXPECT_GT(arrived, 0.5f) << "ten units away: still on its way half a second out";
        EXPECT_LE(arrived, 1.5f + kFrame);
        EXPECT_GE(gone, lifetime);
        EXPECT_LE(gone, lifetime + 0.5f + kFrame) << "at the end of the hop under way";
    }
}
