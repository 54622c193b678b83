/*
 * Tests OverlapBox, which puts the areas touching a query box into the caller's buffer and returns
 * how many it stored. Nearer areas come first, equal distances keep the order of creation, and the
 * buffer's size is the limit. Scale counts, and disabled or inactive areas are left out.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "support/Recorder.h"

using namespace platform;

TEST(Physics2D, OverlapReturnsNearestFirstCappedByTheBuffer) {
    Engine engine;
    std::vector<BoxArea*> areas;
    for (float x : {3.0f, -1.0f, 1.0f, 2.0f, 9.0f}) {
        GameObject* go = engine.CreateObject("area");
        go->transform.localPosition = {x, 0, 0};
        areas.push_back(go->AddComponent<BoxArea>());
    }
    std::array<BoxArea*, 3> buffer{};
    // The query spans x from -2.5 to 3.5, which reaches four areas; with room for three, the
    // farthest one, at x = 3, is dropped.
    int n = engine.physics->OverlapBox({0.5f, 0}, {6, 1}, buffer);
    ASSERT_EQ(n, 3);
    // Distances from 0.5: x=1 and x=0 are 0.5 apart... -1 is 1.5, 2 is 1.5, 3 is 2.5.
    EXPECT_EQ(buffer[0], areas[2]);
    EXPECT_EQ(buffer[1], areas[1]) << "equal distance: the earlier area first";
    EXPECT_EQ(buffer[2], areas[3]);
    std::array<BoxArea*, 8> big{};
    EXPECT_EQ(engine.physics->OverlapBox({0.5f, 0}, {6, 1}, big), 4) << "x=9 is out of reach";
}

TEST(Physics2D, DisabledAreasAndScaledBoxes) {
    Engine engine;
    GameObject* go = engine.CreateObject("wide");
    go->transform.localPosition = {5, 0, 0};
    go->transform.localScale = {4, 1, 1};
    auto* area = go->AddComponent<BoxArea>();
    std::array<BoxArea*, 2> buffer{};
    // The scale has to carry the area's left edge to about x = 3: this query ends at 2.95 and
    // misses, the next spans 3.05 to 3.15 and hits.
    EXPECT_EQ(engine.physics->OverlapBox({2.9f, 0}, {0.1f, 0.1f}, buffer), 0);
    EXPECT_EQ(engine.physics->OverlapBox({3.1f, 0}, {0.1f, 0.1f}, buffer), 1);
    area->SetEnabled(false);
    EXPECT_EQ(engine.physics->OverlapBox({5, 0}, {1, 1}, buffer), 0);
    // Enabled again first, so that the inactive object alone explains the empty result.
    area->SetEnabled(true);
    go->SetActive(false);
    EXPECT_EQ(engine.physics->OverlapBox({5, 0}, {1, 1}, buffer), 0);
}
