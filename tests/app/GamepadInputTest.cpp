// The pad's mapping, fed with SDL's own controller events as the window receives them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/GamepadInput.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/KeyHint.h"
#include "platform/Text.h"

namespace {

using platform::InputDevice;

// A press without a release. The braces zero the other fields, so the event comes from controller
// 0.
SDL_Event PadButton(int button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

// The value must fit SDL's signed 16 bits, -32768 to 32767; a larger one would be changed by the
// cast.
SDL_Event Stick(int axis, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(value);
    return e;
}

// A screen with two buttons side by side that count their clicks.
struct PadScreen {
    // Declared before the pad, which is built with a reference to it: members are constructed in
    // this order.
    platform::Engine engine;
    GamepadInput pad{engine};
    std::vector<std::string> clicks;

    PadScreen() {
        GameObject* canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
        // Left is created first, and the focus test counts on it being the first button focused.
        // The centres lie 600 apart and each button is 200 wide, so they do not overlap.
        for (auto [name, x] : {std::pair{"Left", -300.0f}, {"Right", 300.0f}}) {
            GameObject* go = engine.CreateObject(name, canvas);
            go->transform.localPosition = {x, 0, 0};
            go->AddComponent<platform::Image>()->size = {200, 100};
            auto* button = go->AddComponent<platform::Button>();
            button->size = {200, 100};
            // The listener keeps its own copy of the name. It also holds this, so a PadScreen must
            // stay where it was built.
            button->onClick.AddListener([this, n = std::string(name)] { clicks.push_back(n); });
        }
    }
    using GameObject = platform::GameObject;
    // The keys the frame saw, after `event`.
    std::vector<std::string> KeysAfter(const SDL_Event& event) {
        // An event the pad does not take as its own fails here, even when no key is expected from
        // it.
        EXPECT_TRUE(pad.OnEvent(event));
        std::vector<std::string> keys;
        // The keys are asked for before Step runs the frame, while the press is still new. A key
        // outside this list would go unnoticed, so a new mapping needs its key added here.
        for (const char* k : {"1", "2", "3", "4", "5", "6", "escape", "space"})
            if (engine.input->GetKeyDown(k)) keys.push_back(k);
        engine.Step(1.0f / 60);
        return keys;
    }
};

}  // namespace

TEST(GamepadInput, FaceButtonsAndShouldersAreTheAttackKeysStartPausesBackSpeeds) {
    struct Case {
        int button;
        const char* key;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, "1"},
        {SDL_CONTROLLER_BUTTON_B, "2"},
        {SDL_CONTROLLER_BUTTON_X, "3"},
        {SDL_CONTROLLER_BUTTON_Y, "4"},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "5"},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "6"},
        {SDL_CONTROLLER_BUTTON_START, "escape"},
        {SDL_CONTROLLER_BUTTON_BACK, "space"},
    };
    for (const Case& c : cases) {
        // A fresh screen for each button leaves nothing focused, which is why A gives "1" here
        // although there are buttons to press.
        PadScreen s;
        EXPECT_EQ(s.KeysAfter(PadButton(c.button)), std::vector<std::string>{c.key}) << c.key;
        EXPECT_EQ(s.engine.input->lastDevice, InputDevice::Pad);
    }
    PadScreen s;
    // The guide button is taken as a pad event but stands for none of the watched keys.
    EXPECT_TRUE(s.KeysAfter(PadButton(SDL_CONTROLLER_BUTTON_GUIDE)).empty());
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(s.pad.OnEvent(key)) << "not a pad's event";
}

TEST(GamepadInput, TheDpadOrStickMovesTheFocusAndAConfirmsIt) {
    PadScreen s;
    // The first push only puts the focus on a button, without moving it; the second one goes from
    // Left to Right.
    EXPECT_TRUE(s.KeysAfter(PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)).empty());
    EXPECT_EQ(s.pad.Navigator().Focused()->gameObject->name, "Left") << "the first button";
    EXPECT_TRUE(s.KeysAfter(PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)).empty());
    EXPECT_TRUE(s.KeysAfter(PadButton(SDL_CONTROLLER_BUTTON_A)).empty()) << "a press, not a key";
    // The click is checked after one more frame.
    s.engine.Step(1.0f / 60);
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Right"});

    // The stick steps once per push past half way, and again only after coming back.
    for (int value : {-20000, -30000, -12000, -20000, 0})
        s.KeysAfter(Stick(SDL_CONTROLLER_AXIS_LEFTX, value));
    // Full travel is 32767, so -20000 is past half way and moves the focus from Right to Left. The
    // closing 0 brings the stick back, so the next push counts.
    EXPECT_EQ(s.pad.Navigator().Focused()->gameObject->name, "Left");
    s.KeysAfter(Stick(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    EXPECT_EQ(s.pad.Navigator().Focused()->gameObject->name, "Right");
    // A push to the left would move the focus to Left if this stick counted.
    s.KeysAfter(Stick(SDL_CONTROLLER_AXIS_RIGHTX, -32767));
    EXPECT_EQ(s.pad.Navigator().Focused()->gameObject->name, "Right") << "the right stick";

    // With nothing left to stand on, A is the first attack key again.
    s.engine.Find("Right")->SetActive(false);
    // The hidden button held the focus, so A has nothing to confirm, even with Left still on the
    // screen.
    EXPECT_EQ(s.KeysAfter(PadButton(SDL_CONTROLLER_BUTTON_A)), std::vector<std::string>{"1"});
}

TEST(GamepadInput, KeyHintsNameThePadsButtonsOnceAPadWasUsedLast) {
    PadScreen s;
    auto* label =
        s.engine.CreateObject("Hint", s.engine.Find("Canvas"))->AddComponent<platform::Text>();
    auto* hint = label->gameObject->AddComponent<platform::KeyHint>();
    hint->text = label;
    hint->keyLabel = "1";
    hint->padLabel = "A";
    s.engine.Step(1.0f / 60);
    // Before any device is used the hint shows the keyboard's label.
    EXPECT_EQ(label->text, "1");
    s.KeysAfter(PadButton(SDL_CONTROLLER_BUTTON_B));
    // KeysAfter has already run a frame; this second one means the hint need not change in the
    // very frame of the press.
    s.engine.Step(1.0f / 60);
    EXPECT_EQ(label->text, "A");
    s.engine.input->lastDevice = InputDevice::Keyboard;  // as a key or a click does
    s.engine.Step(1.0f / 60);
    EXPECT_EQ(label->text, "1");
}
