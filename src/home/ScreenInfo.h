#pragma once
#include <string>

#include "platform/Component.h"

// A short message over the home screens.
class ScreenInfo : public platform::Component {
public:
    void ShowInfo(const std::string& txt);
    void Close();
};
