/*
 * Drives the bot's finger through the engine's own input and checks what it touches. A test builds
 * a Screen, asks for a tap or drag, then feeds and steps frame by frame while the gesture plays
 * out. Results are read from the click counters or, between a feed and its step, from the pointer
 * state. The feed must come first in a frame, because the step acts on the pointer as the feed
 * left it.
 */
#include "app/autoplay/BotHands.h"

#include <gtest/gtest.h>

#include "content/UiBuild.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/TouchArea.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A canvas with two buttons, a panel that may cover the first, and a world touch area seen by
// a main camera.
struct Screen {
    platform::Engine engine;
    BotHands hands{engine};
    platform::Button* left = nullptr;
    platform::Button* right = nullptr;
    platform::GameObject* panel = nullptr;
    platform::GameObject* tile = nullptr;
    int leftClicks = 0;
    int rightClicks = 0;
    int tilePresses = 0;

    // Adds to a counter that Screen owns. The pointer must be set before the first press, as it is
    // followed without a null check.
    struct Counter : platform::Component {
        int* presses = nullptr;
        void OnPointerDown() override { ++*presses; }
    };

    Screen() {
        auto* camera = engine.CreateObject("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<platform::Camera>();
        auto* canvas = content::ui::MakeCanvas(engine, "Canvas", 0);
        left = content::ui::MakeButton(engine, canvas, "Left", {-400, 0}, {200, 100}, {1, 1, 1, 1});
        right =
            content::ui::MakeButton(engine, canvas, "Right", {400, 200}, {200, 100}, {1, 1, 1, 1});
        left->onClick.AddListener([this] { ++leftClicks; });
        right->onClick.AddListener([this] { ++rightClicks; });
        // The panel shares Left's position and is larger (600x400 against 200x100), so it hides
        // that button whole and leaves Right free. It starts switched off, and a test that wants
        // the cover turns it on.
        panel = content::ui::MakeImage(engine, canvas, "Panel", {-400, 0}, {600, 400}, {0, 0, 0, 1})
                    ->gameObject;
        panel->SetActive(false);
        tile = engine.CreateObject("Tile");
        tile->transform.SetPosition({2, -1, 0});
        tile->AddComponent<platform::TouchArea>()->size = {0.5f, 0.5f};
        tile->AddComponent<Counter>()->presses = &tilePresses;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            hands.Feed();
            engine.Step(kFrame);
        }
    }
};

TEST(BotHandsTest, TapsLandWhereTheObjectShows) {
    Screen s;
    ASSERT_TRUE(s.hands.Tap(*s.right->gameObject));
    EXPECT_TRUE(s.hands.Busy());
    // Two frames hold a whole tap: one for the press, one for the release.
    s.Frames(2);
    EXPECT_FALSE(s.hands.Busy());
    EXPECT_EQ(s.rightClicks, 1);
    EXPECT_EQ(s.leftClicks, 0);
    // The tile is on no canvas, so its place on the screen comes through the main camera.
    ASSERT_TRUE(s.hands.Tap(*s.tile));
    s.Frames(2);
    EXPECT_EQ(s.tilePresses, 1);
    EXPECT_FALSE(s.engine.input->PointerHeld());
}

// A panel in front takes the touch, as it would a player's; a hidden object is not tapped.
TEST(BotHandsTest, WhatCoversAButtonTakesTheTouch) {
    Screen s;
    s.panel->SetActive(true);
    ASSERT_TRUE(s.hands.Tap(*s.left->gameObject));
    s.Frames(2);
    EXPECT_EQ(s.leftClicks, 0);
    s.right->gameObject->SetActive(false);
    // A refused tap queues nothing, which is why the hands are not busy afterwards.
    EXPECT_FALSE(s.hands.Tap(*s.right->gameObject));
    EXPECT_FALSE(s.hands.Busy());
}

// A drag presses on the first object, moves over the frames and lets go on the second.
TEST(BotHandsTest, DragsFromOneObjectToAnother) {
    Screen s;
    auto from = BotHands::ScreenPoint(s.engine, *s.left->gameObject);
    auto to = BotHands::ScreenPoint(s.engine, *s.right->gameObject);
    ASSERT_TRUE(from && to);
    ASSERT_TRUE(s.hands.Drag(*s.left->gameObject, *s.right->gameObject, 4));
    // Fed by hand, without the step, so that the press can be read in its own frame.
    s.hands.Feed();
    EXPECT_TRUE(s.engine.input->PointerPressedThisFrame());
    EXPECT_EQ(s.engine.input->PointerPosition().x, from->x);
    s.engine.Step(kFrame);
    // A drag over 4 frames takes six feeds: the press above, two here, two more below with the
    // pointer still down, and the release.
    s.Frames(2);
    EXPECT_TRUE(s.engine.input->PointerHeld());
    s.Frames(2);
    s.hands.Feed();
    EXPECT_TRUE(s.engine.input->PointerReleasedThisFrame());
    EXPECT_EQ(s.engine.input->PointerPosition().x, to->x);
    EXPECT_EQ(s.engine.input->PointerPosition().y, to->y);
    // The hands are free as soon as the release is fed, before the engine has stepped on it.
    EXPECT_FALSE(s.hands.Busy());
}

}  // namespace
