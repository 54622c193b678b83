/*
 * Drives a ButtonNavigator over a small made-up screen and checks which button has the focus and
 * which ones get clicked. Move picks a neighbour in a direction, Confirm taps the focused button
 * and Back taps a cancel button. The taps are carried out by the next engine step, so the tests
 * call Step before they read the clicks. Buttons that are covered, inactive or not interactable
 * are left out of the choice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/ButtonNavigator.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"

namespace platform {
namespace {

// A screen of four buttons in a square and, over it, a dialog with two of its own that covers
// the right half.
struct Screen {
    Engine engine;
    // Names of the clicked buttons in the order of their clicks, which lets a test check both the
    // target and the sequence.
    std::vector<std::string> clicks;
    GameObject* dialog = nullptr;

    Screen() {
        GameObject* base = engine.CreateObject("Base");
        base->AddComponent<Canvas>()->sortingOrder = 0;
        // The first entry spells out std::tuple so that the type can be deduced; the plain braces
        // after it convert to the same type.
        for (auto [name, x, y] : {std::tuple{"TopLeft", -400, 200},
                                  {"TopRight", 400, 200},
                                  {"BottomLeft", -400, -200},
                                  {"BottomRight", 400, -200}})
            MakeButton(base, name, {float(x), float(y)});
        dialog = engine.CreateObject("Dialog");
        dialog->AddComponent<Canvas>()->sortingOrder = 5;
        auto* panel = engine.CreateObject("Panel", dialog)->AddComponent<Image>();
        // Centred at x = 480 and 960 wide, the panel spans x from 0 to 960. That covers both right
        // buttons at x = 400 and leaves the left ones at -400 free.
        panel->transform().localPosition = {480, 0};
        panel->size = {960, 1080};
        MakeButton(dialog, "Yes", {300, 20});
        MakeButton(dialog, "No", {700, 20});
        dialog->SetActive(false);
    }
    Button* MakeButton(GameObject* parent, const std::string& name, Vec2 at) {
        GameObject* go = engine.CreateObject(name, parent);
        go->transform.localPosition = {at.x, at.y, 0};
        go->AddComponent<Image>()->size = {200, 120};
        auto* button = go->AddComponent<Button>();
        button->size = {200, 120};
        // The name is captured by value because the parameter is gone by the time of the click.
        // The captured this ties the listener to this Screen, so the object must stay where it was
        // built.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    // Returns an empty string when nothing has the focus, so the tests can compare names without a
    // null check.
    std::string Focus(ButtonNavigator& nav) {
        Button* b = nav.Focused();
        return b ? b->gameObject->name : "";
    }
};

TEST(ButtonNavigator, MovesAcrossTheTappableButtonsOfWhateverScreenIsUp) {
    Screen s;
    ButtonNavigator nav(s.engine);
    struct Step {
        Vec2 move;
        const char* focus;
    };
    // Positive y points up, so {0, -1} goes from TopRight down to BottomRight. A slanted move
    // follows its main direction: {0.2, 1} from BottomLeft goes up to TopLeft.
    const Step steps[] = {
        {{1, 0}, "TopLeft"},  // no focus yet: the top left one
        {{1, 0}, "TopRight"},    {{0, -1}, "BottomRight"},
        {{-1, 0}, "BottomLeft"}, {{-1, 0}, "BottomLeft"},  // nothing further that way: it stays
        {{0.2f, 1}, "TopLeft"},
    };
    for (const Step& step : steps) {
        nav.Move(step.move);
        EXPECT_EQ(s.Focus(nav), step.focus) << step.move.x << "," << step.move.y;
    }
    EXPECT_TRUE(s.engine.Find("TopLeft")->GetComponent<Button>()->focused);
    EXPECT_FALSE(s.engine.Find("TopRight")->GetComponent<Button>()->focused);
}

TEST(ButtonNavigator, ConfirmTapsTheFocusedButtonAtTheNextFrame) {
    Screen s;
    ButtonNavigator nav(s.engine);
    EXPECT_FALSE(nav.Confirm()) << "nothing has the focus";
    // Without a focus the first move only picks the top left button, whatever its direction; the
    // second one moves from there.
    nav.Move({0, -1});
    nav.Move({1, 0});
    EXPECT_EQ(s.Focus(nav), "TopRight");
    EXPECT_TRUE(nav.Confirm());
    s.engine.Step(1.0f / 60);
    EXPECT_EQ(s.clicks, std::vector<std::string>{"TopRight"});
}

// An open dialog takes the focus off what it covers; a closed one gives the screen back.
TEST(ButtonNavigator, ADialogKeepsTheFocusToItsOwnAndWhatItLeavesUncovered) {
    Screen s;
    ButtonNavigator nav(s.engine);
    nav.Move({1, 0});
    nav.Move({1, 0});
    EXPECT_EQ(s.Focus(nav), "TopRight");
    s.dialog->SetActive(true);
    EXPECT_EQ(s.Focus(nav), "") << "covered by the dialog";
    std::vector<std::string> seen;
    // The focus was lost, so the first move starts again at TopLeft. The next goes to Yes, as
    // TopRight is covered, then to No. On the way back from Yes at y = 20, TopLeft is 180 away in
    // height and BottomLeft 220, so the upper one is taken.
    for (Vec2 move : {Vec2{1, 0}, Vec2{1, 0}, Vec2{1, 0}, Vec2{-1, 0}, Vec2{-1, 0}}) {
        nav.Move(move);
        seen.push_back(s.Focus(nav));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"TopLeft", "Yes", "No", "Yes", "TopLeft"}));
    s.engine.Find("Yes")->GetComponent<Button>()->interactable = false;
    nav.Move({1, 0});
    EXPECT_EQ(s.Focus(nav), "No") << "a button that takes no presses is passed over";
}

// Escape presses the frontmost cancel button that can be tapped: the open dialog's over the
// screen's; with none up the key is left to the game.
TEST(ButtonNavigator, BackPressesTheFrontmostCancelButton) {
    Screen s;
    ButtonNavigator nav(s.engine);
    EXPECT_FALSE(nav.Back()) << "nothing to go back from";
    s.dialog->SetActive(true);
    // No belongs to the dialog and the other two to the screen below. BottomRight was created
    // after TopLeft on the same canvas, so it counts as further in front.
    for (const char* name : {"TopLeft", "No", "BottomRight"})
        s.engine.Find(name)->GetComponent<Button>()->cancel = true;
    EXPECT_TRUE(nav.Back());
    // Lets the queued tap reach the dialog's button before the dialog is closed.
    s.engine.Step(1.0f / 60);
    s.dialog->SetActive(false);
    EXPECT_TRUE(nav.Back());
    s.engine.Step(1.0f / 60);
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"No", "BottomRight"}))
        << "the dialog's first, then the frontmost left on the screen";
}

}  // namespace
}  // namespace platform
