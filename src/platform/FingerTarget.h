#pragma once
#include "platform/Widget.h"

namespace platform {

// Targets small enough to miss with a finger take presses beyond their picture: on a small
// touch screen the router grows every button, slider and touch area about its centre to a
// minimum side (Input::minimumTarget), without moving or redrawing anything.
//
// Where grown areas meet, a press inside a target's own picture stays with it; only a press
// outside every picture goes to the nearest grown target.
namespace FingerTarget {

// The rect grown to at least `minimum` on each side (a larger side is kept).
UiRect Grown(UiRect drawn, float minimum);
// How far the point lies outside the rect (0 inside).
float Distance(UiRect rect, Vec2 point);
// Whether a press on the widget works something: a button or a slider on it or above it.
bool Works(const Widget& widget);

}  // namespace FingerTarget
}  // namespace platform
