#pragma once
#include "platform/Device.h"

namespace platform::web {

// The device as the browser tells it: the language of navigator.language ("en" when it names
// none), and a phone where the main pointer is a finger.
void ReadBrowserDevice(Device& device);

}  // namespace platform::web
