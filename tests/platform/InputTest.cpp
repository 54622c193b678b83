/*
 * Checks how pointer events that arrive between frames are shared out over the frames. The cases
 * feed downs, moves and ups into an Input, read what the current frame shows, and close it with
 * EndFrame, which clears the edges and lets waiting events in. A press that follows a release of
 * the same pointer within one frame is held back, so quick taps do not melt into one.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"

namespace platform {
namespace {

struct Seen {
    bool pressed, released, held;
    Vec2 at;
};

// Reads the state before EndFrame wipes it, so each call stands for exactly one frame.
Seen Frame(Input& input) {
    Seen seen{input.PointerPressedThisFrame(), input.PointerReleasedThisFrame(),
              input.PointerHeld(), input.PointerPosition()};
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
    // Belongs to the touch that is waiting and has to wait with it; applied at once, it would move
    // the first tap's position from 10 to 55.
    input.PointerMove({55, 60});
    ExpectSeen(Frame(input), true, true, false, {10, 10});
    ExpectSeen(Frame(input), true, false, true, {55, 60});
}

TEST(Input, EachOfThreeQuickTapsGetsItsOwnFrame) {
    Input input;
    for (float x : {1.0f, 2.0f, 3.0f}) {
        input.PointerDown({x, 0});
        input.PointerUp({x, 0});
    }
    // All six events were queued before the first frame is read, so the second and third taps wait
    // one and two frames.
    for (float x : {1.0f, 2.0f, 3.0f}) ExpectSeen(Frame(input), true, true, false, {x, 0});
    ExpectSeen(Frame(input), false, false, false, {3, 0});
}

TEST(Input, MovesOfAHeldPointerStayInTheirFrame) {
    Input input;
    input.PointerDown({0, 0});
    // Closes the frame of the press, so that the next one shows a release without a press.
    Frame(input);
    input.PointerMove({5, 5});
    input.PointerUp({6, 6});
    ExpectSeen(Frame(input), false, true, false, {6, 6});
}

// Fingers are pointers of their own: each is pressed, moved and lifted apart from the others and
// from the mouse, a second tap of one finger in a frame waits while another finger's press does
// not, and a lifted finger is gone once its frame is over.
TEST(Input, EachFingerIsAPointerOfItsOwn) {
    Input input;
    input.PointerDown(1, {10, 10});
    input.PointerDown(2, {50, 50});
    input.PointerUp(1, {12, 10});
    input.PointerDown(1, {90, 90});
    // Two fingers and the mouse, which is listed even though it was not touched.
    ASSERT_EQ(input.Pointers().size(), 3u);
    const Pointer* one = input.FindPointer(1);
    const Pointer* two = input.FindPointer(2);
    EXPECT_TRUE(one->pressed && one->released && !one->held);
    EXPECT_EQ(one->position, (Vec2{12, 10}));
    EXPECT_TRUE(two->pressed && two->held);
    EXPECT_FALSE(input.PointerPressedThisFrame()) << "the mouse saw nothing";
    input.EndFrame();
    // Looked up again instead of reusing the old pointer, because ending a frame can change the
    // list of pointers.
    one = input.FindPointer(1);
    ASSERT_NE(one, nullptr) << "its second tap, a frame later";
    EXPECT_TRUE(one->pressed && one->held);
    EXPECT_EQ(one->position, (Vec2{90, 90}));
    EXPECT_FALSE(input.FindPointer(2)->pressed);
    input.PointerUp(2, {55, 50});
    // The lift was still part of the frame that ends here; after it the finger is dropped.
    input.EndFrame();
    EXPECT_EQ(input.FindPointer(2), nullptr);
    EXPECT_NE(input.FindPointer(Input::kMouse), nullptr) << "the mouse stays";
}

}  // namespace
}  // namespace platform
