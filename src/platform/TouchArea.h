#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SortKey.h"
#include "platform/Widget.h"

namespace platform {

// A box in world units that takes pointer presses for its object. Its size is scaled by the
// object's scale; its centre is the object's position plus the offset.
class TouchArea : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset;
    // A press here starts a drag (a crafting item), so a keyboard or a pad carries it rather than
    // tapping it (ButtonNavigator).
    bool draggable = false;
    bool focused = false;  // the keyboard's or pad's ring is on it; the window draws the ring

    bool Contains(Vec2 world) const { return Box().Contains(world); }
    // The box in world units.
    UiRect Box() const;
    // Overlapping areas go to the one drawn in front: the sort key of the object's renderer (or
    // of its sorting groups, or the Default layer at order 0 when it draws nothing), and among
    // equal keys the area made later.
    SortKey Key() const;
    uint64_t Serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t serial_ = SortKey::NextSerial();
};

}  // namespace platform
