/*
 * Checks how pointer events are sorted into frames. Each test queues downs, moves and ups, then
 * reads one frame at a time through Frame and compares it with ExpectSeen. A touch that begins
 * after a release is expected to wait for a later frame, so quick taps are not merged or lost.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"

namespace platform {
namespace {

struct Seen {
    bool pressed, released, held;
    Vec2 at;
};

Seen Frame(Input& input) {
    Seen seen{input.PointerPressedThisFrame(), input.PointerReleasedThisFrame(), input.PointerHeld(),
              input.PointerPosition()};
    // Must follow the reads above: ending the frame brings up the next frame's state.
    input.EndFrame();
    return seen;
}

void ExpectSeen(const Seen& seen, bool pressed, bool released, bool held, Vec2 at) {
    EXPECT_EQ(seen.pressed, pressed);
    EXPECT_EQ(seen.released, released);
    EXPECT_EQ(seen.held, held);
    EXPECT_EQ(seen.at, at);
}

TEST(Input, ATapInOneFrameIsAPressAndARelease) {
    Input input;
    input.PointerDown({10, 10});
    input.PointerUp({12, 10});
    ExpectSeen(Frame(input), true, true, false, {12, 10});
    ExpectSeen(Frame(input), false, false, false, {12, 10});
}

TEST(Input, ATouchAfterThisFramesReleaseWaitsForTheNextFrame) {
    Input input;
    input.PointerDown({10, 10});
    input.PointerUp({10, 10});
    input.PointerDown({50, 60});
    input.PointerMove({55, 60});
    ExpectSeen(Frame(input), true, true, false, {10, 10});
    // The waiting touch arrives with its move already applied, so the position is x = 55 and not
    // the 50 where it began.
    ExpectSeen(Frame(input), true, false, true, {55, 60});
}

TEST(Input, EachOfThreeQuickTapsGetsItsOwnFrame) {
    Input input;
    for (float x : {1.0f, 2.0f, 3.0f}) {
        input.PointerDown({x, 0});
        input.PointerUp({x, 0});
    }
    for (float x : {1.0f, 2.0f, 3.0f}) ExpectSeen(Frame(input), true, true, false, {x, 0});
    ExpectSeen(Frame(input), false, false, false, {3, 0});
}

TEST(Input, MovesOfAHeldPointerStayInTheirFrame) {
    Input input;
    input.PointerDown({0, 0});
    // Uses up the frame with the press, so that the next one shows the release alone.
    Frame(input);
    input.PointerMove({5, 5});
    input.PointerUp({6, 6});
    ExpectSeen(Frame(input), false, true, false, {6, 6});
}

}  // namespace
}  // namespace platform
