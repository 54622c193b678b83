#pragma once
#include "platform/Device.h"

namespace platform::web {

// The device as the browser tells it: the language of navigator.language ("en" when it names
// none), and a phone where the main pointer is a finger.
void ReadBrowserDevice(Device& device);

// The smallest target a finger hits reliably, in the canvas's pixels (its buffer may be drawn
// larger or smaller on the page): 44 CSS pixels (a little more, so that rounding never takes a
// target under), while the canvas is drawn under 900 CSS pixels wide; 0, targets as drawn, on
// larger canvases.
float MinimumTouchTarget(float canvasBufferWidth);

}  // namespace platform::web
