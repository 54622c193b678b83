#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"

namespace platform {

class Button;
class Engine;
class GameObject;
class TouchArea;

// A pad's or the keyboard's way across whatever screen is up: a ring that moves between the
// things a player could tap there and presses the ringed one as a tap would. Any canvas's buttons
// take part (active, interactable, and frontmost at their own centre, so nothing under an open
// dialog), and so do the world's touch areas that a press at their centre would reach (crafting
// cells, the bin, a puzzle's tiles). A screen needs nothing of its own.
//
// A touch area marked `draggable` is carried rather than tapped: confirm puts the pointer down on
// it and holds it, moving takes the pointer (and what it holds) to the next place, and confirm
// lifts it there, so a drag is made of the same pointer events a finger makes.
class ButtonNavigator {
public:
    explicit ButtonNavigator(Engine& engine) : engine_(engine) {}

    // Moves the ring to the nearest target that way (canvas directions, y up); with no ring yet,
    // it goes to the first one, the top left. False when there is none to go to.
    bool Move(Vec2 direction);
    // Presses the ringed target at the next frame's pointer routing (or picks up or drops what it
    // carries); false with no ring.
    bool Confirm();
    // Confirm for a key that means nothing else (Enter): with no ring yet it first rings the one
    // a first move would, so the first press already does something.
    bool ConfirmOrFirst();
    // Presses the frontmost tappable button marked `cancel` (a screen's close, a question's No, a
    // pause's continue); false when none is up, and the key then goes to the game.
    bool Back();
    // The ringed button while it can still be tapped; a ring whose button went away is dropped.
    Button* Focused();
    // The ringed object, a button's or a touch area's, while it can still be pressed.
    GameObject* FocusedObject();
    bool Carrying() const;
    // Takes the ring away; a carried thing is let go where it is.
    void Clear();

private:
    void FocusOn(Button* button, TouchArea* area);
    void DropRing();
    void LetGo();
    Vec2 ScreenOf(const TouchArea& area) const;
    Engine& engine_;
    Ref<Button> focused_;
    Ref<TouchArea> focusedArea_;
    Ref<TouchArea> carried_;  // held under the pointer since a confirm
};

}  // namespace platform
