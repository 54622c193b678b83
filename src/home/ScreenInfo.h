#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

// Shows a text a scene hands it, until its close button.
class ScreenInfo : public platform::Component {
public:
    platform::Ref<platform::Text> myTxt;

    void ShowInfo(const std::string& txt);
    void Close();
};
